#pragma once

#include "grid/grid_model.h"

#include <QTableView>

class GridData;

// The movie grid: a table view over the grid's cells, with the members the program uses
// (see GridData for the cells) and its two events. Sizes are in twips.
class MSFlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit MSFlexGrid(QWidget* parent = nullptr);
    ~MSFlexGrid() override;

    GridData& cells() { return *data_; }
    const GridData& cells() const { return *data_; }
    GridModel& gridModel() { return *model_; }

    // Shows only the rows the filter names (every row with an empty filter), or asks the
    // filter again; the current cell stays where it is shown, and the view does not scroll.
    void setRowFilter(GridModel::RowFilter filter);
    void refilter();

    // Row under the pointer at the last mouse press: 0 on the header, -1 below the last row.
    int MouseRow() const { return mouseRow_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int twips);
    void setHeight(int twips);

    // Scrolls by a wheel's turn (120 a notch, down when negative) as many rows as the desktop
    // gives a notch; a touchpad's small steps add up to whole rows.
    void scrollByWheel(int delta);

    // The font the cells are written in: "Small Fonts" 6.75 points, or a small sans font.
    static QFont cellFont();

Q_SIGNALS:
    void DblClick();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);

    // Keys and header clicks on top of the designed events.
    // Enter or Return on a row, and the Delete key on a row.
    void EnterPressed();
    void DeletePressed();
    // A left click on a column's header (press and release on the same column).
    void HeaderClicked(int col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyColumnWidth(int col);
    void applyCurrentCell(int row, int col);
    void applyRowHeight();
    void raiseMouseDown(QMouseEvent* event, int row);

    int wheelRemainder_ = 0;

    GridData* data_;
    GridModel* model_;
    int mouseRow_ = 0;
    int pressedSection_ = -1;
    int width_ = 0;
    int height_ = 0;
    bool syncing_ = false;
};
