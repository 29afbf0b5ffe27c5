#!/usr/bin/env bash
# A screen reader's view: the program runs with its accessibility bridge on, and a walk of
# the tree over AT-SPI finds a name for every control of the main window (its menus, the
# grid and the buttons), Add Movie, Modify Record, Options and the statistics window.
# usage: accessibility.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# A session bus of its own, which starts the accessibility bus when the program asks.
if [ -z "${E2E_ON_BUS:-}" ]; then
    exec env E2E_ON_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
e2e_enter_display "$@"
walker="$(cd "$(dirname "$0")" && pwd)/a11y_walk.py"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Fails with the unnamed controls of the window whose title matches.
e2e_walk() {
    local title=$1 out status=0
    out=$(timeout 120 /usr/bin/python3 "$walker" "$e2e_app" "$title" 2>&1) || status=$?
    echo "$out"
    [ "$status" -eq 0 ] || e2e_fail "the walk of \"$title\" (status $status): $out"
}

# Closes a window with its close box and waits until it is gone.
e2e_close() {
    local window=$1 pattern=$2
    e2e_keys "$window" alt+F4
    e2e_wait_hidden "$window" "$pattern" || e2e_fail "\"$pattern\" stayed open"
}

# Every column of the grid shown.
printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"
e2e_start
# A collection in the grid, so its cells and pictures are in the tree too.
dialog=$(e2e_keys_until '^Open File$' alt+f Down Return)
e2e_file_dialog "$dialog" "$e2e_data/e2e_collection.kvr" open_dialog
e2e_shot main
e2e_walk 'Reelkeep v1\.0$'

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
