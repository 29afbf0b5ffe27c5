// libFuzzer target for the recovery copy reader: any bytes as the copy a killed program
// left behind.
//
// Checks, beyond "no crash": a copy that is read holds at most 10000 movies and a valid
// time; it restores into a table that counts exactly its movies and leaves the unsaved mark
// alone; and what it writes reads back as the same copy and writes the same bytes again.
#include "database/recovery_copy.h"
#include "model/movie_table.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<RecoveryCopy> copy = readRecovery(bytes);
    if (!copy) {
        return 0;
    }
    if (copy->movies.size() > MovieTable::kCapacity || !copy->saved.isValid()) {
        std::abort();
    }
    static MovieTable table;
    restoreRecovery(table, *copy);
    int counted = 0;
    for (const qint16 n : table.FormatCount) {
        counted += n;
    }
    // The unsaved mark is the collection's to set: restoring leaves it alone.
    if (table.MovieCount != static_cast<int>(copy->movies.size()) || table.DataChanged != 0 ||
        counted > table.MovieCount) {
        std::abort();
    }
    // Texts JSON cannot carry (a lone surrogate, say) are mended by the first write; from
    // there on the copy is a fixed point.
    const QByteArray image = recoveryImage(*copy);
    const std::optional<RecoveryCopy> again = readRecovery(image);
    if (!again || again->movies.size() != copy->movies.size()) {
        std::abort();
    }
    const QByteArray second = recoveryImage(*again);
    const std::optional<RecoveryCopy> third = readRecovery(second);
    if (!third || third->movies != again->movies || recoveryImage(*third) != second) {
        std::abort();
    }
    return 0;
}
