// libFuzzer target for the Tellico reader, held to the checks of fuzz_datacrow.cpp. Input
// that starts as a zip archive ("PK") is read as the file, as is input that starts as XML;
// any other is the content of one entry: after a "1" in a collection of syntax 1 (values
// joined by "; ", booleans as empty elements), else in one of the current syntax whose
// rating goes to 10 and whose entry is lent.
// Seed corpus: fuzz/seeds/fuzz_tellico (the test fixtures, zip and bare, and entries).

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

#include <QByteArray>

namespace {

QByteArray fuzzDocument(char kind, QByteArrayView content) {
    if (kind == 'P') {
        return 'P' + content.toByteArray();
    }
    if (kind == '1') {
        return "<bookcase version=\"1\"><collection unit=\"video\"><video>" +
               content.toByteArray() + "</video></collection></bookcase>";
    }
    return "<tellico syntaxVersion=\"11\"><collection type=\"3\"><fields><field "
           "name=\"_default\"/><field name=\"rating\" type=\"14\" flags=\"2\"><prop "
           "name=\"maximum\">10</prop></field><field name=\"shelf\" title=\"Shelf\" "
           "type=\"1\" flags=\"0\"/></fields><entry id=\"1\">" +
           content.toByteArray() +
           "</entry></collection><borrowers><borrower name=\"Ann\"><loan entryRef=\"1\"/>"
           "</borrower></borrowers></tellico>";
}

}  // namespace

#define CATALOGUE_FUZZ_IS Catalogue::isTellico
#define CATALOGUE_FUZZ_READER Catalogue::readTellico
#include "fuzz_datacrow.cpp"
