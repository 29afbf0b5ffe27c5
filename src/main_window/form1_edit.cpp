/*
 * Connects the Add and Modify Record dialogs and the grid's mouse events to the main window. Each
 * dialog is made on first request and held in add_ or modify_, which is cleared when that dialog
 * signals unloaded, so the next request makes a new one. A double-click puts the current row's
 * number into Modify Record's box, and a right-click makes a row current and opens a title search
 * for that movie. tableReordered lets an open Modify Record re-read its box after the table
 * changes.
 */
#include "main_window/form1.h"

#include "collection/collection.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "edit_dialogs/title_search.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "widgets/bring_to_front.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The Button value MouseDown must report for the handler to act; any other value is ignored.
constexpr int kRightButton = 2;

}  // namespace

void Form1::connectEditCommands() {
    connect(mnuAddMovie, &QPushButton::clicked, this, &Form1::mnuAddMovie_Click);
    connect(cmdModify, &QPushButton::clicked, this, &Form1::cmdModify_Click);
    connect(MSFlexGrid1, &MSFlexGrid::DblClick, this, &Form1::MsFlexGrid1_DblClick);
    connect(MSFlexGrid1, &MSFlexGrid::MouseDown, this, &Form1::MSFlexGrid1_MouseDown);
}

frmAdd& Form1::addForm() {
    if (add_.isNull()) {
        add_ = new frmAdd(*this);
        connect(add_, &frmAdd::unloaded, this, [this] { add_.clear(); });
    }
    return *add_;
}

frmModify& Form1::modifyForm() {
    if (modify_.isNull()) {
        modify_ = new frmModify(*this);
        connect(modify_, &frmModify::unloaded, this, [this] { modify_.clear(); });
    }
    return *modify_;
}

// Does nothing when no Modify Record dialog exists; it never makes one.
void Form1::tableReordered() {
    if (!modify_.isNull()) {
        modify_->Text1_Change();
    }
}

void Form1::mnuAddMovie_Click() {
    bringToFront(addForm());
}

void Form1::cmdModify_Click() {
    bringToFront(modifyForm());
}

void Form1::MsFlexGrid1_DblClick() {
    const int row = grid().Row();
    // Row 0 holds no movie, since the grid has one row more than there are movies, so a
    // double-click there or with no current row opens nothing.
    if (row <= 0) {
        return;
    }
    // The No. column's text goes into the dialog's box before it is brought to front.
    const QString number = grid().TextMatrix(row, kColNumber);
    frmModify& dialog = modifyForm();
    dialog.Text1->setText(number);
    bringToFront(dialog);
}

// A right-click makes the row under the pointer current and, on a movie's row, opens the
// title search. Below the last row the grid names no row, and nothing happens.
void Form1::MSFlexGrid1_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != kRightButton) {
        return;
    }
    const int row = MSFlexGrid1->MouseRow();
    if (row < 0 || row >= grid().Rows()) {
        return;
    }
    grid().setRow(row);
    // Row 0 is made current but searches nothing; rows 1 to kCapacity index MovieName directly, so
    // row 3 searches MovieName[3].
    if (row > 0 && row <= MovieTable::kCapacity) {
        desktop_.openUrl(TitleSearch::searchUrl(collection_->table().MovieName[row]));
    }
}
