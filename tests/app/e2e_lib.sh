# shellcheck shell=bash
# Shared steps of the end-to-end scripts, sourced by them: a virtual display with openbox,
# the program started in an empty folder with its own runtime folder, and the few ways a
# person works it (keys on the focused window, clicks on buttons, answers to questions).
#
# Every wait is bounded: the program may run under AddressSanitizer, many times slower
# than a normal build, so the limits are generous, and a key press that a slow window may
# have lost is pressed again only when its effect (a window that appears or goes away)
# did not come.

# Seconds that one window may take to appear, go away or end the program.
E2E_WAIT=${E2E_WAIT:-40}
# The whole run, display and program included.
E2E_TIMEOUT=${E2E_TIMEOUT:-280}

e2e_data=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)
e2e_app=""
e2e_main=""
e2e_shot_number=0

# Runs the calling script again on its own virtual display; inside it starts openbox and
# sets up the folders. Call with the script's arguments: <reelkeep binary> <screenshots>.
e2e_enter_display() {
    if [ -z "${E2E_ON_DISPLAY:-}" ]; then
        # ctest sets QT_QPA_PLATFORM=offscreen for the unit tests; the program must show
        # real windows here.
        exec env -u QT_QPA_PLATFORM E2E_ON_DISPLAY=1 timeout "$E2E_TIMEOUT" \
            xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
    fi
    # Every start of the program speaks English unless a script says otherwise
    # (e2e_locale), whatever language the machine that runs the tests speaks.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    e2e_binary=$(realpath "$1")
    e2e_shots=${2:-$PWD/e2e-shots}
    mkdir -p "$e2e_shots"
    e2e_shots=$(realpath "$e2e_shots")
    e2e_name=$(basename "$0" .sh)${e2e_name_suffix:-}
    rm -f "$e2e_shots/$e2e_name"_*.png
    e2e_work=$(mktemp -d)
    e2e_runtime=$(mktemp -d)
    chmod 700 "$e2e_runtime"
    # What the program remembers and its recovery copies stay out of the user's home.
    e2e_home=$(mktemp -d)
    export XDG_CONFIG_HOME=$e2e_home/config XDG_STATE_HOME=$e2e_home/state
    openbox >/dev/null 2>&1 &
    e2e_wm=$!
    trap e2e_cleanup EXIT
    for _ in $(seq $((E2E_WAIT * 10))); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        # A window manager started before the display took connections has given up:
        # start it again.
        if ! kill -0 "$e2e_wm" 2>/dev/null; then
            openbox >/dev/null 2>&1 &
            e2e_wm=$!
        fi
        sleep 0.1
    done
    e2e_fail "openbox did not start"
}

e2e_cleanup() {
    if [ -n "$e2e_app" ] && kill -0 "$e2e_app" 2>/dev/null; then
        kill "$e2e_app" 2>/dev/null || true
    fi
    kill "$e2e_wm" 2>/dev/null || true
    rm -rf "$e2e_work" "$e2e_runtime" "$e2e_home"
}

e2e_fail() {
    echo "FAIL ($e2e_name): $*" >&2
    import -window root "$e2e_shots/${e2e_name}_failure.png" 2>/dev/null || true
    exit 1
}

# A screenshot of the whole screen, numbered in the order of the run.
e2e_shot() {
    e2e_shot_number=$((e2e_shot_number + 1))
    sleep 0.3
    import -window root "$(printf '%s/%s_%02d_%s.png' "$e2e_shots" "$e2e_name" \
        "$e2e_shot_number" "$1")" || e2e_fail "screenshot $1"
}

# The ids of the visible windows whose title matches the pattern.
e2e_visible() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# Waits for a visible window whose title matches and prints its id. A window other than
# the one given (an old dialog of the same title) does not count.
e2e_wait_window() {
    local pattern=$1 not=${2:-} id
    for _ in $(seq $((E2E_WAIT * 10))); do
        for id in $(e2e_visible "$pattern"); do
            if [ "$id" != "$not" ]; then
                echo "$id"
                return 0
            fi
        done
        if [ "$pattern" != '^Reelkeep$' ] && [ -n "$(e2e_visible '^Reelkeep$')" ]; then
            e2e_fail "an unexpected message while waiting for \"$pattern\""
        fi
        sleep 0.1
    done
    return 1
}

e2e_is_visible() {
    e2e_visible "$2" | grep -qx "$1"
}

# Waits until the window is no longer shown (closed or hidden).
e2e_wait_hidden() {
    local id=$1 pattern=$2
    for _ in $(seq $((E2E_WAIT * 10))); do
        e2e_is_visible "$id" "$pattern" || return 0
        sleep 0.1
    done
    return 1
}

e2e_activate() {
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        e2e_fail "could not activate window $1 ($(xdotool getwindowname "$1" 2>/dev/null))"
}

# Keys (xdotool key names) pressed on a window.
e2e_keys() {
    local window=$1
    shift
    e2e_activate "$window"
    timeout 20 xdotool key --delay 40 "$@" || e2e_fail "keys $*"
}

# Text typed into the focused control of a window.
e2e_type() {
    e2e_activate "$1"
    timeout 60 xdotool type --delay 30 "$2" || e2e_fail "typing $2"
}

# The language the program runs in: the scripts check its English texts unless one sets
# another locale here (as LANG), whatever language the machine that runs them speaks.
e2e_locale=C.UTF-8

