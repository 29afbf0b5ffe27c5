#!/usr/bin/env bash
# A screen reader's view: the program runs with its accessibility bridge on, and a walk of
# the tree over AT-SPI finds a name for every control of the main window (its menus, the
# grid and the buttons), Add Movie, Modify Record, Options and the statistics window.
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
e2e_close "$statistics" '^Statistics$'

e2e_still_running "after the walks"
