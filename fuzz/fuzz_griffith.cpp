// libFuzzer target for the Griffith reader, held to the checks of fuzz_datacrow.cpp. Input
// that does not start as XML (after its first byte) is the columns of one movie.
// Seed corpus: fuzz/seeds/fuzz_griffith.

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

#include <QByteArray>
#include <QString>

namespace {

QByteArray fuzzDocument(char, QByteArrayView content) {
    return "<root><movie>" + content.toByteArray() + "</movie></root>";
}

}  // namespace

#define CATALOGUE_FUZZ_IS Catalogue::isGriffith
#define CATALOGUE_FUZZ_READER Catalogue::readGriffith
#include "fuzz_datacrow.cpp"
