#!/usr/bin/env bash
# Crash recovery: a collection changed and not saved, the program killed with SIGKILL once
# its recovery copy is written; started again it asks to restore the unsaved changes to the
# collection by its name (read over AT-SPI where that is installed), Yes brings them back,
# and Save (Ctrl+S, no dialog) writes the collection as it was before the kill to the file
# it came from.
# usage: recovery.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
if command -v dbus-run-session >/dev/null && /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    # shellcheck source=e2e_a11y.sh
    source "$(dirname "$0")/e2e_a11y.sh"
    e2e_enter_accessible_display "$@"
else
    e2e_enter_display "$@"
fi

printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"
cp "$e2e_data/e2e_collection.kvr" "$e2e_work/collection.kvr"
copy=$XDG_STATE_HOME/reelkeep/recovery.json

# Movie 1 deleted: unsaved.
e2e_start collection.kvr
modify=$(e2e_modify_record 1)
e2e_click "$modify" 2280 240 735 375 # Delete
question=$(e2e_wait_window '^Confirm delete$') || e2e_fail "no delete question"
e2e_answer "$question" alt+y
e2e_wait_hidden "$modify" '^ Modify Record$' || e2e_fail "Delete did not close Modify Record"
e2e_wait_file "$copy"
sleep 0.5
kill -9 "$e2e_app"
wait "$e2e_app" 2>/dev/null || true
e2e_app=""
[ -f "$copy" ] || e2e_fail "the kill took the recovery copy with it"

# Started again: the question, Yes, and the collection without movie 1.
e2e_launch
box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "no question about the recovery copy"
e2e_main=$(e2e_wait_window 'Reelkeep v1\.0$') || e2e_fail "no main window"
e2e_shot restore_question
if declare -F e2e_dump >/dev/null; then
    # Read whole first: grep -q would end the pipe before the walk has finished writing.
    question=$(e2e_dump '^Reelkeep$')
    grep -q 'Restore your unsaved changes to collection\.kvr ([0-9]* movies) from ' <<<"$question" ||
        e2e_fail "the question does not name the collection: $question"
fi
e2e_answer "$box" alt+y
e2e_attach_main
e2e_shot restored
sed '2d' "$e2e_data/e2e_collection.kvr" >"$e2e_work/expected.kvr"
cmp -s "$e2e_work/collection.kvr" "$e2e_data/e2e_collection.kvr" ||
    e2e_fail "collection.kvr changed before the save"
# Ctrl+S: no dialog, the file the changes belong to is written.
e2e_keys "$e2e_main" ctrl+s
for _ in $(seq 50); do cmp -s "$e2e_work/collection.kvr" "$e2e_work/expected.kvr" && break; sleep 0.1; done
[ -z "$(e2e_visible '^Save as$')" ] || e2e_fail "Ctrl+S asked for a name"
cmp "$e2e_work/collection.kvr" "$e2e_work/expected.kvr" ||
    e2e_fail "collection.kvr: $(diff <(cat -A "$e2e_work/expected.kvr") <(cat -A "$e2e_work/collection.kvr") | head)"
[ "$(e2e_files | grep -c '^collection\.kvr')" -eq 1 ] || e2e_fail "files beside collection.kvr: $(e2e_files)"
# Saved: the copy goes; the normal end leaves none.
for _ in $(seq 50); do [ -f "$copy" ] || break; sleep 0.1; done
[ ! -f "$copy" ] || e2e_fail "the recovery copy stayed after the save"
e2e_keys "$e2e_main" alt+F4
e2e_wait_end "closed after the restore"
[ ! -f "$copy" ] || e2e_fail "a recovery copy after the normal end"
echo "recovery: passed"
