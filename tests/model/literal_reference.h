#pragma once

// The program's own procedures, step for step, as the references the fast code is held
// to: the two-pass selection sort and RemoveAll (mark with the code 10, then compact by
// copying every later row down).

#include "model/movie_table.h"
#include "model/sorting.h"

namespace literal {

// Row a's key comes strictly before row b's key in the sort's order.
inline bool keyBefore(const MovieTable& t, SortKey k, int a, int b) {
    switch (k) {
        case SortKey::Name:
            return t.MovieName[a] < t.MovieName[b];
        case SortKey::Format:
            return t.MovieFormat[a] < t.MovieFormat[b];
        case SortKey::Year:
            return t.MovieYear[a] > t.MovieYear[b];
        case SortKey::Region:
            return t.MovieRegion[a] < t.MovieRegion[b];
        case SortKey::Rating:
            return t.MovieRating[a] > t.MovieRating[b];
        case SortKey::Genre:
            return t.MovieGenre[a] < t.MovieGenre[b];
    }
    return false;
}

inline bool keyEqual(const MovieTable& t, SortKey k, int a, int b) {
    switch (k) {
        case SortKey::Name:
            return t.MovieName[a] == t.MovieName[b];
        case SortKey::Format:
            return t.MovieFormat[a] == t.MovieFormat[b];
        case SortKey::Year:
            return t.MovieYear[a] == t.MovieYear[b];
        case SortKey::Region:
            return t.MovieRegion[a] == t.MovieRegion[b];
        case SortKey::Rating:
            return t.MovieRating[a] == t.MovieRating[b];
        case SortKey::Genre:
            return t.MovieGenre[a] == t.MovieGenre[b];
    }
    return false;
}

// The first pass for all six keys, the second for all but name.
inline void selectionSort(MovieTable& t, SortKey k) {
    for (t.SortPos = 1; t.SortPos <= t.MovieCount; ++t.SortPos) {
        t.SortPick = t.SortPos;
        for (int a = t.SortPos + 1; a <= t.MovieCount; ++a) {
            if (keyBefore(t, k, a, t.SortPick)) {
                t.SortPick = static_cast<qint16>(a);
            }
        }
        SortSwappaus(t);
    }
    if (k == SortKey::Name) {
        return;
    }
    for (t.SortPos = 1; t.SortPos <= t.MovieCount; ++t.SortPos) {
        t.SortPick = t.SortPos;
        for (int b = t.SortPos + 1; b <= t.MovieCount; ++b) {
            if (keyEqual(t, k, b, t.SortPick) && t.MovieName[b] < t.MovieName[t.SortPick]) {
                t.SortPick = static_cast<qint16>(b);
            }
        }
        SortSwappaus(t);
    }
}

// RemoveAll: mark, compact, leave the top slots as they fall.
inline void removeAll(MovieTable& t, qint16 removeFormat) {
    for (int i = 1; i <= t.MovieCount; ++i) {
        if (t.MovieFormat[i] == removeFormat) {
            --t.FormatCount[static_cast<std::size_t>(removeFormat)];
            t.clearSlot(i);
            t.MovieFormat[i] = 10;
        }
    }
    int count = t.MovieCount;
    int k = 0;
    while (k < count) {
        if (t.MovieFormat[k + 1] != 10) {
            ++k;
        } else {
            for (int j = k + 1; j <= count - 1; ++j) {
                t.copyRow(j + 1, j);
            }
            --count;
        }
    }
    t.MovieCount = static_cast<qint16>(count);
}

}  // namespace literal
