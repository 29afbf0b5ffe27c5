#!/usr/bin/env bash
# Opening a collection from outside the program. --help and --version answer on the
# terminal with no display at all, and an unknown option is refused. A file named on the
# command line, as the desktop's menu passes it (with --in-config-folder) and relative to
# the folder the program starts in, opens after start-up as Open opens it: Save As then
# writes the same collection back. A file that cannot be opened (no collection, none at all,
# a FIFO, a folder) is named in a message, without being read, and the program goes on with
# an empty collection. A CSV file opens in the import preview.
# usage: desktop_open.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

# The command line's own answers, with no display to talk to.
no_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$e2e_runtime" \
        timeout 20 "$e2e_binary" "$@"
}
help=$(no_display --help) || e2e_fail "--help failed"
grep -q '^Usage: .*reelkeep \[options\] \[file\]$' <<<"$help" || e2e_fail "--help: $help"
grep -q -- '--in-config-folder' <<<"$help" || e2e_fail "--help lacks --in-config-folder: $help"
[ "$(no_display --version)" = "Reelkeep 1.0" ] || e2e_fail "--version: $(no_display --version)"
# Unknown options are told apart from the toolkit's own (-style, ...) once it has started.
if XDG_RUNTIME_DIR="$e2e_runtime" timeout 20 "$e2e_binary" --no-such-option 2>"$e2e_work/error"; then
    e2e_fail "an unknown option was taken"
fi
grep -q "Unknown option 'no-such-option'" "$e2e_work/error" ||
    e2e_fail "unknown option: $(cat "$e2e_work/error")"
rm -f "$e2e_work/error"

options_ini='1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n'

# 1. Started as the menu starts it, on a file named relative to the start folder: the
# options come from the configuration folder, the collection from the start folder.
mkdir -p "$XDG_CONFIG_HOME/reelkeep" "$e2e_work/movies"
printf %b "$options_ini" >"$XDG_CONFIG_HOME/reelkeep/Options.INI"
cp "$e2e_data/e2e_collection.kvr" "$e2e_work/movies/collection.kvr"
e2e_start --in-config-folder movies/collection.kvr
e2e_shot opened_main
dialog=$(e2e_keys_until '^Save as$' alt+f s)
e2e_file_dialog "$dialog" "$e2e_work/saved.kvr" save_dialog
e2e_wait_file "$e2e_work/saved.kvr"
e2e_same "$e2e_work/saved.kvr" e2e_collection.kvr
e2e_keys "$e2e_main" alt+F4
e2e_wait_end "closed after opening a file from the command line"

# 2. A file that is no collection, a file that does not exist, a FIFO and a folder: messages
# naming them.
printf 'shopping list\r\n' >"$e2e_work/notes.kvr"
mkfifo "$e2e_work/pipe.kvr"
mkdir "$e2e_work/folder.kvr"
for file in notes.kvr missing.kvr pipe.kvr folder.kvr; do
    # The message comes as the window appears, so nothing else is done before it.
    e2e_launch --in-config-folder "$file"
    box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "no message for $file"
    e2e_main=$(e2e_wait_window 'Reelkeep v1\.0$') || e2e_fail "no main window"
    e2e_shot "message_${file%.kvr}"
    e2e_answer "$box" Return
    e2e_still_running "after the message for $file"
    e2e_keys "$e2e_main" alt+F4
    e2e_wait_end "closed after the message for $file"
done
[ ! -e "$e2e_work/missing.kvr" ] || e2e_fail "missing.kvr was created"

# 3. A movie list on the command line opens the import preview, which holds the main window.
printf 'Name,Year\r\nHeat,1995\r\nRonin,1998\r\n' >"$e2e_work/list.csv"
e2e_launch --in-config-folder list.csv
preview=$(e2e_wait_window '^Import CSV - list\.csv$') || e2e_fail "no preview of list.csv"
e2e_main=$(e2e_wait_window 'Reelkeep v1\.0$') || e2e_fail "no main window"
e2e_shot preview_list
e2e_keys "$preview" Escape
e2e_wait_hidden "$preview" '.' || e2e_fail "the preview stayed open"
e2e_keys "$e2e_main" alt+F4
e2e_wait_end "closed after the preview"
echo "desktop_open: passed"
