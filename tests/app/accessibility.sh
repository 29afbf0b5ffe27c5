#!/usr/bin/env bash
# A screen reader's view: the program runs with its accessibility bridge on, and a walk of
# the tree over AT-SPI finds a fitting name for every control of every window: the main
# window (its menus, the grid, the buttons and the find bar), Add Movie, Modify Record,
# Options, the statistics window, About, Contributions, the import preview and Print
# Preview. The statistics window is a window to a reader, and its charts say their bars.
# usage: accessibility.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# shellcheck source=e2e_a11y.sh
source "$(dirname "$0")/e2e_a11y.sh"
e2e_enter_accessible_display "$@"

# Every column of the grid shown.
printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"
e2e_start
# A collection in the grid, so its cells and pictures are in the tree too.
dialog=$(e2e_keys_until '^Open File$' alt+f Down Return)
e2e_file_dialog "$dialog" "$e2e_data/e2e_collection.kvr" open_dialog
e2e_shot main
e2e_walk "$e2e_main_title"

add=$(e2e_click_until '^ Add Movie$' 0 375)
e2e_shot add
e2e_walk '^ Add Movie$'
e2e_close "$add" '^ Add Movie$'

modify=$(e2e_modify_record 2)
e2e_shot modify
e2e_walk '^ Modify Record$'
e2e_close "$modify" '^ Modify Record$'

options=$(e2e_keys_until '^ Options$' alt+f Right Right Right Return)
e2e_shot options
e2e_walk '^ Options$'
e2e_close "$options" '^ Options$'

statistics=$(e2e_keys_until '^Statistics$' alt+v Return)
e2e_shot statistics
e2e_walk '^Statistics$'
role=$(timeout 120 /usr/bin/python3 "$e2e_walker" "$e2e_app" '^Statistics$' role)
case "$role" in
frame | dialog | window) ;;
*) e2e_fail "the statistics window reaches a reader as \"$role\"" ;;
esac
tree=$(e2e_dump '^Statistics$')
grep -qP '^list item\tDVD: [0-9]+ movies?\t' <<<"$tree" ||
    e2e_fail "the medium chart does not say its bars: $tree"
grep -qP '^list item\t19[0-9]0s: [0-9]+ movies?\t' <<<"$tree" ||
    e2e_fail "the decade chart does not say its bars: $tree"
e2e_close "$statistics" '^Statistics$'

# The find bar, in the main window.
e2e_keys "$e2e_main" ctrl+f
e2e_shot find
e2e_walk "$e2e_main_title"
e2e_keys "$e2e_main" Escape

# About > Contributions and About > About, the last menu of the bar.
contributors=$(e2e_keys_until '^Contributions$' alt+f Left Return)
e2e_walk '^Contributions$'
e2e_close "$contributors" '^Contributions$'
about=$(e2e_keys_until '^About Reelkeep$' alt+f Left Down Return)
e2e_shot about
e2e_walk '^About Reelkeep$'
e2e_close "$about" '^About Reelkeep$'

# File > Import > CSV... on a small list.
printf 'Name,Year,Medium,Rating\r\nHeat,1995,DVD,4\r\nRonin,1998,VHS,3.5\r\n' \
    >"$e2e_work/list.csv"
dialog=$(e2e_keys_until '^Import CSV$' alt+f Up Up Up Up Right Return)
e2e_file_dialog "$dialog" "$e2e_work/list.csv" import_dialog
preview=$(e2e_wait_window '^Import CSV - list\.csv$') || e2e_fail "no import preview"
e2e_shot import_preview
e2e_walk '^Import CSV - list\.csv$'
e2e_close "$preview" '^Import CSV - list\.csv$'

# File > Print...: the preview of the pages, whatever printer there is.
print=$(e2e_keys_until '^Print Preview' ctrl+p)
e2e_shot print_preview
e2e_walk '^Print Preview'
e2e_close "$print" '^Print Preview'

e2e_still_running "after the walks"
