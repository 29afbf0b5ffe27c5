#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

class GridData;

// Shows the grid's cells in a view: row 0 of the cells is the header, rows 1 and up are the
// model's rows 0 and up. With a row filter the view shows only the grid rows it names, in
// their order; the cells keep every row, and a grid row keeps its number.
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

    // Gives the grid rows to show, ascending. Asked again whenever the cells were reset, so
    // it must follow the table.
    using RowFilter = std::function<std::vector<int>()>;
    // An empty filter shows every row. Either way the view is reset.
    void setRowFilter(RowFilter filter);
    // The filter's rows asked anew, after its text changed.
    void refilter();
    bool filtered() const { return static_cast<bool>(filter_); }

    // The grid row of a view row, and the view row of a grid row (-1 when it is not shown).
    int gridRow(int viewRow) const;
    int viewRow(int gridRow) const;

private:
    void onCellChanged(int row, int col);
    void takeFilteredRows();

    GridData& data_;
    RowFilter filter_;
    std::vector<int> rows_;
};
