/*
 * Keeps the grid's cells in flat row-major vectors of kCols cells per row, with bounds checks that
 * throw RuntimeError and signals for the view. Each write through a checked setter announces its
 * one cell unless a batch is open. The batch counter makes endUpdate() announce a single reset and
 * the current cell instead.
 */
#include "model/grid_data.h"

#include "platform/runtime_error.h"

namespace {
constexpr int kDefaultRowHeight = 240;
constexpr int kDefaultColWidth = 960;
// The grid addresses rows with 32-bit numbers; this bounds the memory any caller can ask
// for, far above the table's 10001 rows.
constexpr int kMaxRows = 200000;
}  // namespace

// Starts with the header row alone: kCols empty texts, no pictures, general alignment and one
// default row height.
GridData::GridData(QObject* parent)
    : QObject(parent),
      text_(kCols),
      picture_(kCols, Picture::None),
      align_(kCols, kAlignGeneral),
      rowHeight_(1, kDefaultRowHeight) {
    colWidth_.fill(kDefaultColWidth);
}

void GridData::checkCell(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= kCols) {
        throw RuntimeError(kErrSubscriptOutOfRange);
    }
}

void GridData::changed(int row, int col) {
    // Inside a batch, the change is covered by the reset that endUpdate() sends.
    if (batch_ == 0) {
        Q_EMIT cellChanged(row, col);
    }
}

void GridData::endUpdate() {
    // Only the outermost endUpdate() announces. Moves of the current cell made inside the batch
    // were silent, so they are sent here as well.
    if (--batch_ == 0) {
        Q_EMIT reset();
        Q_EMIT currentCellChanged(row_, col_);
    }
}

void GridData::setRows(int rows) {
    if (rows < 1 || rows > kMaxRows) {
        // The header row always stays; the grid refuses to drop it.
        throw RuntimeError(rows < 1 ? 30015 : kErrSubscriptOutOfRange,
                           rows < 1 ? tr("Unable to remove fixed rows")
                                    : errorDescription(kErrSubscriptOutOfRange));
    }
    if (rows == rows_) {
        return;
    }
    // The cell vectors grow or shrink at the end, so a row keeps its cells while it stays inside
    // the grid. New cells get empty text, no picture and kAlignGeneral.
    const std::size_t cells = static_cast<std::size_t>(rows) * kCols;
    if (rows < rows_) {
        text_.resize(cells);
        picture_.resize(cells);
        align_.resize(cells);
    } else {
        text_.resize(cells);
        picture_.resize(cells, Picture::None);
        align_.resize(cells, kAlignGeneral);
    }
    rowHeight_.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    rows_ = rows;
    // Shrinking from 5 rows with row 4 current to 3 rows makes row 2 current.
    if (row_ >= rows_) {
        row_ = rows_ - 1;
    }
    if (batch_ == 0) {
        Q_EMIT reset();
    }
}

void GridData::setRow(int row) {
    // Checked together with the current column, so the pair stays a cell of the grid.
    checkCell(row, col_);
    row_ = row;
    if (batch_ == 0) {
        Q_EMIT currentCellChanged(row_, col_);
    }
}

void GridData::setCol(int col) {
    checkCell(row_, col);
    col_ = col;
    if (batch_ == 0) {
        Q_EMIT currentCellChanged(row_, col_);
    }
}

const QString& GridData::TextMatrix(int row, int col) const {
    checkCell(row, col);
    return text_[index(row, col)];
}

void GridData::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    text_[index(row, col)] = text;
    changed(row, col);
}

void GridData::setCellPicture(Picture picture) {
    picture_[index(row_, col_)] = picture;
    changed(row_, col_);
}

void GridData::setCellAlignment(qint16 alignment) {
    align_[index(row_, col_)] = alignment;
    changed(row_, col_);
}

int GridData::ColWidth(int col) const {
    checkCell(0, col);
    return colWidth_[static_cast<std::size_t>(col)];
}

void GridData::setColWidth(int col, int twips) {
    checkCell(0, col);
    // -1 is accepted as a width; anything below it is an invalid property value.
    if (twips < -1) {
        throw RuntimeError(kErrInvalidPropertyValue);
    }
    colWidth_[static_cast<std::size_t>(col)] = twips;
    // Sent whether or not a batch is open.
    Q_EMIT columnWidthChanged(col);
}

int GridData::RowHeight(int row) const {
    checkCell(row, 0);
    return rowHeight_[static_cast<std::size_t>(row)];
}

void GridData::setRowHeight(int row, int twips) {
    checkCell(row, 0);
    // A row height change announces nothing.
    rowHeight_[static_cast<std::size_t>(row)] = twips;
}

Picture GridData::cellPicture(int row, int col) const {
    checkCell(row, col);
    return picture_[index(row, col)];
}

qint16 GridData::cellAlignment(int row, int col) const {
    checkCell(row, col);
    return align_[index(row, col)];
}
