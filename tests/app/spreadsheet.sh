#!/usr/bin/env bash
# Movie lists in and out, as a user works them: export the collection as an .xlsx
# workbook, import a movie site's ratings export (CSV) through the preview from the
# keyboard, then import the exported workbook edited in LibreOffice Calc (when it is
# installed) as an update: one movie's year changed, one row added; saved, the collection
# holds the change, the new row and the movies the file did not have.
# usage: spreadsheet.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

printf '1,1,1,1,1,1,0,1,1,1,1,0,128,64\r\n' >"$e2e_work/Options.INI"
e2e_start
dialog=$(e2e_keys_until '^Open File$' alt+f Down Return)
e2e_file_dialog "$dialog" "$e2e_data/e2e_collection.kvr" open_dialog

# File > Export > Spreadsheet (.xlsx)...: the second item of Export, third from Exit.
dialog=$(e2e_keys_until '^Export as Spreadsheet$' alt+f Up Up Up Right Down Return)
e2e_file_dialog "$dialog" "$e2e_work/movies.xlsx" export_dialog
e2e_wait_file "$e2e_work/movies.xlsx"
[ "$(head -c 2 "$e2e_work/movies.xlsx")" = "PK" ] || e2e_fail "movies.xlsx is no workbook"

# A ratings export of a movie site: File > Import > CSV..., the first item of Import.
{
    printf 'Const,Your Rating,Date Rated,Title,URL,Title Type,IMDb Rating,Year,Genres\r\n'
    printf 'tt1,9,2024-01-02,Heat,https://x/1,movie,8.3,1995,"Action, Crime, Drama"\r\n'
    printf 'tt2,6,2024-01-03,Ronin,https://x/2,movie,7.2,1998,"Action, Thriller"\r\n'
} >"$e2e_work/ratings.csv"
dialog=$(e2e_keys_until '^Import CSV$' alt+f Up Up Up Up Right Return)
e2e_file_dialog "$dialog" "$e2e_work/ratings.csv" import_dialog
preview=$(e2e_wait_window '^Import CSV - ratings\.csv$') || e2e_fail "no import preview"
e2e_shot site_preview
# The movies table has the focus; Import is next.
e2e_keys "$preview" Tab space
e2e_wait_hidden "$preview" '.' || e2e_fail "the preview stayed open after Import"
e2e_shot site_imported

if command -v soffice >/dev/null; then
    # The workbook edited in Calc: saved as CSV, one year mended and a row added, and
    # made a workbook again.
    profile=$(mktemp -d)
    (cd "$e2e_work" && timeout 120 soffice -env:UserInstallation=file://"$profile" --headless \
        --convert-to csv:"Text - txt - csv (StarCalc)":44,34,76 movies.xlsx >/dev/null 2>&1) ||
        e2e_fail "Calc could not read movies.xlsx"
    sed -i 's/^1,DVD,Alien,1979,/1,DVD,Alien,1980,/' "$e2e_work/movies.csv"
    printf ',DVD,Thief,1981,,,,\r\n' >>"$e2e_work/movies.csv"
    mv "$e2e_work/movies.csv" "$e2e_work/edited.csv"
    (cd "$e2e_work" && timeout 120 soffice -env:UserInstallation=file://"$profile" --headless \
        --infilter=CSV:44,34,76 --convert-to xlsx edited.csv >/dev/null 2>&1) ||
        e2e_fail "Calc could not write edited.xlsx"
    rm -rf "$profile"
    dialog=$(e2e_keys_until '^Import Spreadsheet$' alt+f Up Up Up Up Right Down Return)
    e2e_file_dialog "$dialog" "$e2e_work/edited.xlsx" update_dialog
    preview=$(e2e_wait_window '^Import Spreadsheet - edited\.xlsx$') || e2e_fail "no update preview"
    e2e_shot update_preview
    e2e_keys "$preview" Tab space
    e2e_wait_hidden "$preview" '.' || e2e_fail "the update preview stayed open after Import"
    dialog=$(e2e_keys_until '^Save as$' alt+f Down Down Down Down Return)
    e2e_file_dialog "$dialog" "$e2e_work/updated.kvr" save_dialog
    e2e_wait_file "$e2e_work/updated.kvr"
    grep -q '^ 1 *, *Alien *, *1980 ' "$e2e_work/updated.kvr" || e2e_fail "Alien's year was not updated"
    grep -q 'Thief' "$e2e_work/updated.kvr" || e2e_fail "Thief was not added"
    grep -q 'Ronin' "$e2e_work/updated.kvr" || e2e_fail "a movie missing from the file was removed"
fi
e2e_shot done
