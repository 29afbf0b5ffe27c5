#!/usr/bin/env bash
# The program in the user's language, as a screen reader reads it. Started with LANG set to
# German, Finnish or C, it shows in that language its menus, a question (the delete question,
# with Qt's own Yes and No, answered by their accelerators), a file's error (a file that is
# no collection), the information a second start gives ("Program is already running!") and
# Qt's own file dialog; under C every one is the designed English text.
# usage: languages.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# shellcheck source=e2e_a11y.sh
source "$(dirname "$0")/e2e_a11y.sh"
e2e_enter_accessible_display "$@"

cp "$e2e_data/e2e_collection.kvr" "$e2e_work/movies.kvr"
printf 'shopping list\r\n' >"$e2e_work/notes.kvr"
printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' >"$e2e_work/Options.INI"

# Fails unless the tree read from a window holds a line of the role whose name is exactly
# the text given.
e2e_has() {
    local tree=$1 role=$2 name=$3 what=$4
    awk -F'\t' -v r="$role" -v n="$name" '$1 == r && $2 == n { found = 1 } END { exit !found }' \
        <<<"$tree" || e2e_fail "$what: no $role \"$name\" in:
$tree"
}

# A window title as xdotool matches it: whether it takes a letter beyond ASCII for one
# character or for its two bytes depends on its locale, so such a letter matches anything.
e2e_title() {
    printf '^%s$' "$1" | LC_ALL=C sed 's/[\xc0-\xdf][\x80-\xbf]/.*/g'
}

# One language: locale, the menu bar's menus (|-separated), the delete question's title, its
# text's first words, the Yes and No buttons, the key that answers No, the error's first
# words, the second start's title and text, the file dialog's title and its file name label.
check_language() {
    local locale=$1 menus=$2 delete_title=$3 delete_text=$4 yes=$5 no=$6 no_key=$7
    local not_valid=$8 running_title=$9 running=${10} open_title=${11} file_name=${12}
    local tag=${locale%%.*} tree box later
    e2e_locale=$locale

    # The menus, read from the menu bar.
    e2e_start movies.kvr
    tree=$(e2e_dump)
    local got
    got=$(awk -F'\t' '$1 == "menu item" { printf "%s%s", sep, $2; sep = "|" }' <<<"$tree")
    [ "$got" = "$menus" ] || e2e_fail "$tag menus: \"$got\", expected \"$menus\" in:
$tree"
    e2e_shot "${tag}_main"

    # A question: Delete on the current row, answered No by the accelerator of Qt's button.
    box=$(e2e_keys_until "$(e2e_title "$delete_title")" Delete)
    tree=$(e2e_dump "^$delete_title\$")
    e2e_shot "${tag}_question"
    grep -qF "$delete_text" <<<"$tree" || e2e_fail "$tag question: \"$delete_text\" not in $tree"
    e2e_has "$tree" "push button" "$yes" "$tag question"
    e2e_has "$tree" "push button" "$no" "$tag question"
    e2e_answer "$box" "$no_key"
    e2e_still_running "$tag: the question answered No"

    # Qt's own file dialog.
    box=$(e2e_keys_until "$(e2e_title "$open_title")" ctrl+o)
    tree=$(e2e_dump "^$open_title\$")
    e2e_shot "${tag}_file_dialog"
    e2e_has "$tree" label "$file_name" "$tag file dialog"
    e2e_keys "$box" Escape
    e2e_wait_hidden "$box" '.' || e2e_fail "$tag: the file dialog stayed open"

    # Information: a second start without a file.
    (cd "$e2e_work" && LANG="$locale" XDG_RUNTIME_DIR="$e2e_runtime" "$e2e_binary") &
    later=$!
    box=$(e2e_wait_window "$(e2e_title "$running_title")") || e2e_fail "$tag: no \"$running\""
    tree=$(timeout 120 /usr/bin/python3 "$e2e_walker" "$later" "^$running_title\$" dump) ||
        e2e_fail "$tag: no accessibility tree for the second start's message"
    e2e_shot "${tag}_running"
    grep -qF "$running" <<<"$tree" || e2e_fail "$tag: \"$running\" not in $tree"
    e2e_answer "$box" Return
    wait "$later" || e2e_fail "$tag: the second start ended with an error"
    e2e_keys "$e2e_main" alt+F4
    e2e_wait_end "$tag: closed"

    # An error: a file that is no collection, from the command line.
    e2e_launch notes.kvr
    box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "$tag: no message for notes.kvr"
    tree=$(e2e_dump '^Reelkeep$')
    e2e_shot "${tag}_error"
    grep -qF "$not_valid" <<<"$tree" || e2e_fail "$tag: \"$not_valid\" not in $tree"
    e2e_answer "$box" Return
    e2e_attach_main
    e2e_keys "$e2e_main" alt+F4
    e2e_wait_end "$tag: closed after the error"
}

check_language C 'File|Edit|View|Options|Remove|About' 'Confirm delete' \
    'Do you want to delete: ' Yes No alt+n \
    '!ERROR! This file is not a valid kvr.database' 'Error!' 'Program is already running!' \
    'Open File' 'File name:'
check_language de_DE.UTF-8 'Datei|Bearbeiten|Ansicht|Optionen|Entfernen|Über' \
    'Löschen bestätigen' 'Möchten Sie diesen Film löschen: ' Ja Nein alt+n \
    '!FEHLER! Diese Datei ist keine gültige kvr.database' 'Fehler!' \
    'Das Programm läuft bereits!' 'Datei öffnen' 'Dateiname:'
check_language fi_FI.UTF-8 'Tiedosto|Muokkaa|Näytä|Asetukset|Poista|Tietoja' \
    'Vahvista poisto' 'Haluatko poistaa elokuvan: ' Kyllä Ei alt+e \
    '!VIRHE! Tämä tiedosto ei ole kelvollinen kvr.database' 'Virhe!' \
    'Ohjelma on jo käynnissä!' 'Avaa tiedosto' 'Tiedostonimi:'
echo "languages: passed"
