#include "model/movie_table.h"

#include <utility>

MovieTable::MovieTable()
    : MovieName(kSlots),
      MovieYear(kSlots, 0),
      MovieFormat(kSlots, 0),
      MovieRegion(kSlots),
      MovieRating(kSlots),
      MovieComment(kSlots),
      MovieGenre(kSlots) {}

void MovieTable::clearSlot(int i) {
    MovieName[i].clear();
    MovieYear[i] = 0;
    MovieFormat[i] = 0;
    MovieRegion[i].clear();
    MovieRating[i].clear();
    MovieComment[i].clear();
    MovieGenre[i].clear();
}

void MovieTable::swapRows(int a, int b) {
    std::swap(MovieName[a], MovieName[b]);
    std::swap(MovieYear[a], MovieYear[b]);
    std::swap(MovieFormat[a], MovieFormat[b]);
    std::swap(MovieRegion[a], MovieRegion[b]);
    std::swap(MovieRating[a], MovieRating[b]);
    std::swap(MovieComment[a], MovieComment[b]);
    std::swap(MovieGenre[a], MovieGenre[b]);
}

void MovieTable::copyRow(int from, int to) {
    MovieName[to] = MovieName[from];
    MovieYear[to] = MovieYear[from];
    MovieFormat[to] = MovieFormat[from];
    MovieRegion[to] = MovieRegion[from];
    MovieRating[to] = MovieRating[from];
    MovieComment[to] = MovieComment[from];
    MovieGenre[to] = MovieGenre[from];
}

void MovieTable::recountFormats() {
    for (int code = 1; code <= 8; ++code) {
        FormatCount[code] = 0;
    }
    for (int i = 1; i <= MovieCount; ++i) {
        const int code = MovieFormat[i];
        if (code >= 1 && code <= 8) {
            ++FormatCount[code];
        }
    }
}
