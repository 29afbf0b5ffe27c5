/*
 * Puts Undo and Redo on the Edit menu and keeps their enabled state in step with the collection's
 * history. Undo and redo replay one step, then refit the grid rows, relist the movies and let an
 * open Modify Record re-read its box.
 */
#include "main_window/form1.h"

#include "collection/collection.h"
#include "edit_dialogs/frm_modify.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "platform/runtime_error.h"
#include "widgets/undo_items.h"

#include <QAction>

void Form1::connectUndoCommands() {
    UndoItems::add(editMenu, undoAction, redoAction);
    connect(undoAction, &QAction::triggered, this, &Form1::undo);
    connect(redoAction, &QAction::triggered, this, &Form1::redo);
    UndoItems::show(undoAction, redoAction, collection_->history());
}

void Form1::collectionChanged(const QString& step) {
    UndoItems::show(undoAction, redoAction, collection_->history());
    // Steps named kModifyStep skip tableReordered; after any other step an open Modify Record
    // re-reads its box.
    if (step != frmModify::kModifyStep) {
        tableReordered();
    }
}

void Form1::undo() {
    // Ignored while the program is ending or when there is no step to undo.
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

void Form1::listChangedTable() {
    // A failure to refit the rows is shown, and the listing still runs afterwards.
    try {
        fitMovieRows(grid(), collection_->movieCount());
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
    }
    TulostaLeffat();
    tableReordered();
}
