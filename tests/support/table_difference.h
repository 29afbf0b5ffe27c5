#pragma once

#include "model/movie_table.h"

#include <QString>

// The first difference between two tables in slots 0 to `upTo` of every column, the
// counters, the flag and the sort cursors, told in words; empty when there is none.
inline QString tableDifference(const MovieTable& a, const MovieTable& b, int upTo) {
    if (a.MovieCount != b.MovieCount || a.FormatCount != b.FormatCount ||
        a.DataChanged != b.DataChanged) {
        return QStringLiteral("MovieCount %1 against %2, or FormatCount or DataChanged")
            .arg(a.MovieCount)
            .arg(b.MovieCount);
    }
    if (a.SortPos != b.SortPos || a.SortPick != b.SortPick) {
        return QStringLiteral("SortPos %1 against %2, SortPick %3 against %4")
            .arg(a.SortPos)
            .arg(b.SortPos)
            .arg(a.SortPick)
            .arg(b.SortPick);
    }
    for (int i = 0; i <= upTo; ++i) {
        if (a.movie(i) != b.movie(i)) {
            return QStringLiteral("slot %1: \"%2\" %3 (code %4) against \"%5\" %6 (code %7)")
                .arg(i)
                .arg(a.MovieName[i], a.MovieComment[i])
                .arg(a.MovieFormat[i])
                .arg(b.MovieName[i], b.MovieComment[i])
                .arg(b.MovieFormat[i]);
        }
    }
    return {};
}
