// libFuzzer target for the Delicious Library reader, held to the checks of
// fuzz_datacrow.cpp. Input that does not start as XML is, after a first byte "P", the keys
// and values of one item of a property list; after any other, the attributes of one movie
// of a library of version 1, with an RTF description.
// Seed corpus: fuzz/seeds/fuzz_delicious.

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

#include <QByteArray>
#include <QString>

namespace {

QByteArray fuzzDocument(char kind, QByteArrayView content) {
    if (kind == 'P') {
        return "<plist><array><dict><key>type</key><string>Movie</string>" + content.toByteArray() +
               "</dict></array></plist>";
    }
    return "<library version=\"1\"><items><movie " + content.toByteArray() +
           "><description>{\\rtf1 {\\fonttbl x;}a\\par b\\'e9\\u8217?}</description></movie>"
           "</items></library>";
}

}  // namespace

#define CATALOGUE_FUZZ_IS Catalogue::isDeliciousLibrary
#define CATALOGUE_FUZZ_READER Catalogue::readDeliciousLibrary
#include "fuzz_datacrow.cpp"
