#include "database/open_collection.h"

#include "model/movie_table.h"

#include <algorithm>

void replaceTable(MovieTable& table, OpenedCollection&& opened) {
    const int count =
        static_cast<int>(std::min<std::size_t>(opened.movies.size(), MovieTable::kCapacity));
    for (int code = 1; code <= 8; ++code) {
        table.FormatCount[static_cast<std::size_t>(code)] =
            opened.FormatCount[static_cast<std::size_t>(code)];
    }
    for (int i = count + 1; i <= table.MovieCount; ++i) {
        table.clearSlot(i);
    }
    for (int i = 1; i <= count; ++i) {
        OpenedMovie& m = opened.movies[static_cast<std::size_t>(i - 1)];
        table.MovieName[i] = std::move(m.MovieName);
        table.MovieYear[i] = m.MovieYear;
        table.MovieFormat[i] = m.MovieFormat;
        table.MovieRegion[i] = std::move(m.MovieRegion);
        table.MovieRating[i] = std::move(m.MovieRating);
        table.MovieComment[i] = std::move(m.MovieComment);
        table.MovieGenre[i] = std::move(m.MovieGenre);
    }
    table.MovieCount = static_cast<qint16>(count);
}
