#pragma once

#include <QTableView>

class GridData;
class GridModel;

// The movie grid: a table view over the grid's cells, with the members the program uses
// (see GridData for the cells) and its two events. Sizes are in twips.
class MSFlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit MSFlexGrid(QWidget* parent = nullptr);
    ~MSFlexGrid() override;

    GridData& cells() { return *data_; }
    const GridData& cells() const { return *data_; }

    // Row under the pointer at the last mouse press: 0 on the header, -1 below the last row.
    int MouseRow() const { return mouseRow_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int twips);
    void setHeight(int twips);

    // The font the cells are written in: "Small Fonts" 6.75 points, or a small sans font.
    static QFont cellFont();

Q_SIGNALS:
    void DblClick();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyColumnWidth(int col);
    void applyCurrentCell(int row, int col);
    void applyRowHeight();
    void raiseMouseDown(QMouseEvent* event, int row);

    GridData* data_;
    GridModel* model_;
    int mouseRow_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool syncing_ = false;
};
