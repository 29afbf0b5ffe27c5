#pragma once

#include "model/picture.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <vector>

class GridData;

// The collection on paper, as the grid shows it: the grid's shown columns in its order,
// at their designed widths, one line a movie, pages of as many lines as fit under the
// page's heading. Measures are in twips of the designed grid; the printer scales the
// whole grid to the page's width.
namespace PrintLayout {

// The designed grid's width: the eight columns' default widths, the Name column's base
// included. Hiding a column widens the Name column by as much, so it is always this.
inline constexpr int kGridWidth = 8330;
// A line of the grid.
inline constexpr int kLineHeight = 240;
// The grid's small font: 6.75 points.
inline constexpr int kFontHeight = 135;
// Above the lines of a page: the heading (the collection's name and the date), a gap, the
// header row; below them the page number.
inline constexpr int kHeadingHeight = 420;
inline constexpr int kHeadingGap = 120;
inline constexpr int kFooterHeight = 360;

struct Column {
    int gridColumn = 0;
    int width = 0;  // twips
    int left = 0;   // twips from the line's left edge
};

// The grid's columns that show, left to right: No. and Name always, the others when the
// grid gives them a width (the display options hide them with width 0). The widths add up
// to kGridWidth.
std::vector<Column> columns(const GridData& grid);

// What a cell holds on paper: its text, or its picture when it has one.
struct Cell {
    QString text;
    Picture picture = Picture::None;
};
Cell cell(const GridData& grid, int row, int gridColumn);

// How the lines fall into pages.
struct Pages {
    int linesPerPage = 1;
    int count = 1;
    // The first line of page `page` (0-based) and the line after its last.
    int firstLine(int page) const { return page * linesPerPage; }
    int endLine(int page, int lines) const { return std::min(lines, (page + 1) * linesPerPage); }
};

// Pages for `lines` lines on a page `pageHeight` twips high (of the designed grid): as many
// lines as fit under the heading and over the page number, at least one; one page for no
// lines, so an empty list still prints its heading.
Pages paginate(int lines, int pageHeight);

// Whether the paper of the locale's country is Letter (where it is the custom: the
// imperial measures, Canada, Mexico); A4 elsewhere.
bool letterPaper(const QLocale& locale);

// The heading's texts.
QString title(const QString& collectionName);
QString dateText(const QDate& date);
QString pageText(int page, int pages);  // "Page 3 of 12", `page` 0-based
QString countText(int movies);          // "1 movie", "12 movies"
// The same in the caller's words: `one` for one movie, else `many` with the count for %1.
QString countText(int movies, const QString& one, const QString& many);

}  // namespace PrintLayout
