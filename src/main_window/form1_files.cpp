#include "main_window/form1.h"

#include "collection/collection.h"
#include "exchange/movie_import.h"
#include "exchange_dialogs/exchange_commands.h"
#include "grid/msflexgrid.h"
#include "html_export/html_page.h"
#include "model/grid_layout.h"
#include "options/frm_options.h"
#include "widgets/bring_to_front.h"
#include "widgets/file_drop.h"
#include "widgets/recent_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QThread>
#include <QTimer>

void Form1::connectFileCommands() {
    connect(mnuOpenItem, &QAction::triggered, this, &Form1::mnuOpenItem_Click);
    connect(mnuSaveItem, &QAction::triggered, this, &Form1::mnuSaveItem_Click);
    connect(mnuSaveAsHTML, &QAction::triggered, this, &Form1::mnuSaveAsHTML_Click);
    saveAction = new QAction(tr("Save"), mnuFile);
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcut(QKeySequence::Save);
    mnuFile->insertAction(mnuSaveItem, saveAction);
    connect(saveAction, &QAction::triggered, this, &Form1::save);
    recentMenu = new RecentMenu(mnuFile, mnuOpenItem, desktop_,
                                [this] { return collection_->currentFile(); });
    connect(recentMenu, &RecentMenu::openRequested, this, &Form1::openCollectionFile);
    connect(collection_, &Collection::written, recentMenu, &RecentMenu::fileUsed);
    // A collection dropped on the window opens as File > Open opens it, and a movie list or
    // another catalogue program's collection as File > Import reads it, unless the program
    // is on its way out.
    new FileDropFilter(
        *this, [this] { return !isEnding(); }, [this](const QString& path) { openDropped(path); });
}

// Open reads the chosen file whole into a new collection and replaces the open one only
// when all of it was read: a cancel, an invalid file or a failure leaves the table, the
// counters, the grid and DataChanged as they were.
void Form1::mnuOpenItem_Click() {
    if (CollectionFiles::open(*this)) {
        recentMenu->fileUsed(collection_->currentFile());
    }
}

// The collection tells the window of the new table (collectionReset).
void Form1::openCollectionFile(const QString& path) {
    if (CollectionFiles::openFile(*this, path)) {
        recentMenu->fileUsed(path);
    }
}

void Form1::openDropped(const QString& path) {
    if (MovieImport::isMovieList(path)) {
        exchangeCommands->previewImport(path);
        return;
    }
    openCollectionFile(path);
}

void Form1::openFromOutside(const QString& path) {
    if (!CollectionFiles::checkOutsideFile(*this, path)) {
        return;
    }
    if (MovieImport::isMovieList(path)) {
        exchangeCommands->previewImport(path, CollectionFiles::Naming::Named);
        return;
    }
    if (CollectionFiles::openFile(*this, path, CollectionFiles::Naming::Named)) {
        recentMenu->fileUsed(path);
    }
}

void Form1::takeFiles(const QStringList& paths) {
    if (isEnding()) {
        return;
    }
    if (isMinimized()) {
        showNormal();
    }
    bringToFront(*this);
    waitingFiles_.append(paths);
    openWaitingFiles();
}

// A modal window (a question, a dialog, the import preview) holds the user's attention and
// may hold a command halfway: nothing opens under it. A nested event loop (a menu open, a
// box of the desktop's) counts as one too.
void Form1::openWaitingFiles() {
    const auto busy = [] {
        return QApplication::activeModalWidget() != nullptr ||
               QThread::currentThread()->loopLevel() > 1;
    };
    while (!waitingFiles_.isEmpty()) {
        if (isEnding()) {
            waitingFiles_.clear();
            break;
        }
        if (busy()) {
            if (waitingTimer_ == nullptr) {
                waitingTimer_ = new QTimer(this);
                waitingTimer_->setInterval(200);
                connect(waitingTimer_, &QTimer::timeout, this, &Form1::openWaitingFiles);
            }
            waitingTimer_->start();
            return;
        }
        openFromOutside(waitingFiles_.takeFirst());
    }
    if (waitingTimer_ != nullptr) {
        waitingTimer_->stop();
    }
}

void Form1::save() {
    if (collection_->currentFile().isEmpty()) {
        mnuSaveItem_Click();
        return;
    }
    CollectionFiles::save(*this);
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
SaveOutcome Form1::saveAs() {
    return endIfAsked(CollectionFiles::saveAs(*this));
}

SaveOutcome Form1::saveOnTheWayOut() {
    return endIfAsked(CollectionFiles::save(*this));
}

SaveOutcome Form1::endIfAsked(SaveOutcome outcome) {
    if (QuitAfterSave == 1 && outcome == SaveOutcome::Written) {
        endProgram();
    } else {
        QuitAfterSave = 0;
    }
    return outcome;
}

// The options are read once the page's file is chosen, after the modal questions, as the
// command's moment.
void Form1::mnuSaveAsHTML_Click() {
    CollectionFiles::saveAsHtml(*this, [this] { return htmlOptions(options().values()); });
}

void Form1::rememberFilesIn(const QString& settingsPath) {
    recentMenu->rememberIn(settingsPath);
}

const FileMemory& Form1::fileMemory() const {
    return recentMenu->memory();
}

FileMemory& Form1::fileMemory() {
    return recentMenu->memory();
}

void Form1::openRecent(const QString& path) {
    recentMenu->choose(path);
}
