#pragma once

#include "model/movie.h"

#include <QString>
#include <array>
#include <vector>

// The whole open collection. Seven parallel columns of slots 0 to 10000; slot i of all
// seven is movie i, slots 1 to MovieCount are in use in display order, slot 0 holds no
// movie. The columns are allocated once at full size and never resized.
class MovieTable {
public:
    static constexpr int kCapacity = 10000;
    static constexpr int kSlots = kCapacity + 1;
    static constexpr int kRemovalMark = 10;

    MovieTable();

    // Declaration order: the order in which row-wide operations go through the columns.
    std::vector<QString> MovieName;
    std::vector<qint16> MovieYear;
    std::vector<qint16> MovieFormat;
    std::vector<QString> MovieRegion;
    std::vector<QString> MovieRating;
    std::vector<QString> MovieComment;
    std::vector<QString> MovieGenre;

    qint16 MovieCount = 0;
    std::array<qint16, 11> FormatCount{};
    qint16 DataChanged = 0;
    qint16 SortPos = 0;
    qint16 SortPick = 0;
    qint16 WidthExtra = 0;
    qint16 NameColBase = 0;

    // The seven columns of slot i as one value, and back.
    Movie movie(int i) const;
    void setMovie(int i, const Movie& movie);
    void setMovie(int i, Movie&& movie);

    // Empty strings and zeros in every column of slot i.
    void clearSlot(int i);
    // Exchanges every column of rows a and b.
    void swapRows(int a, int b);
    // Row `to` takes all seven columns of row `from`.
    void copyRow(int from, int to);
    // Row `to` takes all seven columns of row `from`, which is left empty.
    void moveRow(int from, int to);
    // Row p becomes the row that stood in slot origin[p], for p from 1 to origin.size() - 1;
    // origin is a permutation of those slots.
    void reorder(const std::vector<int>& origin);
    // The FormatCount slots of codes 1 to 8 recomputed from movies 1 to MovieCount.
    void recountFormats();
    // The FormatCount slots of codes 1 to 8 set to 0; the others keep their values.
    void clearFormatCounts();
};
