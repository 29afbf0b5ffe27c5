#!/usr/bin/env bash
# Coming over from another catalogue program, as a user does it: a GCstar collection named
# .xml given on the command line, a Tellico archive handed to the running copy, and an Ant
# Movie Catalog file, Data Crow, Griffith, Movie Collector and Delicious Library exports
# through File > Import > From Another Catalogue...; each preview's Import adds its movies.
# A collection of books handed over is refused with a message and changes nothing. Saved,
# the collection holds a movie of every file.
# usage: catalogues.sh <reelkeep binary> <folder for screenshots>
set -euo pipefail
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_enter_display "$@"

printf '1,1,1,1,1,1,0,1,1,1,1,0,128,64\r\n' >"$e2e_work/Options.INI"
data="$e2e_data/catalogues"

# Imports what the preview of this title shows: the movies table has the focus, Import is
# next.
import_in_preview() {
    local title=$1 shot=$2 preview
    preview=$(e2e_wait_window "$title") || e2e_fail "no preview $title"
    e2e_shot "$shot"
    e2e_keys "$preview" Tab space
    e2e_wait_hidden "$preview" '.' || e2e_fail "the preview $title stayed open after Import"
}

# A later copy, started in the work folder beside the running one, hands its file over.
hand_over() {
    (cd "$e2e_work" && XDG_RUNTIME_DIR="$e2e_runtime" timeout "$E2E_WAIT" "$e2e_binary" "$1") ||
        e2e_fail "the copy given $1 did not hand it over"
}

# 1. The command line: the kind comes from the content, not the name.
# The preview comes up over the window before anything else can be done.
e2e_launch "$data/gcstar/named.xml"
import_in_preview '^Import from GCstar - named\.xml$' gcstar
e2e_attach_main

# 2. A second copy hands a Tellico archive over.
hand_over "$data/tellico/movies-v11.tc"
import_in_preview '^Import from Tellico - movies-v11\.tc$' tellico

# 3. The menu: File > Import > From Another Catalogue..., the third item of Import.
for pair in "amc/amc_4.2.amc=Ant Movie Catalog" "datacrow/movies5.xml=Data Crow" \
    "griffith/export.xml=Griffith" "movie_collector/movies.xml=Movie Collector" \
    "delicious/library2.xml=Delicious Library"; do
    file=${pair%%=*}
    program=${pair#*=}
    dialog=$(e2e_keys_until '^Import from Another Catalogue$' alt+f Up Up Up Up Right Down Down Return)
    e2e_file_dialog "$dialog" "$data/$file" "${file%%/*}_dialog"
    name=$(basename "$file")
    import_in_preview "^Import from $program - ${name//./\\.}\$" "${file%%/*}"
done

# 4. A collection of books is refused, named, before any preview.
hand_over "$data/gcstar/books.gcs"
box=$(e2e_wait_window '^Reelkeep$') || e2e_fail "no message for the collection of books"
e2e_shot refused_books
e2e_answer "$box" Return
e2e_still_running "after refusing the collection of books"

# 5. Saved, the collection holds a movie of every file.
dialog=$(e2e_keys_until '^Save as$' alt+f s)
e2e_file_dialog "$dialog" "$e2e_work/imported.kvr" save_dialog
# A title the format cannot hold is asked about first.
if box=$(E2E_WAIT=3 e2e_wait_window '^Save as$'); then
    e2e_shot save_question
    e2e_answer "$box" alt+y
fi
e2e_wait_file "$e2e_work/imported.kvr"
for title in 'Stalker' 'Kate & Leopold' 'Rear Window' 'Solaris' "$(printf 'Am\xe9lie')" \
    'Late Spring' 'Groundhog Day'; do
    grep -aqF "$title" "$e2e_work/imported.kvr" || e2e_fail "$title is not in the saved collection"
done
grep -aq 'The Name of the Rose' "$e2e_work/imported.kvr" && e2e_fail "a book came in"
e2e_shot done
