/*
 * Puts the File menu's recent-file list in RecentMenu: choosing an entry opens that collection,
 * and each written collection is recorded. The other methods pass straight through to recentMenu.
 */
#include "main_window/form1.h"

#include "collection/collection.h"
#include "widgets/recent_menu.h"

// Must run before the methods below, which all dereference recentMenu.
void Form1::connectRecentFiles() {
    recentMenu = new RecentMenu(mnuFile, mnuOpenItem, desktop_,
                                [this] { return collection_->currentFile(); });
    connect(recentMenu, &RecentMenu::openRequested, this, &Form1::openCollectionFile);
    connect(collection_, &Collection::written, recentMenu, &RecentMenu::fileUsed);
}

void Form1::rememberFilesIn(const QString& settingsPath) {
    recentMenu->rememberIn(settingsPath);
}

const FileMemory& Form1::fileMemory() const {
    return recentMenu->memory();
}

void Form1::openRecent(const QString& path) {
    recentMenu->choose(path);
}
