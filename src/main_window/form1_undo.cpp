#include "main_window/form1.h"

#include "collection/collection.h"
#include "edit_dialogs/frm_modify.h"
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
    QAction* first = editMenu->actions().isEmpty() ? nullptr : editMenu->actions().constFirst();
    undoAction = new QAction(kUndo, editMenu);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = new QAction(kRedo, editMenu);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    redoAction->setShortcuts(redoKeys);
    editMenu->insertAction(first, undoAction);
    editMenu->insertAction(first, redoAction);
    if (first != nullptr) {
        editMenu->insertSeparator(first);
    }
    connect(undoAction, &QAction::triggered, this, &Form1::undo);
    connect(redoAction, &QAction::triggered, this, &Form1::redo);
    updateUndoItems();
}

void Form1::updateUndoItems() {
    const UndoHistory& history = collection_->history();
    const bool canUndo = history.canUndo();
    const bool canRedo = history.canRedo();
    undoAction->setEnabled(canUndo);
    undoAction->setText(canUndo ? kUndo + QLatin1Char(' ') + history.undoName() : kUndo);
    redoAction->setEnabled(canRedo);
    redoAction->setText(canRedo ? kRedo + QLatin1Char(' ') + history.redoName() : kRedo);
}

void Form1::collectionChanged(const QString& step) {
    updateUndoItems();
    if (step != frmModify::kModifyStep) {
        tableReordered();
    }
}

void Form1::undo() {
    if (ending_ || !collection_->history().canUndo()) {
        return;
    }
    collection_->undo();
    listChangedTable();
}

void Form1::redo() {
    if (ending_ || !collection_->history().canRedo()) {
        return;
    }
    collection_->redo();
    listChangedTable();
}

// Rows that come back are laid out as Add lays out a new one; the current cell stays.
void Form1::listChangedTable() {
    GridData& g = grid();
    const int count = collection_->movieCount();
    try {
        const int rows = g.Rows();
        const int row = g.Row();
        const int col = g.Col();
        const GridBatch batch(g);
        g.setRows(count + 1);
        for (int r = rows; r <= count; ++r) {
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
