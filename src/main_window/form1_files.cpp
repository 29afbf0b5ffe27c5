#include "main_window/form1.h"

#include "collection/collection.h"
#include "grid/msflexgrid.h"
#include "model/grid_layout.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "widgets/recent_menu.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kFilter = QStringLiteral("Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*");
const QString kOpenTitle = QStringLiteral("Open File");
const QString kSaveTitle = QStringLiteral("Save as");
const QString kSaveFileName = QStringLiteral(".kvr");
const QString kSave = QStringLiteral("Save");
const QString kNotValid = QStringLiteral("!ERROR! This file is not a valid kvr.database");
const QString kLossy = QStringLiteral(
    "Some texts hold characters that a .kvr file cannot store; they will be saved as \"?\".\r"
    "Do you want to save anyway?");

using SaveOutcome = Form1::SaveOutcome;

bool askYesNo(Desktop& desktop, const QString& text) {
    return desktop.message(text, Desktop::Buttons::YesNo, Desktop::Icon::Exclamation, kSaveTitle) ==
           Desktop::Answer::Yes;
}

// The write of Save As and Save once the file is named: the safe write, with the question
// about characters the format cannot hold before the file is kept, and the failure report.
SaveOutcome writeCollection(Form1& form, const QString& name) {
    try {
        if (!form.collection().write(name, [&form] { return askYesNo(form.desktop(), kLossy); })) {
            return SaveOutcome::Declined;
        }
    } catch (const RuntimeError& e) {
        form.reportSaveFailure(e.description());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

// Save As up to its outcome; ending the program is left to the caller.
SaveOutcome saveAsSteps(Form1& form) {
    if (form.collection().movieCount() == 0) {
        return SaveOutcome::NothingToSave;
    }
    QString name;
    switch (form.chooseSaveFile(kSaveTitle, kSaveFileName, kFilter, name)) {
        case Form1::SaveChoice::Cancelled:
            return SaveOutcome::Cancelled;
        case Form1::SaveChoice::Declined:
            return SaveOutcome::Declined;
        case Form1::SaveChoice::Chosen:
            break;
    }
    return writeCollection(form, name);
}

}  // namespace

void Form1::connectFileCommands() {
    connect(mnuOpenItem, &QAction::triggered, this, &Form1::mnuOpenItem_Click);
    connect(mnuSaveItem, &QAction::triggered, this, &Form1::mnuSaveItem_Click);
    saveAction = new QAction(kSave, mnuFile);
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcut(QKeySequence::Save);
    mnuFile->insertAction(mnuSaveItem, saveAction);
    connect(saveAction, &QAction::triggered, this, &Form1::save);
}

// Open reads the chosen file whole into a new collection and replaces the open one only
// when all of it was read: a cancel, an invalid file or a failure leaves the table, the
// counters, the grid and DataChanged as they were.
void Form1::mnuOpenItem_Click() {
    CommonDialog1.DialogTitle = kOpenTitle;
    CommonDialog1.Filter = kFilter;
    try {
        if (!CommonDialog1.ShowOpen()) {
            return;
        }
    } catch (const RuntimeError&) {
        // CancelError is on from an earlier save: a cancel.
        return;
    }
    openCollectionFile(CommonDialog1.FileName);
}

// The collection tells the window of the new table (collectionReset).
void Form1::openCollectionFile(const QString& path) {
    try {
        if (!collection_->open(path)) {
            desktop_.message(kNotValid, Desktop::Buttons::Ok, Desktop::Icon::None);
            return;
        }
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
        return;
    }
    recentMenu->fileUsed(path);
}

// Save writes the current file as Save As would write it, with no dialog and no question
// about replacing it; with no current file it is Save As. An empty table is not written.
void Form1::save() {
    if (collection_->currentFile().isEmpty()) {
        mnuSaveItem_Click();
        return;
    }
    if (collection_->movieCount() == 0) {
        return;
    }
    writeCollection(*this, collection_->currentFile());
}

void Form1::collectionReset() {
    formatOpenedRows(grid(), collection_->movieCount());
    TulostaLeffat();
    // Another collection is read from its top.
    MSFlexGrid1->scrollToTop();
}

void Form1::mnuSaveItem_Click() {
    saveAs();
}

// Ends the program when QuitAfterSave is 1 and the file was written; on every other way
// out, a cancelled dialog included, QuitAfterSave goes back to 0 and the program goes on,
// so a later Save As from the menu never ends the program by surprise.
Form1::SaveOutcome Form1::saveAs() {
    const SaveOutcome outcome = saveAsSteps(*this);
    if (QuitAfterSave == 1 && outcome == SaveOutcome::Written) {
        endProgram();
    } else {
        QuitAfterSave = 0;
    }
    return outcome;
}
