/*
 * Turns the grid into printable measures: columns() picks the columns that show and lays them edge
 * to edge, cell() gives each cell's picture or text, and paginate() splits the lines into pages.
 * The remaining functions make the heading's and footer's texts and choose the paper. All widths
 * come from the designed defaults; the grid's own widths only decide whether a column shows.
 */
#include "exchange/print_layout.h"

#include "model/grid_data.h"
#include "model/grid_layout.h"

#include <QLocale>
#include <algorithm>

namespace PrintLayout {

namespace {

constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 2;

}  // namespace

std::vector<Column> columns(const GridData& grid) {
    std::vector<Column> shown;
    int hidden = 0;
    for (int col = 0; col < GridData::kCols; ++col) {
        // The Name column starts at its base width and later takes every hidden column's width, so
        // the line keeps its designed total.
        const int width = col == kNameColumn ? kNameColumnBase
                                             : kDefaultColumnWidths[static_cast<std::size_t>(col)];
        // No. and Name show even when the grid gives them width 0.
        if (col == kNumberColumn || col == kNameColumn || grid.ColWidth(col) > 0) {
            shown.push_back({col, width, 0});
        } else {
            hidden += width;
        }
    }
    // A second pass, because Name's final width is known only once all hidden widths are summed;
    // hidden widths 900 and 600 widen Name by 1500 and move every column right of it 1500 further.
    int left = 0;
    for (Column& c : shown) {
        if (c.gridColumn == kNameColumn) {
            c.width += hidden;
        }
        c.left = left;
        left += c.width;
    }
    return shown;
}

Cell cell(const GridData& grid, int row, int gridColumn) {
    const Picture picture = grid.cellPicture(row, gridColumn);
    // A picture wins over text, and the text is then left empty.
    if (picture != Picture::None) {
        return {QString(), picture};
    }
    return {grid.TextMatrix(row, gridColumn), Picture::None};
}

Pages paginate(int lines, int pageHeight) {
    // Room for lines: the page less heading, gap, one line for the header row and footer; 15840 -
    // 420 - 120 - 240 - 360 = 14700, which is 61 lines of 240.
    const int room = pageHeight - kHeadingHeight - kHeadingGap - kLineHeight - kFooterHeight;
    Pages pages;
    pages.linesPerPage = std::max(1, room / kLineHeight);
    // Ceiling division with negative counts taken as zero: 0 lines gives one page, and 62 lines at
    // 61 a page give 2.
    pages.count = std::max(1, (std::max(lines, 0) + pages.linesPerPage - 1) / pages.linesPerPage);
    return pages;
}

QString title(const QString& collectionName) {
    return collectionName.isEmpty() ? QStringLiteral("Untitled") : collectionName;
}

QString dateText(const QDate& date) {
    return QLocale().toString(date, QLocale::LongFormat);
}

QString pageText(int page, int pages) {
    // `page` is 0-based and is shown 1-based.
    return QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages);
}

QString countText(int movies) {
    return countText(movies, QStringLiteral("1 movie"), QStringLiteral("%1 movies"));
}

QString countText(int movies, const QString& one, const QString& many) {
    return movies == 1 ? one : many.arg(movies);
}

bool letterPaper(const QLocale& locale) {
    const QLocale::Country country = locale.territory();
    return locale.measurementSystem() == QLocale::ImperialUSSystem || country == QLocale::Canada ||
           country == QLocale::Mexico;
}

}  // namespace PrintLayout
