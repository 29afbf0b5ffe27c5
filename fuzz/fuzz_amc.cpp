// libFuzzer target for Ant Movie Catalog's collections (the binary .amc and the XML): any
// bytes give the header and movie rows of the same columns in file order, or one sentence
// that says why not, and never a crash or a hang.
//
// An input that starts as the program's binary header or as XML is read as the file. Any
// other input is read behind a header: its first byte chooses the version (3.1 to 4.2), so
// that the owner block, the definitions of the user's own fields and the movie records are
// fuzzed for every layout.
// Seed corpus: fuzz/seeds/fuzz_amc.

#include "catalogue_sheet_checks.h"
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kHeaders[] = {
    " AMC_3.1 Ant Movie Catalog 3.1.x   www.buypin.com  www.ant.be.tf ",
    " AMC_3.3 Ant Movie Catalog 3.3.x   www.buypin.com  www.ant.be.tf ",
    " AMC_3.5 Ant Movie Catalog 3.5.x   www.buypin.com    www.antp.be ",
    " AMC_4.0 Ant Movie Catalog 4.0.x   antp/soulsnake    www.antp.be ",
    " AMC_4.1 Ant Movie Catalog 4.1.x   antp/soulsnake    www.antp.be ",
    " AMC_4.2 Ant Movie Catalog 4.2.x   antp/soulsnake    www.antp.be ",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray file = input;
    if (!input.isEmpty() && !input.startsWith(" AMC_") && !input.startsWith('<') &&
        !input.startsWith("\xEF\xBB\xBF")) {
        const std::size_t version = static_cast<std::uint8_t>(input[0]) % std::size(kHeaders);
        file = QByteArray(kHeaders[version]) + input.sliced(1);
    }
    Catalogue::isAntMovieCatalog(
        QByteArrayView(file).first(std::min<qsizetype>(file.size(), 64 * 1024)));
    const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(file);
    fuzzing::checkCatalogueSheet(sheet, "Ant Movie Catalog");
    return 0;
}
