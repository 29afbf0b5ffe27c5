// libFuzzer target for GCstar's collections (.gcs XML and the older .gcf text): any bytes
// give the header and whole rows of the movies in file order, or one sentence that says
// why not, and never a crash or a hang.
//
// An input that starts with "GCfilms" is read as the text; any other as the XML.
// Seed corpus: fuzz/seeds/fuzz_gcstar.

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Catalogue::isGcstar(input.first(std::min<qsizetype>(input.size(), 64 * 1024)));
    const MovieImport::Sheet sheet = Catalogue::readGcstar(input);
    check(sheet.byMovie);
    if (!sheet.error.isEmpty()) {
        check(sheet.rows.isEmpty() && sheet.notes.isEmpty());
        check(sheet.error.startsWith(QLatin1String("This GCstar file ")) &&
              sheet.error.endsWith(QLatin1Char('.')) && !sheet.error.contains(QLatin1Char('\n')));
        return 0;
    }
    check(!sheet.rows.isEmpty() && sheet.rows.first().fields == Catalogue::headers());
    check(sheet.rows.size() <= MovieImport::kMaxRows);
    int last = 0;
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        const Csv::Record& row = sheet.rows[i];
        check(row.fields.size() == Catalogue::kColumnCount && row.line > last &&
              row.fault.isEmpty());
        last = row.line;
    }
    for (const MovieImport::Note& note : sheet.notes) {
        check(!note.text.isEmpty() && note.byMovie);
        int before = 0;
        for (int place : note.lines) {
            check(place > before && place <= last);
            before = place;
        }
    }
    return 0;
}
