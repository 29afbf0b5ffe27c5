#pragma once

#include <QAbstractTableModel>

class GridData;

// Shows the grid's cells in a view: row 0 of the cells is the header, rows 1 and up are the
// model's rows 0 and up.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The picture of a cell, as an int of the Picture enum.
    static constexpr int PictureRole = Qt::UserRole + 1;

    explicit GridModel(GridData& data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void onCellChanged(int row, int col);

    GridData& data_;
};
