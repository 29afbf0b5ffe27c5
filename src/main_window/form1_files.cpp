#include "main_window/form1.h"

#include "database/check_file.h"
#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "main_window/msflexgrid.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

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
        if (!saveDatabaseFile(name, form.table(),
                              [&form] { return askYesNo(form.desktop(), kLossy); })) {
            return SaveOutcome::Declined;
        }
    } catch (const RuntimeError& e) {
        form.reportSaveFailure(e.description());
        return SaveOutcome::Failed;
    }
    form.collectionWritten(name);
    return SaveOutcome::Written;
}

// Save As up to its outcome; ending the program is left to the caller.
SaveOutcome saveAsSteps(Form1& form) {
    MovieTable& table = form.table();
    if (table.MovieCount == 0) {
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
    mnuSaveFileItem = new QAction(kSave, mnuFile);
    mnuSaveFileItem->setObjectName(QStringLiteral("mnuSaveFileItem"));
    mnuSaveFileItem->setShortcut(QKeySequence::Save);
    mnuFile->insertAction(mnuSaveItem, mnuSaveFileItem);
    connect(mnuSaveFileItem, &QAction::triggered, this, &Form1::mnuSaveFileItem_Click);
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

void Form1::openCollectionFile(const QString& path) {
    OpenedCollection opened;
    try {
        opened = readDatabaseFile(path);
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
        return;
    }
    if (!opened.valid) {
        desktop_.message(kNotValid, Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    const int last = std::max<int>(
        table_.MovieCount,
        static_cast<int>(std::min<std::size_t>(opened.movies.size(), MovieTable::kCapacity)));
    history_.recordSlots(table_, kOpenStep, 1, last,
                         [this, &opened] { replaceTable(table_, std::move(opened)); });
    updateUndoItems();
    currentFile_ = path;
    formatOpenedRows(grid(), table_.MovieCount);
    tableReordered();
    grid().setRows(table_.MovieCount + 1);
    TulostaLeffat();
    // Another collection is read from its top.
    MSFlexGrid1->scrollToTop();
    collectionFileUsed(path);
}

// The texts become what the file holds, and the history notes the saved point.
void Form1::collectionWritten(const QString& path) {
    table_.DataChanged = 0;
    history_.saved(table_, [this] { applySavedExchanges(table_); });
    updateUndoItems();
    collectionFileUsed(path);
    Q_EMIT written();
}

// Save writes the current file as Save As would write it, with no dialog and no question
// about replacing it; with no current file it is Save As. An empty table is not written.
void Form1::mnuSaveFileItem_Click() {
    if (currentFile_.isEmpty()) {
        mnuSaveItem_Click();
        return;
    }
    if (table_.MovieCount == 0) {
        return;
    }
    writeCollection(*this, currentFile_);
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
