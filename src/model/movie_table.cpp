#include "model/movie_table.h"

#include "model/medium.h"

#include <utility>

MovieTable::MovieTable()
    : MovieName(kSlots),
      MovieYear(kSlots, 0),
      MovieFormat(kSlots, 0),
      MovieRegion(kSlots),
      MovieRating(kSlots),
      MovieComment(kSlots),
      MovieGenre(kSlots) {}

Movie MovieTable::movie(int i) const {
    return {MovieName[i],   MovieYear[i],    MovieFormat[i], MovieRegion[i],
            MovieRating[i], MovieComment[i], MovieGenre[i]};
}

void MovieTable::setMovie(int i, const Movie& movie) {
    MovieName[i] = movie.name;
    MovieYear[i] = movie.year;
    MovieFormat[i] = movie.format;
    MovieRegion[i] = movie.region;
    MovieRating[i] = movie.rating;
    MovieComment[i] = movie.comment;
    MovieGenre[i] = movie.genre;
}

void MovieTable::setMovie(int i, Movie&& movie) {
    MovieName[i] = std::move(movie.name);
    MovieYear[i] = movie.year;
    MovieFormat[i] = movie.format;
    MovieRegion[i] = std::move(movie.region);
    MovieRating[i] = std::move(movie.rating);
    MovieComment[i] = std::move(movie.comment);
    MovieGenre[i] = std::move(movie.genre);
}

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
    setMovie(to, movie(from));
}

void MovieTable::recountFormats() {
    clearFormatCounts();
    for (int i = 1; i <= MovieCount; ++i) {
        const int code = MovieFormat[i];
        if (isFormatCode(code)) {
            ++FormatCount[static_cast<std::size_t>(code)];
        }
    }
}

void MovieTable::clearFormatCounts() {
    for (const Medium& m : kMedia) {
        FormatCount[static_cast<std::size_t>(m.code)] = 0;
    }
}
