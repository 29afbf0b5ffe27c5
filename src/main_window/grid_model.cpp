/*
 * Presents GridData as a Qt table model in which cell row 0 becomes the horizontal header and cell
 * rows 1 and up become model rows 0 and up. The constructor turns GridData's reset and cellChanged
 * signals into model resets, header changes and cell changes. data() maps each role to a text, a
 * picture or an alignment read from the cells.
 */
#include "main_window/grid_model.h"

#include "model/grid_data.h"

namespace {

// Codes 0 to 8 read as horizontal position times three plus vertical position: 0 to 2 left, 3 to 5
// centred, 6 to 8 right, each top, centre, bottom. Any other code, such as 9 for an unformatted
// cell, is left and vertically centred.
Qt::Alignment alignmentFor(qint16 code) {
    switch (code) {
        case 0:
            return Qt::AlignLeft | Qt::AlignTop;
        case 1:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case 2:
            return Qt::AlignLeft | Qt::AlignBottom;
        case 3:
            return Qt::AlignHCenter | Qt::AlignTop;
        case 4:
            return Qt::AlignCenter;
        case 5:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case 6:
            return Qt::AlignRight | Qt::AlignTop;
        case 7:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 8:
            return Qt::AlignRight | Qt::AlignBottom;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

GridModel::GridModel(GridData& data, QObject* parent) : QAbstractTableModel(parent), data_(data) {
    // A batch may have changed the row count and any cell, so the view is told to drop everything
    // and ask again.
    connect(&data_, &GridData::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&data_, &GridData::cellChanged, this, &GridModel::onCellChanged);
}

void GridModel::onCellChanged(int row, int col) {
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    // Shifted by the header: cell row 3 is model row 2.
    const QModelIndex cell = index(row - 1, col);
    Q_EMIT dataChanged(cell, cell);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The header row is no model row, so a grid of 5 rows has 4.
    return parent.isValid() ? 0 : data_.Rows() - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridData::kCols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Checked here because the cell getters throw RuntimeError for a cell outside the grid.
    if (!index.isValid() || index.row() + 1 >= data_.Rows() || index.column() >= GridData::kCols) {
        return QVariant();
    }
    const int row = index.row() + 1;
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return data_.TextMatrix(row, col);
        case PictureRole:
            return static_cast<int>(data_.cellPicture(row, col));
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole: {
            const Picture picture = data_.cellPicture(row, col);
            if (picture != Picture::None) {
                return pictureText(picture);
            }
            // Without a picture, a tooltip shows nothing, while the accessible text falls back to
            // the cell's text.
            return role == Qt::AccessibleTextRole ? QVariant(data_.TextMatrix(row, col))
                                                  : QVariant();
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentFor(data_.cellAlignment(row, col)));
        default:
            return QVariant();
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= GridData::kCols) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return data_.TextMatrix(0, section);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}