# Starts the program in the work folder, with the given arguments, without waiting for
# any window.
e2e_launch() {
    cd "$e2e_work" || e2e_fail "no work folder"
    LANG="$e2e_locale" XDG_RUNTIME_DIR="$e2e_runtime" "$e2e_binary" "$@" &
    e2e_app=$!
}

# Waits for the main window and measures it.
e2e_attach_main() {
    e2e_main=$(e2e_wait_window 'Reelkeep v1\.0$') || e2e_fail "no main window"
    # The designed client width is 9930 twips; the program draws at 15 or 10 twips a pixel.
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$e2e_main")
    width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
    height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
    e2e_twips_per_pixel=$((9930 / width))
    e2e_main_width=$width
    e2e_menu_height=$((height - $(e2e_px 6030)))
    e2e_activate "$e2e_main"
}

# Starts the program in the work folder and waits for its main window.
e2e_start() {
    e2e_launch "$@"
    e2e_attach_main
}

# Twips to pixels, rounded as the program rounds.
e2e_px() {
    echo $((($1 + e2e_twips_per_pixel / 2) / e2e_twips_per_pixel))
}

# A mouse click at the middle of a control placed at left, top, width, height in twips
# of a window's client area.
e2e_click() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    e2e_activate "$window"
    timeout 10 xdotool mousemove --window "$window" "$(e2e_px $((left + width / 2)))" \
        "$(e2e_px $((top + height / 2)))" click 1 || e2e_fail "click on $window"
}

# A click on one of the main window's right-hand buttons, given its designed top and
# height; the column keeps 1190 twips from the right edge when the window is resized.
e2e_click_main_button() {
    local top=$1 height=$2
    e2e_activate "$e2e_main"
    local x=$((e2e_main_width * e2e_twips_per_pixel - 1190 + 1095 / 2))
    timeout 10 xdotool mousemove --window "$e2e_main" "$(e2e_px "$x")" \
        $((e2e_menu_height + $(e2e_px $((top + height / 2))))) click 1 ||
        e2e_fail "click on the main window"
}

# Presses keys on the main window until a window of the given title appears (prints its
# id). A retry first closes any menu that a late key left open.
e2e_keys_until() {
    local pattern=$1 id
    shift
    for _ in 1 2 3; do
        e2e_keys "$e2e_main" "$@"
        if id=$(e2e_wait_window "$pattern"); then
            echo "$id"
            return 0
        fi
        e2e_keys "$e2e_main" Escape Escape
    done
    e2e_fail "\"$pattern\" did not appear after keys $*"
}

# Clicks a main window button until a window of the given title appears.
e2e_click_until() {
    local pattern=$1 top=$2 height=$3 id
    for _ in 1 2 3; do
        e2e_click_main_button "$top" "$height"
        if id=$(e2e_wait_window "$pattern"); then
            echo "$id"
            return 0
        fi
    done
    e2e_fail "\"$pattern\" did not appear after a click on the button at $top twips"
}

# Modify Movie, then the movie's number typed into the dialog's number box; prints the
# dialog's id.
e2e_modify_record() {
    local dialog
    dialog=$(e2e_click_until '^ Modify Record$' 480 375)
    e2e_type "$dialog" "$1"
    echo "$dialog"
}

# In Qt's file dialog: the whole path typed into the file name box, then Enter.
e2e_file_dialog() {
    local dialog=$1 path=$2 shot=$3
    # The name box may hold a starting name such as ".kvr": a whole path replaces it.
    e2e_keys "$dialog" ctrl+a
    e2e_type "$dialog" "$path"
    e2e_shot "$shot"
    e2e_keys "$dialog" Return
    e2e_wait_hidden "$dialog" '.' || e2e_fail "the file dialog stayed open"
}

# Answers a question box: Alt+Y for Yes, Alt+N for No.
e2e_answer() {
    local box=$1 key=$2
    e2e_keys "$box" "$key"
    e2e_wait_hidden "$box" '.' || e2e_fail "the question stayed open"
}

# Waits for the program to end and checks that it ended well.
e2e_wait_end() {
    for _ in $(seq $((E2E_WAIT * 10))); do
        kill -0 "$e2e_app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$e2e_app" 2>/dev/null && e2e_fail "the program is still running: $1"
    wait "$e2e_app" || e2e_fail "the program ended with an error: $1"
    e2e_app=""
}

e2e_still_running() {
    sleep 0.5
    kill -0 "$e2e_app" 2>/dev/null || e2e_fail "the program ended: $1"
    [ -n "$(e2e_visible 'Reelkeep v1\.0$')" ] || e2e_fail "the main window is gone: $1"
}

# Waits for a file to appear; the program writes it after the dialog has closed.
e2e_wait_file() {
    for _ in $(seq $((E2E_WAIT * 10))); do
        [ -f "$1" ] && return 0
        sleep 0.1
    done
    e2e_fail "$1 was not written"
}

# Compares a file the program wrote with its fixture, byte for byte.
e2e_same() {
    local written=$1 fixture=$2
    [ -f "$written" ] || e2e_fail "$written was not written"
    cmp "$written" "$e2e_data/$fixture" >&2 ||
        e2e_fail "$written differs from $fixture:$(diff <(cat -A "$e2e_data/$fixture") <(cat -A "$written") | head -20)"
}

# The files of the work folder, one a line, sorted.
e2e_files() {
    find "$e2e_work" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort
}
