#pragma once

#include "model/grid_columns.h"
#include "model/picture.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

// The cells of the movie grid, with the grid's members as the program uses them: a row
// count, a current cell, texts, pictures and alignment of any cell, column widths and row
// heights in twips. It needs no display; the grid view shows it.
//
// Changes made between beginUpdate() and endUpdate() are announced once, as one reset, so
// a listing of 10000 movies is one update of the view, not one per cell.
class GridData : public QObject {
    Q_OBJECT
public:
    static constexpr int kCols = 8;
    // Alignment of a cell nobody formatted: text left, vertically centred.
    static constexpr qint16 kAlignGeneral = 9;

    explicit GridData(QObject* parent = nullptr);

    int Rows() const { return rows_; }
    // Rows are added empty or dropped at the end; row 0 and its texts stay.
    void setRows(int rows);

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Make a cell the current cell. A cell outside the grid is "Subscript out of range".
    void setRow(int row);
    void setCol(int col);

    // The view's own current cell moved (a click, the keyboard); nothing to announce.
    void takeCurrentFromView(int row, int col) {
        row_ = row;
        col_ = col;
    }

    const QString& TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The picture of the current cell.
    void setCellPicture(Picture picture);
    // The alignment of the current cell.
    void setCellAlignment(qint16 alignment);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    Picture cellPicture(int row, int col) const;
    qint16 cellAlignment(int row, int col) const;

    // Batch changes; the outermost endUpdate() announces the batch as one reset.
    void beginUpdate() { ++batch_; }
    void endUpdate();

    // Direct access for the listing, inside a batch; no bounds checks beyond the caller's.
    QString& textRef(int row, int col) { return text_[index(row, col)]; }
    void setPictureAt(int row, int col, Picture picture) { picture_[index(row, col)] = picture; }
    void setAlignmentAt(int row, int col, qint16 alignment) { align_[index(row, col)] = alignment; }

Q_SIGNALS:
    // Anything may have changed: rows, texts, pictures.
    void reset();
    void cellChanged(int row, int col);
    void columnWidthChanged(int col);
    void currentCellChanged(int row, int col);

private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row) * kCols + static_cast<std::size_t>(col);
    }
    void checkCell(int row, int col) const;
    void changed(int row, int col);

    int rows_ = 1;
    int row_ = 0;
    int col_ = 0;
    int batch_ = 0;
    std::vector<QString> text_;
    std::vector<Picture> picture_;
    std::vector<qint16> align_;
    std::vector<int> rowHeight_;
    std::array<int, kCols> colWidth_{};
};

// A batch of the grid's changes, ended however the scope is left.
class GridBatch {
public:
    explicit GridBatch(GridData& grid) : grid_(grid) { grid_.beginUpdate(); }
    ~GridBatch() { grid_.endUpdate(); }
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    GridData& grid_;
};
