// libFuzzer target for the database file reader: any bytes must either read as a whole
// collection that keeps the table's bounds, or fail with one of the reader's own errors;
// read from a device in pieces, they must give the same either way.
// Seed corpus: tests/data/db_*.kvr.

#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"
#include "trickle_device.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The error number of a read, or 0; the collection read goes to `out`.
template <typename Read>
int readInto(OpenedCollection& out, Read read) {
    try {
        out = read();
        return 0;
    } catch (const RuntimeError& e) {
        return e.number();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    OpenedCollection opened;
    const int error = readInto(opened, [&] { return readDatabase(bytes); });
    TrickleDevice device(bytes.toByteArray(), static_cast<qint64>(size % 13 + 1));
    OpenedCollection streamed;
    if (readInto(streamed, [&] { return readDatabase(device); }) != error ||
        (error == 0 && (streamed.valid != opened.valid || streamed.movies != opened.movies ||
                        streamed.FormatCount != opened.FormatCount))) {
        std::abort();  // the pieces a file comes in changed what it reads as
    }
    if (error != 0) {
        switch (error) {
            case kErrOverflow:
            case kErrSubscriptOutOfRange:
            case kErrTypeMismatch:
            case kErrInputPastEnd:
                return 0;
            default:
                std::abort();  // the reader only ever fails with its own four errors
        }
    }
    if (!opened.valid) {
        if (!opened.movies.empty()) {
            std::abort();
        }
        return 0;
    }
    if (opened.movies.size() > static_cast<std::size_t>(MovieTable::kCapacity)) {
        std::abort();
    }
    // What was read goes into a table and is written again; what that writes reads back.
    static MovieTable table;
    replaceTable(table, std::move(opened));
    const QByteArray again = databaseImage(table).bytes;
    const OpenedCollection reread = readDatabase(QByteArrayView(again));
    if (!reread.valid || reread.movies.size() != static_cast<std::size_t>(table.MovieCount)) {
        std::abort();
    }
    return 0;
}
