#!/usr/bin/env bash
# One running copy takes every file. A copy started while another runs hands its file over
# and ends at once with status 0, showing nothing: the running copy opens a collection as
# Open does, a CSV file in the import preview, and names a file it cannot open. Started with
# no file, the later copy says "Program is already running!" and the running window comes
# to the front. A copy killed outright leaves its socket behind, which does not stop the
# next start.
# usage: handoff.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

printf %b '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"
cp "$e2e_data/e2e_collection.kvr" "$e2e_work/other.kvr"
printf 'Name,Year\r\nHeat,1995\r\nRonin,1998\r\n' >"$e2e_work/list.csv"
mkfifo "$e2e_work/pipe.kvr"

# A later copy, started in the work folder beside the running one; it must end by itself.
later_copy() {
    (cd "$e2e_work" && XDG_RUNTIME_DIR="$e2e_runtime" timeout "$E2E_WAIT" "$e2e_binary" "$@")
}

# A later copy given a file: it ends with 0 within a few seconds and leaves no window.
hand_over() {
    local started=$SECONDS status=0
    later_copy "$1" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "the copy given $1 ended with $status"
    [ $((SECONDS - started)) -le 10 ] || e2e_fail "the copy given $1 took $((SECONDS - started)) s"
    [ "$(e2e_visible 'Reelkeep v1\.0$' | wc -l)" -eq 1 ] || e2e_fail "a second main window for $1"
}

# other.kvr handed to the running copy opens there: Save As writes it back whole.
hand_over_collection() {
    hand_over other.kvr
    sleep 1
    e2e_shot "$1"
    rm -f "$e2e_work/saved.kvr"
    local dialog
    dialog=$(e2e_keys_until '^Save as$' alt+f s)
    e2e_file_dialog "$dialog" "$e2e_work/saved.kvr" "$1_save_dialog"
    e2e_wait_file "$e2e_work/saved.kvr"
    e2e_same "$e2e_work/saved.kvr" e2e_collection.kvr
}

# 1. A collection handed over.
e2e_start
hand_over_collection handed_collection

# 2. Files the running copy cannot open are named there; a FIFO is never read.
for file in missing.kvr pipe.kvr; do
    hand_over "$file"
    box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "no message for the handed $file"
    e2e_shot "handed_${file%.kvr}"
    e2e_answer "$box" Return
    e2e_still_running "after the message for the handed $file"
done

# 3. A CSV file handed over opens the import preview; Escape leaves the collection as it was.
hand_over list.csv
preview=$(e2e_wait_window '^Import CSV - list\.csv$') || e2e_fail "no preview of the handed list"
e2e_shot handed_list
e2e_keys "$preview" Escape
e2e_wait_hidden "$preview" '.' || e2e_fail "the preview stayed open"

# 4. With no file, the running window comes back from the task bar and the later copy says
# it runs already.
xdotool windowminimize --sync "$e2e_main"
[ -z "$(e2e_visible 'Reelkeep v1\.0$')" ] || e2e_fail "the window did not minimize"
(cd "$e2e_work" && XDG_RUNTIME_DIR="$e2e_runtime" "$e2e_binary") &
later=$!
box=$(e2e_wait_window '^Error!$') || e2e_fail "no \"Program is already running!\""
e2e_wait_window 'Reelkeep v1\.0$' >/dev/null || e2e_fail "the running window stayed minimized"
e2e_shot already_running
e2e_answer "$box" Return
wait "$later" || e2e_fail "the refused copy ended with an error"

# 5. Killed outright, the copy leaves its socket; the next one starts and takes files.
[ -S "$e2e_runtime/reelkeep-running.socket" ] || e2e_fail "no socket in the runtime folder"
kill -9 "$e2e_app"
wait "$e2e_app" 2>/dev/null || true
e2e_app=""
[ -S "$e2e_runtime/reelkeep-running.socket" ] || e2e_fail "the killed copy's socket is gone"
e2e_start
hand_over_collection after_stale_socket
e2e_keys "$e2e_main" alt+F4
e2e_wait_end "closed after the stale socket"
[ ! -e "$e2e_work/missing.kvr" ] || e2e_fail "missing.kvr was created"
echo "handoff: passed"
