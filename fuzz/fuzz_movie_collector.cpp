// libFuzzer target for the Movie Collector reader, held to the checks of fuzz_datacrow.cpp.
// Input that does not start as XML (after its first byte) is the elements of one movie,
// followed by a second movie whose rating puts the file on one scale or the other.
// Seed corpus: fuzz/seeds/fuzz_movie_collector.

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

#include <QByteArray>
#include <QString>

namespace {

QByteArray fuzzDocument(char kind, QByteArrayView content) {
    return "<movieinfo><movielist><movie>" + content.toByteArray() + "</movie><movie><myrating>" +
           QByteArray(1, kind) + "</myrating></movie></movielist></movieinfo>";
}

}  // namespace

#define CATALOGUE_FUZZ_IS Catalogue::isMovieCollector
#define CATALOGUE_FUZZ_READER Catalogue::readMovieCollector
#include "fuzz_datacrow.cpp"
