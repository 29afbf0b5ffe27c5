#pragma once

#include "platform/file_memory.h"

#include <QMenu>
#include <memory>

class Desktop;

// File > Open Recent: the collections last opened or saved, newest first, and the folder
// each file dialog starts in. Greyed out while the list is empty; it fills itself each time
// it opens. A file that is gone is taken off the list when chosen, so it is offered once.
class RecentMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP("Open Recent");

    // Stands in `fileMenu` just after `after`, and answers the desktop's questions about the
    // folder a file dialog starts in (the current file's, else the last one used).
    RecentMenu(QMenu* fileMenu, QAction* after, Desktop& desktop,
               std::function<QString()> currentFile);

    // Remembers the list and the last folder in this INI file from now on; until it is
    // called they are remembered for the run only.
    void rememberIn(const QString& settingsPath);
    const FileMemory& memory() const { return *memory_; }
    FileMemory& memory() { return *memory_; }
    // A collection was opened from or written to `path`: the first of the list.
    void fileUsed(const QString& path);
    // Chooses `path` as its item does.
    void choose(const QString& path);

Q_SIGNALS:
    // An item was chosen whose file still exists.
    void openRequested(const QString& path);

private:
    void fill();
    void update();

    Desktop& desktop_;
    std::unique_ptr<FileMemory> memory_ = std::make_unique<FileMemory>();
};
