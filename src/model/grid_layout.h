#pragma once

#include "model/display_options.h"
#include "model/grid_columns.h"

#include <array>

class GridData;
class MovieTable;

// The grid's designed measures, in twips, and the rules that lay its columns and movie
// rows out: shared by start-up, the window's resizing, Open, Add and "Save Options".

inline constexpr int kGridRowHeight = 240;
inline constexpr int kDesignedClientWidth = 9930;
// The Name column's base width with every optional column shown.
inline constexpr int kNameColumnBase = 3330;
// Default widths of the columns in their order; the Name column's is NameColBase + WidthExtra.
inline constexpr std::array<int, 8> kDefaultColumnWidths = {400, 640, 0, 400, 520, 900, 700, 1440};

// The six grid flags of the display options and the column each one hides.
struct GridFlagColumn {
    int option;
    int column;
};
inline constexpr std::array<GridFlagColumn, 6> kGridFlagColumns = {{
    {kOptGridFormat, kColFormat},
    {kOptGridYear, kColYear},
    {kOptGridRegion, kColRegion},
    {kOptGridGenre, kColGenre},
    {kOptGridRating, kColRating},
    {kOptGridComment, kColComment},
}};

// The width difference kept as a 16-bit value; a window more than 32767 twips wider than
// designed keeps the largest difference the value can hold instead of failing.
qint16 widthExtraFor(int scaleWidth);

// Column widths from the grid flags (a flag that is not 0 shows its column): NameColBase
// becomes 3330 plus the default widths of the hidden columns, a hidden column gets width
// 0, the others their default, and the Name column NameColBase + nameExtra (never below 0).
void applyColumnWidths(GridData& grid, MovieTable& table, const OptionValues& flags, int nameExtra);

// A movie row laid out as every row the program adds: alignment 0 (left, top) in columns 0
// and 2 to 7, a height of 240 twips. The row must exist.
void formatMovieRow(GridData& grid, int row);

// Lays the grid out for `count` opened movies the way Open does before the listing: the
// header row alone, then rows 1 to count anew, with cell alignment 0 (left, top) in
// columns 0 and 2 to 7 and a height of 240 twips. Leaves the grid with count + 1 rows
// and announces the change once.
void formatOpenedRows(GridData& grid, int count);

// The grid's rows fitted to `count` movies after an undo, a redo or an import: rows that
// come back are laid out as Add lays out a new one, the current cell stays where it can.
// A failure of the grid throws RuntimeError.
void fitMovieRows(GridData& grid, int count);
