#include "main_window/form1.h"

#include "edit_dialogs/frm_modify.h"
#include "main_window/msflexgrid.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

const QString kUndo = QStringLiteral("&Undo");
const QString kRedo = QStringLiteral("&Redo");

}  // namespace

void Form1::connectUndoCommands() {
    auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    QAction* first = edit->actions().isEmpty() ? nullptr : edit->actions().constFirst();
    mnuUndoItem = new QAction(kUndo, edit);
    mnuUndoItem->setObjectName(QStringLiteral("mnuUndoItem"));
    mnuUndoItem->setShortcut(QKeySequence::Undo);
    mnuRedoItem = new QAction(kRedo, edit);
    mnuRedoItem->setObjectName(QStringLiteral("mnuRedoItem"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    mnuRedoItem->setShortcuts(redoKeys);
    edit->insertAction(first, mnuUndoItem);
    edit->insertAction(first, mnuRedoItem);
    if (first != nullptr) {
        edit->insertSeparator(first);
    }
    connect(mnuUndoItem, &QAction::triggered, this, &Form1::mnuUndoItem_Click);
    connect(mnuRedoItem, &QAction::triggered, this, &Form1::mnuRedoItem_Click);
    updateUndoItems();
}

void Form1::updateUndoItems() {
    const bool undo = history_.canUndo();
    const bool redo = history_.canRedo();
    mnuUndoItem->setEnabled(undo);
    mnuUndoItem->setText(undo ? kUndo + QLatin1Char(' ') + history_.undoName() : kUndo);
    mnuRedoItem->setEnabled(redo);
    mnuRedoItem->setText(redo ? kRedo + QLatin1Char(' ') + history_.redoName() : kRedo);
}

// Past an Open or a New the collection is no longer the one of the current file.
void Form1::forgetFileAcross(const QString& stepName) {
    if (stepName == kOpenStep || stepName == kNewStep) {
        currentFile_.clear();
    }
}

void Form1::mnuUndoItem_Click() {
    if (ending_ || !history_.canUndo()) {
        return;
    }
    forgetFileAcross(history_.undoName());
    history_.undo(table_);
    listChangedTable();
}

void Form1::mnuRedoItem_Click() {
    if (ending_ || !history_.canRedo()) {
        return;
    }
    forgetFileAcross(history_.redoName());
    history_.redo(table_);
    listChangedTable();
}

// Rows that come back are laid out as Add lays out a new one; the current cell stays.
void Form1::listChangedTable() {
    updateUndoItems();
    GridData& g = grid();
    try {
        const int rows = g.Rows();
        const int row = g.Row();
        const int col = g.Col();
        const GridBatch batch(g);
        g.setRows(table_.MovieCount + 1);
        for (int r = rows; r <= table_.MovieCount; ++r) {
            formatMovieRow(g, r);
        }
        g.setRow(std::min(row, g.Rows() - 1));
        g.setCol(col);
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
    }
    TulostaLeffat();
    tableReordered();
}

// An open Modify Record dialog then shows the movie now at its number, unless the change is
// its own Modify.
void Form1::recordChange(const QString& stepName, const std::function<void()>& change) {
    history_.record(table_, stepName, change);
    updateUndoItems();
    if (stepName != frmModify::kModifyStep) {
        tableReordered();
    }
}

void Form1::recordRemoval(const QString& stepName, const std::vector<int>& removed,
                          const std::function<void(MovieTable&)>& apply) {
    history_.recordRemoval(table_, stepName, removed, apply);
    updateUndoItems();
}

void Form1::runUndoable(const QString& stepName, const std::function<void()>& change) {
    recordChange(stepName, change);
    listChangedTable();
}
