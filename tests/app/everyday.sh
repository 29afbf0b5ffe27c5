#!/usr/bin/env bash
# Everyday use from the keyboard on a collection of 300 movies, checked through what a screen
# reader is told (AT-SPI): Ctrl+O opens it with the view at the top; a sort keeps the view
# at the rows it showed; the find bar (Ctrl+F) narrows the grid and says "N of M movies",
# Enter opens the movie found in Modify Record and Escape shows all again; Delete on a row
# asks before it deletes; the menus open from the keyboard; Ctrl+Shift+S opens Save As;
# Ctrl+Q asks to save and ends.
# usage: everyday.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# shellcheck source=e2e_a11y.sh
source "$(dirname "$0")/e2e_a11y.sh"
e2e_enter_accessible_display "$@"

e2e_expect() {
    local what=$1 got=$2 want=$3
    [ "$got" = "$want" ] || e2e_fail "$what: \"$got\", expected \"$want\""
}
# The grid's row count, and the first row in view.
e2e_rows() { e2e_value table '^Movies$' | cut -d' ' -f1; }
e2e_first_shown() { e2e_value table '^Movies$' | cut -d' ' -f2; }

# 300 movies: "Movie 299" down to "Movie 001", with Zardoz in the middle.
{
    printf 'kvr.database10b2\r\n'
    for i in $(seq 299 -1 1); do
        printf '%d,Movie %03d,%d,R2,4,-,Drama\r\n' $((i % 8 + 1)) "$i" $((1950 + i % 60))
        if [ "$i" -eq 150 ]; then
            printf '5,Zardoz,1974,?,2.5,Cult classic,Sci-Fi\r\n'
        fi
    done
} >"$e2e_work/big.kvr"
printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"
e2e_start

# Ctrl+O: the file dialog; the collection opens with its first rows in view.
dialog=$(e2e_keys_until '^Open File$' ctrl+o)
e2e_file_dialog "$dialog" "$e2e_work/big.kvr" open_dialog
e2e_shot opened
e2e_expect "rows after Open" "$(e2e_rows)" 300
e2e_expect "first row in view after Open" "$(e2e_first_shown)" 1

# A click on the grid, three pages down, then SortByName: the view stays where it was.
e2e_activate "$e2e_main"
timeout 10 xdotool mousemove --window "$e2e_main" 60 $((e2e_menu_height + 40)) click 1 ||
    e2e_fail "click on the grid"
e2e_keys "$e2e_main" Next Next Next
sleep 0.5
before=$(e2e_first_shown)
[ "$before" -gt 1 ] || e2e_fail "three pages down did not scroll: \"$before\""
e2e_shot paged_down
e2e_click_main_button 1800 255 # SortByName
sleep 0.5
e2e_shot sorted_by_name
e2e_expect "first row in view after the sort" "$(e2e_first_shown)" "$before"

# Ctrl+F, "zardoz": one row of 300 and the count says so; Enter goes to the grid and Enter
# again opens the movie, now number 300 after the sort, in Modify Record.
e2e_keys "$e2e_main" ctrl+f
e2e_type "$e2e_main" "zardoz"
sleep 0.5
e2e_shot find_zardoz
e2e_expect "rows found" "$(e2e_rows)" 1
e2e_expect "the find bar's count" "$(e2e_name label ' of [0-9]+ movies$')" "1 of 300 movies"
e2e_keys "$e2e_main" Return
modify=$(e2e_keys_until '^ Modify Record$' Return)
e2e_shot modify_zardoz
texts=$(e2e_dump '^ Modify Record$' | awk -F'\t' '$1 == "text" && $3 != "" { print $3 }')
echo "$texts" | grep -qx '300' || e2e_fail "Modify Record does not hold number 300: $texts"
echo "$texts" | grep -qx 'Zardoz' || e2e_fail "Modify Record does not show Zardoz: $texts"
e2e_close "$modify" '^ Modify Record$'

# Escape in the find bar shows every row again.
e2e_keys "$e2e_main" ctrl+f Escape
sleep 0.5
e2e_shot find_closed
e2e_expect "rows after Escape" "$(e2e_rows)" 300

# Delete on the current row asks first; No keeps the movie, Yes deletes it.
question=$(e2e_keys_until '^Confirm delete$' Delete)
e2e_shot delete_question
e2e_answer "$question" alt+n
e2e_expect "rows after No" "$(e2e_rows)" 300
question=$(e2e_keys_until '^Confirm delete$' Delete)
e2e_answer "$question" alt+y
sleep 0.5
e2e_expect "rows after Yes" "$(e2e_rows)" 299

# The menus from the keyboard: F10 opens File, Right Right reaches View, Return its
# Statistics; the window counts the 299 movies left.
statistics=$(e2e_keys_until '^Statistics$' F10 Right Right Return)
e2e_shot statistics
e2e_expect "the statistics' total" "$(e2e_name label 'movies$' '^Statistics$')" "299 movies"
e2e_close "$statistics" '^Statistics$'

# Ctrl+Shift+S: the Save As dialog; Escape cancels it and nothing is written.
dialog=$(e2e_keys_until '^Save as$' ctrl+shift+s)
e2e_shot save_as_dialog
e2e_keys "$dialog" Escape
e2e_wait_hidden "$dialog" '^Save as$' || e2e_fail "Escape did not cancel Save As"
e2e_expect "files after the cancelled save" "$(e2e_files | tr '\n' ' ')" "Options.INI big.kvr "

# Ctrl+Q: the changes are unsaved, so Exit asks; No ends the program.
question=$(e2e_keys_until '^Exit$' ctrl+q)
e2e_shot exit_question
e2e_answer "$question" alt+n
e2e_wait_end "Ctrl+Q, then No"
