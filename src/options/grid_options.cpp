#include "options/grid_options.h"

#include "model/grid_columns.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/movie_table.h"
#include "options/frm_options.h"
#include "options/options_file.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <array>

namespace {

// The column titles stay English in the cells, where the printed page takes them; the grid
// shows them in the user's language.
constexpr std::array<const char*, 8> kHeaders = {
    QT_TRANSLATE_NOOP("GridModel", "No."),    QT_TRANSLATE_NOOP("GridModel", "Format"),
    QT_TRANSLATE_NOOP("GridModel", "Name"),   QT_TRANSLATE_NOOP("GridModel", "Year"),
    QT_TRANSLATE_NOOP("GridModel", "Reg."),   QT_TRANSLATE_NOOP("GridModel", "Genre"),
    QT_TRANSLATE_NOOP("GridModel", "Rating"), QT_TRANSLATE_NOOP("GridModel", "Comment")};

// Rows 0 and 1 aligned left and top in the given columns, the headers written, and the
// grid cut back to its header row.
void writeHeaderRows(GridData& g, std::initializer_list<int> alignedColumns) {
    for (int row = 0; row <= 1; ++row) {
        for (int col : alignedColumns) {
            g.setRow(row);
            g.setCol(col);
            g.setCellAlignment(0);
        }
    }
    for (int col = 0; col < GridData::kCols; ++col) {
        g.setTextMatrix(0, col, QLatin1String(kHeaders[static_cast<std::size_t>(col)]));
    }
    g.setRows(1);
}

// The options file read into the grid's columns and the options dialog, then the header
// row. A failure at any step leaves what the steps before it set.
void loadDisplayOptions(GridData& g, MovieTable& table, frmOptions& options) {
    g.setRowHeight(0, kGridRowHeight);
    g.setRowHeight(1, kGridRowHeight);
    const OptionValues values = readOptionsFile();
    // The Name column is NameColBase until the window's first resize adds WidthExtra.
    applyColumnWidths(g, table, values, 0);
    options.setValues(values);
    writeHeaderRows(
        g, {kColNumber, kColName, kColYear, kColRegion, kColGenre, kColRating, kColComment});
}

// A missing or damaged options file: every column shown, the header row, and a new file.
void startUpFailure(GridData& g, MovieTable& table, frmOptions& options, Desktop& desktop,
                    int number) {
    if (number != kErrPathFileAccess) {
        desktop.message(QCoreApplication::translate("GridOptions", kOptionsCorrupted),
                        Desktop::Buttons::Ok, Desktop::Icon::None);
    }
    // The check boxes that the failed load set keep their values; the colour bars show the
    // white that the new file holds.
    OptionValues shown = options.values();
    for (const GridFlagColumn& flag : kGridFlagColumns) {
        shown[static_cast<std::size_t>(flag.option)] = 1;
    }
    shown[kOptRed] = shown[kOptGreen] = shown[kOptBlue] = kDefaultColour;
    options.setValues(shown);
    applyColumnWidths(g, table, shown, table.WidthExtra);
    if (g.Rows() < 2) {
        g.setRows(2);
    }
    // Unlike a good start-up this one leaves the Comment column's alignment as it was.
    writeHeaderRows(g, {kColNumber, kColName, kColYear, kColRegion, kColGenre, kColRating});
    try {
        writeOptionsFile(defaultWriteLine(options.values()));
    } catch (const RuntimeError&) {
        // The program starts all the same; the next "Save Options" tries again.
    }
}

}  // namespace

void setUpGridFromOptions(GridData& grid, MovieTable& table, frmOptions& options,
                          Desktop& desktop) {
    try {
        loadDisplayOptions(grid, table, options);
    } catch (const RuntimeError& e) {
        startUpFailure(grid, table, options, desktop, e.number());
    }
}
