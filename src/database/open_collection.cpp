/*
 * Replaces the table's collection with one read from a file, keeping at most kCapacity movies.
 */
#include "database/open_collection.h"

#include "model/medium.h"
#include "model/movie_table.h"

#include <algorithm>

void replaceTable(MovieTable& table, OpenedCollection&& opened) {
    const int count =
        static_cast<int>(std::min<std::size_t>(opened.movies.size(), MovieTable::kCapacity));
    for (const Medium& m : kMedia) {
        const auto code = static_cast<std::size_t>(m.code);
        table.FormatCount[code] = opened.FormatCount[code];
    }
    // This runs while MovieCount still holds the old count, so slots count+1 to the old end get
    // cleared; MovieCount is set only afterwards.
    for (int i = count + 1; i <= table.MovieCount; ++i) {
        table.clearSlot(i);
    }
    for (int i = 1; i <= count; ++i) {
        table.setMovie(i, std::move(opened.movies[static_cast<std::size_t>(i - 1)]));
    }
    table.MovieCount = static_cast<qint16>(count);
}
