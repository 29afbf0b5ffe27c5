/*
 * Holds the movie collection as seven parallel columns indexed by slot and provides the operations
 * that act on whole rows: reading and writing a slot as a Movie, clearing, swapping, copying and
 * moving rows, reordering by a permutation, and counting movies per format code. Each row
 * operation goes through all seven columns, so slot i of every column keeps describing the same
 * movie.
 */
#include "model/movie_table.h"

#include "model/medium.h"

#include <utility>

// Every column is sized once to kSlots, 10001 entries with slot 0 included; the numeric columns
// start at 0.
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

// The texts are moved out of movie rather than copied; copyRow reaches this overload through the
// temporary that movie(from) returns.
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

// Row from is read into a temporary first, so from and to may be the same row.
void MovieTable::copyRow(int from, int to) {
    setMovie(to, movie(from));
}

void MovieTable::moveRow(int from, int to) {
    MovieName[to] = std::move(MovieName[from]);
    MovieYear[to] = MovieYear[from];
    MovieFormat[to] = MovieFormat[from];
    MovieRegion[to] = std::move(MovieRegion[from]);
    MovieRating[to] = std::move(MovieRating[from]);
    MovieComment[to] = std::move(MovieComment[from]);
    MovieGenre[to] = std::move(MovieGenre[from]);
}

namespace {

// Entries move into scratch in their new order and then back, so no value is copied. Example:
// origin {0, 3, 1, 2} leaves slots 1, 2 and 3 holding what stood in slots 3, 1 and 2. Slot 0 is
// never touched.
template <typename T>
void permute(std::vector<T>& column, const std::vector<int>& origin, std::vector<T>& scratch) {
    const std::size_t n = origin.size() - 1;
    scratch.resize(n + 1);
    for (std::size_t p = 1; p <= n; ++p) {
        scratch[p] = std::move(column[static_cast<std::size_t>(origin[p])]);
    }
    for (std::size_t p = 1; p <= n; ++p) {
        column[p] = std::move(scratch[p]);
    }
}

}  // namespace

// Fewer than two entries means there are no movie slots to move. One scratch vector per element
// type is reused across all the columns of that type.
void MovieTable::reorder(const std::vector<int>& origin) {
    if (origin.size() < 2) {
        return;
    }
    std::vector<QString> texts;
    std::vector<qint16> numbers;
    permute(MovieName, origin, texts);
    permute(MovieYear, origin, numbers);
    permute(MovieFormat, origin, numbers);
    permute(MovieRegion, origin, texts);
    permute(MovieRating, origin, texts);
    permute(MovieComment, origin, texts);
    permute(MovieGenre, origin, texts);
}

// Codes outside 1 to 8 are not counted. FormatCount is indexed by the code itself, so entries 0, 9
// and 10 keep their values.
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
