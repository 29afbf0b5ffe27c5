/*
 * Fills every slot up to MovieTable::kCapacity with values taken from the slot number alone,
 * except that the title also carries `variant`; one variant therefore always gives one table.
 */
#pragma once

#include "model/movie_table.h"

// A 10000-movie collection; `variant` changes every title, so two variants differ in every
// record.
inline void fillCollection(MovieTable& t, int variant) {
    static const char* ratings[] = {"-", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
    for (int i = 1; i <= MovieTable::kCapacity; ++i) {
        t.MovieName[i] =
            QStringLiteral("Variant %1 movie %2, with a longer title").arg(variant).arg(i);
        // i % 90 gives years 1930 to 2019.
        t.MovieYear[i] = static_cast<qint16>(1930 + i % 90);
        t.MovieFormat[i] = static_cast<qint16>(1 + i % 8);
        t.MovieRegion[i] = QStringLiteral("R%1").arg(i % 6);
        t.MovieRating[i] = QLatin1String(ratings[i % 10]);
        t.MovieComment[i] = QStringLiteral("comment %1").arg(i);
        t.MovieGenre[i] = QStringLiteral("Drama");
    }
    t.MovieCount = MovieTable::kCapacity;
    t.recountFormats();
}
