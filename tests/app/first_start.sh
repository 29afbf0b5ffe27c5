#!/usr/bin/env bash
# The real program on a virtual X display, worked from the keyboard: started in an empty
# folder it says the options file is missing; Enter answers; it writes the default
# Options.INI; Alt+F4 closes the window and the program ends.
# With "menu" as third argument it starts the way the desktop's menu does, and the file
# must land in the configuration folder instead of the current one.
# usage: first_start.sh <reelkeep binary> <folder for screenshots> [menu]
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
mode=${3:-terminal}
# The two ways of starting keep their screenshots apart.
e2e_name_suffix=_$mode
e2e_enter_display "$@"

if [ "$mode" = menu ]; then
    export XDG_CONFIG_HOME=$e2e_work/config
    options=$XDG_CONFIG_HOME/reelkeep/Options.INI
    e2e_launch --in-config-folder
else
    options=$e2e_work/Options.INI
    e2e_launch
fi

box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "no message box"
e2e_shot message
[ -e "$options" ] && e2e_fail "Options.INI written before the message was answered"
e2e_answer "$box" Return

e2e_attach_main
for _ in $(seq 50); do [ -s "$options" ] && break; sleep 0.1; done
cmp "$options" <(printf '1,1,1,1,1,1,0,0,0,0,0,255,255,255\r\n') ||
    e2e_fail "Options.INI differs: $(od -c "$options" | head -3)"
if [ "$mode" = menu ] && [ -e "$e2e_work/Options.INI" ]; then
    e2e_fail "Options.INI written in the start folder"
fi
e2e_shot main

e2e_keys "$e2e_main" alt+F4
e2e_wait_end "Alt+F4"
echo "first start ($mode): passed"
