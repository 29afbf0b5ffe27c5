#pragma once

#include "model/display_options.h"

#include <array>

class GridData;
class MovieTable;

// The grid flags of the display options that the listing reads.
struct ListingFlags {
    bool year = true;
    bool region = true;
    bool comment = true;
};

// The listing's flags from the display options.
ListingFlags listingFlags(const OptionValues& options);

// What the nine counter labels show after a listing: FormatCount of codes 1 to 8, then
// MovieCount.
using ListingCounters = std::array<int, 9>;

// Writes rows 1 to MovieCount of the grid from the table: number, format picture, name,
// year, region, genre, rating picture and comment, with the special values shown as the
// program shows them. With the Comment column shown a stored comment "-" becomes empty in
// the table itself. Leaves the current cell at the last row, column 6.
//
// The grid must already have MovieCount + 1 rows; a row it lacks is "Subscript out of
// range", thrown after the rows before it were written, and the counters are then not
// returned.
ListingCounters listMovies(MovieTable& table, GridData& grid, const ListingFlags& flags);
