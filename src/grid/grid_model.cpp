/*
 * Adapts GridData's cell matrix to a Qt table model: grid row 0 is the horizontal header and grid
 * rows 1 and up are view rows, either all shifted down by one or only those a row filter lists.
 * rows_ holds the filter's answer and is refilled inside a model reset on every setRowFilter and
 * every reset of the cells, so views never read it half changed. gridRow and viewRow translate
 * between the two numberings; cell changes from GridData are mapped to view rows and dropped when
 * the row is not shown. data answers with shown text, a picture code, tooltip and accessible text,
 * and an alignment taken from the cell's numeric code.
 */
#include "grid/grid_model.h"

#include "model/grid_data.h"
#include "model/shown_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Codes 0 to 8 run top, middle, bottom within left, centre, right, e.g. 7 is right and vertically
// centred; any other code falls back to left and vertically centred.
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
    // A reset of the cells re-asks the filter, so rows_ follows the new rows.
    connect(&data_, &GridData::reset, this, [this] {
        beginResetModel();
        takeFilteredRows();
        endResetModel();
    });
    connect(&data_, &GridData::cellChanged, this, &GridModel::onCellChanged);
}

void GridModel::setRowFilter(RowFilter filter) {
    beginResetModel();
    // Swapped inside the reset bracket so no view reads rows_ against the old filter.
    filter_ = std::move(filter);
    takeFilteredRows();
    endResetModel();
}

void GridModel::refilter() {
    // Keeps the same filter and only asks it again; the by-value parameter takes it before filter_
    // is reassigned.
    setRowFilter(std::move(filter_));
}

void GridModel::takeFilteredRows() {
    rows_.clear();
    if (filter_) {
        rows_ = filter_();
        // Rows the grid no longer has are not shown.
        std::erase_if(rows_, [this](int row) { return row < 1 || row >= data_.Rows(); });
    }
}

int GridModel::gridRow(int viewRow) const {
    if (viewRow < 0 || viewRow >= rowCount()) {
        return -1;
    }
    // Unfiltered, view row 4 is grid row 5.
    return filter_ ? rows_[static_cast<std::size_t>(viewRow)] : viewRow + 1;
}

int GridModel::viewRow(int gridRow) const {
    if (!filter_) {
        // E.g. grid row 5 is view row 4; the header row and rows past the end give -1.
        return gridRow >= 1 && gridRow < data_.Rows() ? gridRow - 1 : -1;
    }
    // The binary search relies on rows_ being ascending, as RowFilter requires; with rows_ {2, 5,
    // 9}, grid row 5 gives 1 and grid row 6 lands on 9 and gives -1.
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), gridRow);
    return found != rows_.end() && *found == gridRow ? static_cast<int>(found - rows_.begin()) : -1;
}

void GridModel::onCellChanged(int row, int col) {
    // Row 0 holds the titles, so its change is a header change.
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const int shown = viewRow(row);
    // A row the filter hides has no view cell to repaint.
    if (shown < 0) {
        return;
    }
    const QModelIndex cell = index(shown, col);
    Q_EMIT dataChanged(cell, cell);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Unfiltered, the header row is not counted: 251 grid rows give 250 view rows.
    return filter_ ? static_cast<int>(rows_.size()) : data_.Rows() - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridData::kCols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int row = index.isValid() ? gridRow(index.row()) : -1;
    // Guards against view indexes left over after the grid lost rows.
    if (row < 1 || row >= data_.Rows() || index.column() >= GridData::kCols) {
        return QVariant();
    }
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return shownText(data_.TextMatrix(row, col));
        case PictureRole:
            // The delegate turns the int back into a Picture.
            return static_cast<int>(data_.cellPicture(row, col));
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole: {
            const Picture picture = data_.cellPicture(row, col);
            if (picture != Picture::None) {
                return pictureText(picture);
            }
            // A cell without a picture has no tooltip; only accessible text falls through.
            if (role == Qt::ToolTipRole) {
                return QVariant();
            }
            // A picture column without a picture still says what it lacks.
            if (col == kColFormat) {
                return tr("unknown medium");
            }
            if (col == kColRating) {
                return tr("no rating");
            }
            // Otherwise a screen reader hears the same text the cell shows.
            return shownText(data_.TextMatrix(row, col));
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
        // The cells hold the titles in English, as the printed page shows them.
        return tr(data_.TextMatrix(0, section).toUtf8().constData());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return QVariant();
}

// Selectable but never editable: no ItemIsEditable flag is given.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}
