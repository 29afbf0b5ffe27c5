#!/usr/bin/env bash
# A working session on a collection, from the keyboard and the mouse: open a collection
# through the file dialog, sort it by year, add a movie, change one, delete one, remove
# every VHS, save it over an older file after the replace question, export both page
# layouts after changing the options, add once more and exit: Yes saves over the collection's
# own file, with no dialog.
# Every file the program writes is compared with its fixture byte for byte.
# usage: collection.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

# Grid: every column; page: a table with year, region, rating and comment; colour 0,128,64.
printf '1,1,1,1,1,1,0,1,1,1,1,0,128,64\r\n' >"$e2e_work/Options.INI"
e2e_start
e2e_shot main_started

# File > Open, the path typed into the file name box.
dialog=$(e2e_keys_until '^Open File$' alt+f Down Return)
e2e_file_dialog "$dialog" "$e2e_data/e2e_collection.kvr" open_dialog
e2e_shot main_opened

# The newest first; the two movies of 1979 in name order.
e2e_click_main_button 2160 255
e2e_shot main_sorted_by_year

# Add Movie: genre first (it is last in the keyboard order, just before the name), then
# name, year and region; Tab enters the rating group on its checked option "-", three up
# from "4"; Tab again enters the format options on the checked VHS, with DVD below it;
# one more Tab reaches the comment.
add=$(e2e_click_until '^ Add Movie$' 0 375)
e2e_keys "$add" shift+Tab
e2e_type "$add" "Sci-Fi"
e2e_keys "$add" Tab
e2e_type "$add" "Tron"
e2e_keys "$add" Tab
e2e_type "$add" "1982"
e2e_keys "$add" Tab
e2e_type "$add" "R2"
e2e_keys "$add" Tab Up Up Up space Tab Down space Tab
e2e_type "$add" "light cycles, disc"
e2e_shot add_dialog
e2e_click "$add" 2640 2520 1095 255 # Add
e2e_wait_hidden "$add" '^ Add Movie$' || e2e_fail "Add did not hide the Add Movie dialog"
e2e_shot main_added

# Modify Record: movie 5 (Alien after the sort) gets a new name; Modify, then Cancel lists.
modify=$(e2e_modify_record 5)
e2e_keys "$modify" Tab
e2e_type "$modify" "Alien, Special Edition"
e2e_click "$modify" 1440 240 735 375 # Modify
e2e_shot modify_dialog_modified
e2e_click "$modify" 3120 240 735 375 # Cancel
e2e_wait_hidden "$modify" '^ Modify Record$' || e2e_fail "Cancel did not close Modify Record"
e2e_shot main_modified

# Delete movie 8 (Casablanca), answering Yes to the question.
modify=$(e2e_modify_record 8)
e2e_shot modify_dialog_movie_8
e2e_click "$modify" 2280 240 735 375 # Delete
question=$(e2e_wait_window '^Confirm delete$') || e2e_fail "no delete question"
e2e_shot delete_question
e2e_answer "$question" alt+y
e2e_wait_hidden "$modify" '^ Modify Record$' || e2e_fail "Delete did not close Modify Record"
e2e_shot main_deleted

# Remove > "Remove all VHSs": the menu bar's fifth menu (after File, Edit, View and Options),
# its third item.
e2e_keys "$e2e_main" alt+f Right Right Right Right
e2e_shot remove_menu
e2e_keys "$e2e_main" Down Down Return
e2e_shot main_vhs_removed

# File > "&Save As..." over an older file: Yes to replacing it. The File menu: New, Open,
# Open Recent, Save, Save As..., Save as HTML.
printf 'an older file\r\n' >"$e2e_work/collection.kvr"
dialog=$(e2e_keys_until '^Save as$' alt+f Down Down Down Down Return)
e2e_file_dialog "$dialog" "$e2e_work/collection.kvr" save_dialog
question=$(e2e_wait_window '^Save as$' "$dialog") || e2e_fail "no replace question"
e2e_shot replace_question
e2e_answer "$question" alt+y
for _ in $(seq $((E2E_WAIT * 10))); do
    cmp -s "$e2e_work/collection.kvr" "$e2e_data/e2e_saved.kvr" && break
    sleep 0.1
done
e2e_same "$e2e_work/collection.kvr" e2e_saved.kvr

# Options: the keys given change the boxes, then Save Options; the options file is checked,
# and File > Save as HTML writes the page that the options now ask for.
options_then_page() {
    local name=$1 ini=$2 fixture=$3 options dialog
    shift 3
    options=$(e2e_keys_until '^ Options$' alt+f Right Right Right Return)
    e2e_keys "$options" "$@"
    e2e_shot "options_$name"
    e2e_click "$options" 480 2040 1215 375 # Save Options
    e2e_wait_hidden "$options" '^ Options$' || e2e_fail "Save Options did not close the dialog"
    e2e_same "$e2e_work/Options.INI" "$ini"
    dialog=$(e2e_keys_until '^Save as HTML$' alt+f Down Down Down Down Down Return)
    e2e_file_dialog "$dialog" "$e2e_work/$name.html" "html_dialog_$name"
    e2e_wait_file "$e2e_work/$name.html"
    e2e_same "$e2e_work/$name.html" "$fixture"
}

# The page grouped by format: the page's Format box (the tenth Tab) ticked.
options_then_page grouped e2e_options_grouped.ini e2e_grouped.html \
    Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
# The table page: the page's Region and Format boxes unticked, red to its end.
options_then_page table e2e_options_table.ini e2e_table.html \
    Tab Tab Tab Tab Tab Tab Tab space Tab Tab Tab space Tab Tab Tab End

# Add Movie once more: the hidden dialog kept everything but the genre.
add=$(e2e_click_until '^ Add Movie$' 0 375)
e2e_shot add_dialog_again
e2e_click "$add" 2640 2520 1095 255 # Add
e2e_wait_hidden "$add" '^ Add Movie$' || e2e_fail "Add did not hide the Add Movie dialog"
e2e_shot main_added_again

# Exit with the change unsaved: Yes writes over the collection's own file, as File > Save
# does, and the program ends without a dialog.
e2e_click_main_button 960 375
question=$(e2e_wait_window '^Exit$') || e2e_fail "Exit asked nothing"
e2e_shot exit_question
e2e_answer "$question" alt+y
e2e_wait_end "after saving on Exit"
e2e_same "$e2e_work/collection.kvr" e2e_saved_on_exit.kvr
[ "$(e2e_files | tr '\n' ' ')" = "Options.INI collection.kvr grouped.html table.html " ] ||
    e2e_fail "unexpected files: $(e2e_files | tr '\n' ' ')"
echo "collection: passed"
