#!/usr/bin/env bash
# Leaving the program, with and without unsaved changes: Exit after a sort asks nothing;
# Exit after a change, answered No, writes nothing; Exit and closing the window, answered
# Yes for a collection that has no file yet, keep the program running when the user
# declines to replace the file or cancels the save dialog; Escape or Alt+F4 on the question answers neither and goes back to the
# program too. No run may touch a file it was not told to write.
# usage: quit.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

options_ini='1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n'

# A fresh folder holding only the options file, and the program started in it.
start_with_options() {
    find "$e2e_work" -mindepth 1 -delete
    printf %b "$options_ini" >"$e2e_work/Options.INI"
    e2e_start
}

options_unchanged() {
    cmp -s "$e2e_work/Options.INI" <(printf %b "$options_ini") ||
        e2e_fail "Options.INI changed: $(cat -A "$e2e_work/Options.INI")"
}

open_collection() {
    local dialog
    dialog=$(e2e_keys_until '^Open File$' alt+f Down Return)
    e2e_file_dialog "$dialog" "$1" "$2"
}

# 1. A sort changes nothing that needs saving: Exit ends the program at once.
start_with_options
open_collection "$e2e_data/e2e_collection.kvr" sorted_open_dialog
e2e_click_main_button 1800 255 # SortByName
e2e_shot sorted_main
e2e_click_main_button 960 375 # Exit
e2e_wait_end "Exit after a sort"
[ "$(e2e_files)" = "Options.INI" ] || e2e_fail "files written: $(e2e_files | tr '\n' ' ')"
options_unchanged

# 2. A modified movie, then File > Exit (the last item, one up from the first): the
# question, answered No, and the program ends without writing anything.
start_with_options
open_collection "$e2e_data/e2e_collection.kvr" unsaved_open_dialog
modify=$(e2e_modify_record 1)
e2e_keys "$modify" Tab
e2e_type "$modify" "Alien 2"
e2e_click "$modify" 1440 240 735 375 # Modify
e2e_click "$modify" 3120 240 735 375 # Cancel
e2e_wait_hidden "$modify" '^ Modify Record$' || e2e_fail "Cancel did not close Modify Record"
question=$(e2e_keys_until '^Exit$' alt+f Up Return)
e2e_shot unsaved_exit_question
e2e_answer "$question" alt+n
e2e_wait_end "Exit answered No"
[ "$(e2e_files)" = "Options.INI" ] || e2e_fail "files written: $(e2e_files | tr '\n' ' ')"
options_unchanged

# 3. A movie added to a new collection, which has no file of its own, and collection.kvr in
# the work folder. Exit, Yes, that file in Save As, No to replacing it: the program goes
# on. Closing the window the same way goes on too. Escape on the question and in the save
# dialog go back as well; closing, answered No, ends it, writing nothing.
start_with_options
cp "$e2e_data/e2e_collection.kvr" "$e2e_work/collection.kvr"
add=$(e2e_click_until '^ Add Movie$' 0 375)
e2e_keys "$add" shift+Tab Tab # the name box
e2e_type "$add" "Tron"
e2e_click "$add" 2640 2520 1095 255 # Add
e2e_wait_hidden "$add" '^ Add Movie$' || e2e_fail "Add did not hide the Add Movie dialog"

decline_replacing() {
    local question dialog
    question=$(e2e_wait_window '^Exit$') || e2e_fail "no question on the way out ($1)"
    e2e_shot "$1_question"
    e2e_answer "$question" alt+y
    dialog=$(e2e_wait_window '^Save as$') || e2e_fail "no save dialog after Yes ($1)"
    e2e_file_dialog "$dialog" "$e2e_work/collection.kvr" "$1_save_dialog"
    question=$(e2e_wait_window '^Save as$' "$dialog") || e2e_fail "no replace question ($1)"
    e2e_shot "$1_replace_question"
    e2e_answer "$question" alt+n
    e2e_still_running "replacing declined ($1)"
    cmp -s "$e2e_work/collection.kvr" "$e2e_data/e2e_collection.kvr" ||
        e2e_fail "collection.kvr changed although replacing it was declined ($1)"
}

e2e_click_main_button 960 375 # Exit
decline_replacing declined_exit
e2e_keys "$e2e_main" alt+F4
decline_replacing declined_close
e2e_shot declined_main

# Escape and Alt+F4 on the question answer neither Yes nor No: the program goes on.
for how in "Exit Escape" "Exit alt+F4" "close Escape" "close alt+F4"; do
    read -r where key <<<"$how"
    if [ "$where" = Exit ]; then
        e2e_click_main_button 960 375 # Exit
    else
        e2e_keys "$e2e_main" alt+F4
    fi
    question=$(e2e_wait_window '^Exit$') || e2e_fail "no question ($how)"
    e2e_answer "$question" "$key"
    e2e_still_running "$key on the question ($where)"
done
e2e_shot question_escaped_main

# Yes, then Escape in the save dialog: back to the program, by Exit and by closing.
for how in Exit close; do
    if [ "$how" = Exit ]; then
        e2e_click_main_button 960 375 # Exit
    else
        e2e_keys "$e2e_main" alt+F4
    fi
    question=$(e2e_wait_window '^Exit$') || e2e_fail "no question ($how)"
    e2e_answer "$question" alt+y
    dialog=$(e2e_wait_window '^Save as$') || e2e_fail "no save dialog after Yes ($how)"
    e2e_shot "cancelled_save_dialog_$how"
    e2e_keys "$dialog" Escape
    e2e_wait_hidden "$dialog" '^Save as$' || e2e_fail "Escape left the save dialog open ($how)"
    e2e_still_running "the save dialog cancelled ($how)"
done

# Closing once more, answered No, ends the program and writes nothing.
e2e_keys "$e2e_main" alt+F4
question=$(e2e_wait_window '^Exit$') || e2e_fail "no question on closing"
e2e_answer "$question" alt+n
e2e_wait_end "closing answered No"
cmp -s "$e2e_work/collection.kvr" "$e2e_data/e2e_collection.kvr" ||
    e2e_fail "collection.kvr changed although nothing was saved"
[ "$(e2e_files | tr '\n' ' ')" = "Options.INI collection.kvr " ] ||
    e2e_fail "files written: $(e2e_files | tr '\n' ' ')"
options_unchanged
echo "quit: passed"
