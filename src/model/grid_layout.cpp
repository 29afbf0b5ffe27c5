/*
 * Applies the designed column widths and the movie-row layout to GridData, and stores the Name
 * column's base width in MovieTable.
 */
#include "model/grid_layout.h"

#include "model/grid_data.h"
#include "model/movie_table.h"

#include <algorithm>

qint16 widthExtraFor(int scaleWidth) {
    // A client 10930 twips wide gives 1000; the difference is clamped to the 16-bit range.
    return static_cast<qint16>(std::clamp(scaleWidth - kDesignedClientWidth, -32768, 32767));
}

void applyColumnWidths(GridData& grid, MovieTable& table, const OptionValues& flags,
                       int nameExtra) {
    int base = kNameColumnBase;
    // Every column starts from its default, so a column that is shown again gets its width back.
    for (int col = 0; col < GridData::kCols; ++col) {
        grid.setColWidth(col, kDefaultColumnWidths[static_cast<std::size_t>(col)]);
    }
    for (const GridFlagColumn& flag : kGridFlagColumns) {
        if (flags[static_cast<std::size_t>(flag.option)] == 0) {
            grid.setColWidth(flag.column, 0);
            // With Year and Comment hidden, the base is 3330 + 400 + 1440 = 5170.
            base += kDefaultColumnWidths[static_cast<std::size_t>(flag.column)];
        }
    }
    table.NameColBase = static_cast<qint16>(base);
    grid.setColWidth(kColName, std::max(0, base + nameExtra));
}

void formatMovieRow(GridData& grid, int row) {
    for (int col :
         {kColNumber, kColName, kColYear, kColRegion, kColGenre, kColRating, kColComment}) {
        grid.setAlignmentAt(row, col, 0);
    }
    grid.setRowHeight(row, kGridRowHeight);
}

void fitMovieRows(GridData& grid, int count) {
    const int rows = grid.Rows();
    const int row = grid.Row();
    const int col = grid.Col();
    const GridBatch batch(grid);
    grid.setRows(count + 1);
    // Only rows from the old row count up are new. Going from 5 rows to 8 movies formats rows 5 to
    // 8, and shrinking formats none.
    for (int r = rows; r <= count; ++r) {
        formatMovieRow(grid, r);
    }
    grid.setRow(std::min(row, grid.Rows() - 1));
    grid.setCol(col);
}

void formatOpenedRows(GridData& grid, int count) {
    const GridBatch batch(grid);
    // Dropping to the header row first makes every movie row come back with fresh cells.
    grid.setRows(1);
    grid.setRows(count + 1);
    for (int row = 1; row <= count; ++row) {
        formatMovieRow(grid, row);
    }
    if (count > 0) {
        grid.setRow(count);
        grid.setCol(kColComment);
    }
}
