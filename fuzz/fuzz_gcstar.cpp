// libFuzzer target for GCstar's collections (.gcs XML and the older .gcf text): any bytes
// give the header and whole rows of the movies in file order, or one sentence that says
// why not, and never a crash or a hang.
//
// An input that starts with "GCfilms" is read as the text; any other as the XML.
// Seed corpus: fuzz/seeds/fuzz_gcstar.

#include "catalogue_sheet_checks.h"
#include "exchange/catalogue_readers.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Catalogue::isGcstar(input.first(std::min<qsizetype>(input.size(), 64 * 1024)));
    const MovieImport::Sheet sheet = Catalogue::readGcstar(input);
    fuzzing::checkCatalogueSheet(sheet, "GCstar");
    return 0;
}
