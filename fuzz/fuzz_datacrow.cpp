// libFuzzer target for the Data Crow reader, and the checks that every reader of a
// catalogue's XML export is held to: the targets of Griffith, Movie Collector and Delicious
// Library include this file after naming their own reader and their own document around an
// item (CATALOGUE_FUZZ_READER, fuzzDocument).
//
// Any bytes give the sheet of a catalogue or one sentence that refuses the file, never a
// crash or a hang: every row holds all the columns, the movies' places increase, a rating
// is a number of stars, each note says its text once with places the file has. Input that
// starts with "<" or a byte order mark is read as the file; any other gives its first byte
// to the target's fuzzDocument, which puts the rest into a document as an item's content, so
// that changes work on a movie's values rather than on the document around them.
// Seed corpus: fuzz/seeds/fuzz_datacrow.

#include "catalogue_sheet_checks.h"
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/import_sheet.h"
#include "exchange/movie_import.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifndef CATALOGUE_FUZZ_READER
#define CATALOGUE_FUZZ_IS Catalogue::isDataCrow
#define CATALOGUE_FUZZ_READER Catalogue::readDataCrow

namespace {

// "5..." a movie of version 5 in its module's list; anything else one under the root.
QByteArray fuzzDocument(char kind, QByteArrayView content) {
    if (kind == '5') {
        return "<data-crow-objects><movie-items><movie>" + content.toByteArray() +
               "</movie></movie-items></data-crow-objects>";
    }
    return "<data-crow-objects><movie>" + content.toByteArray() + "</movie></data-crow-objects>";
}

}  // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray file =
        input.isEmpty() || input.startsWith('<') || input.startsWith("\xEF\xBB\xBF")
            ? input
            : fuzzDocument(input[0], QByteArrayView(input).sliced(1));
    CATALOGUE_FUZZ_IS(QByteArrayView(file).first(std::min<qsizetype>(file.size(), 65536)));
    fuzzing::checkCatalogueSheet(CATALOGUE_FUZZ_READER(file));
    return 0;
}
