# shellcheck shell=bash
# What a screen reader is told, for the end-to-end scripts that check it: sourced after
# e2e_lib.sh. The program runs with its accessibility bridge on, on a session bus of the
# script's own that starts the accessibility bus when the program asks, and a11y_walk.py
# reads its windows over AT-SPI.

e2e_main_title='Reelkeep v1\.0$'
e2e_walker="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/a11y_walk.py"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Runs the calling script again on a session bus and a virtual display of its own. Call
# with the script's arguments. The accessibility bus puts its socket under XDG_RUNTIME_DIR
# (else in the home folder): a runtime folder of the run's own keeps runs that overlap from
# meeting on one socket.
e2e_enter_accessible_display() {
    if [ -z "${E2E_ON_BUS:-}" ]; then
        local runtime
        runtime=$(mktemp -d)
        chmod 700 "$runtime"
        exec env E2E_ON_BUS="$runtime" XDG_RUNTIME_DIR="$runtime" dbus-run-session -- \
            bash "$0" "$@"
    fi
    e2e_enter_display "$@"
    trap 'e2e_cleanup; rm -rf "$E2E_ON_BUS"' EXIT
}

# Fails with the unnamed controls of the window whose title matches.
e2e_walk() {
    local title=$1 out status=0
    out=$(timeout 120 /usr/bin/python3 "$e2e_walker" "$e2e_app" "$title" 2>&1) || status=$?
    echo "$out"
    [ "$status" -eq 0 ] || e2e_fail "the walk of \"$title\" (status $status): $out"
}

# What a screen reader can tell of a window (the main window if none is given): role, name
# and value a line, tab-separated.
e2e_dump() {
    local title=${1:-$e2e_main_title}
    timeout 120 /usr/bin/python3 "$e2e_walker" "$e2e_app" "$title" dump ||
        e2e_fail "no accessibility tree for \"$title\""
}

# The value (e2e_value) or the name (e2e_name) of the first showing node of the role whose
# name matches, in the window whose title matches (the main window if none is given).
e2e_value() {
    e2e_dump "${3:-$e2e_main_title}" |
        awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 ~ n { print $3; exit }'
}
e2e_name() {
    e2e_dump "${3:-$e2e_main_title}" |
        awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 ~ n { print $2; exit }'
}

# Closes a window with Alt+F4 and waits until it is gone.
e2e_close() {
    local window=$1 pattern=$2
    e2e_keys "$window" alt+F4
    e2e_wait_hidden "$window" "$pattern" || e2e_fail "\"$pattern\" stayed open"
}
