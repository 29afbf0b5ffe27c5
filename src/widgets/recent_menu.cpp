/*
 * Builds File > Open Recent on top of a FileMemory, which holds the list and the last folder.
 * After each change to the list, the menu enables or greys itself. Its items are rebuilt each time
 * it is about to show. The constructor also points the desktop's startFolder and fileChosen
 * callbacks at the memory. Choosing an item checks that the file still exists before openRequested
 * is emitted.
 */
#include "widgets/recent_menu.h"

#include "platform/desktop.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

QString missingMessage(const QString& path) {
    return RecentMenu::tr("The file %1 no longer exists; it has been removed from Open Recent.")
        .arg(QDir::toNativeSeparators(path));
}

// "&1 /home/me/movies.kvr": the number is the item's key, and an "&" in the path shows.
QString itemCaption(int number, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    // Doubling every "&" keeps it from being read as a mnemonic marker, so "a&b.kvr" is shown as
    // written.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(number) + shown;
}

}  // namespace

RecentMenu::RecentMenu(QMenu* fileMenu, QAction* after, Desktop& desktop,
                       std::function<QString()> currentFile)
    : QMenu(tr(kCaption), fileMenu), desktop_(desktop) {
    setObjectName(QStringLiteral("recentMenu"));
    const QList<QAction*> items = fileMenu->actions();
    const qsizetype at = items.indexOf(after);
    // The submenu goes in front of the action that follows `after`; when `after` is the last
    // action or is not in the menu, `before` is null and insertMenu appends it at the end.
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    fileMenu->insertMenu(before, this)->setObjectName(QStringLiteral("recentAction"));
    connect(this, &QMenu::aboutToShow, this, &RecentMenu::fill);
    // The desktop may outlive the menu.
    desktop_.startFolder = [menu = QPointer<RecentMenu>(this), currentFile] {
        return menu ? menu->memory_->startFolder(currentFile()) : QString();
    };
    desktop_.fileChosen = [menu = QPointer<RecentMenu>(this)](const QString& path) {
        if (menu) {
            menu->memory_->fileChosen(path);
        }
    };
    update();
}

void RecentMenu::rememberIn(const QString& settingsPath) {
    // The memory used until now is dropped, and nothing it recorded during the run is carried over
    // into the new one.
    memory_ = std::make_unique<FileMemory>(settingsPath);
    update();
    // A settings file set aside unread is said once the window is up.
    if (!memory_->notice().isEmpty()) {
        // The notice is copied into the lambda, and the zero timer delays the message until the
        // event loop runs.
        QTimer::singleShot(0, this, [this, notice = memory_->notice()] {
            desktop_.message(notice, Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        });
    }
}

void RecentMenu::fileUsed(const QString& path) {
    memory_->addRecent(path);
    update();
}

void RecentMenu::update() {
    menuAction()->setEnabled(!memory_->recentFiles().isEmpty());
}

void RecentMenu::fill() {
    clear();
    int number = 0;
    for (const QString& path : memory_->recentFiles()) {
        // Numbering starts at 1, so the items read &1, &2 and so on, with object names
        // recentFile1, recentFile2 and so on.
        QAction* item = addAction(itemCaption(++number, path));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        // The path is captured by value, so each item opens the path it was built with even if the
        // list changes afterwards.
        connect(item, &QAction::triggered, this, [this, path] { choose(path); });
    }
}

void RecentMenu::choose(const QString& path) {
    // isFile is also false for a folder. Either way the entry is dropped, the menu greys out if it
    // was the last one, and no signal is sent.
    if (!QFileInfo(path).isFile()) {
        memory_->removeRecent(path);
        update();
        desktop_.message(missingMessage(path), Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    Q_EMIT openRequested(path);
}
