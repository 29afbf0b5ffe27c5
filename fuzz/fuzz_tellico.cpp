// libFuzzer target for the Tellico reader: any bytes, as the zip archive (when they start
// as one) or as the bare XML, give the movies in file order with every column, or a
// refusal of one sentence, and never a crash or a hang. The recognition looks at the same
// bytes.
// Seed corpus: fuzz/seeds/fuzz_tellico (the test fixtures: every syntax, zip and bare).

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    (void)Catalogue::isTellico(input.first(std::min<qsizetype>(input.size(), 64 * 1024)));
    const MovieImport::Sheet sheet = Catalogue::readTellico(input);
    if (!sheet.byMovie) {
        std::abort();
    }
    if (!sheet.error.isEmpty()) {
        // A refusal: one sentence of the program's, and nothing else.
        if (!sheet.rows.isEmpty() || !sheet.notes.isEmpty() || sheet.error.contains(u'\n') ||
            !sheet.error.startsWith(QLatin1String("This Tellico file ")) ||
            !sheet.error.endsWith(u'.')) {
            std::abort();
        }
        return 0;
    }
    if (sheet.rows.isEmpty() || sheet.rows.first().fields != Catalogue::headers()) {
        std::abort();
    }
    int place = 0;
    for (const Csv::Record& row : sheet.rows.mid(1)) {
        if (row.line != ++place || row.fields.size() != Catalogue::kColumnCount ||
            !row.fault.isEmpty()) {
            std::abort();
        }
    }
    for (const MovieImport::Note& note : sheet.notes) {
        if (note.text.isEmpty() || note.text.contains(u'\n')) {
            std::abort();
        }
        for (int line : note.lines) {
            if (line < 1 || line > place) {
                std::abort();
            }
        }
    }
    return 0;
}
