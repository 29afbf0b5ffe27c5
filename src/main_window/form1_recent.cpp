#include "main_window/form1.h"

#include "collection/collection.h"
#include "platform/desktop.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kRecentCaption = QStringLiteral("Open Recent");

QString missingMessage(const QString& path) {
    return QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" no longer exists; it has been removed from Open Recent.");
}

// "&1 /home/me/movies.kvr": the number is the item's key, and an "&" in the path shows.
QString itemCaption(int number, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(number) + shown;
}

}  // namespace

void Form1::connectRecentFiles() {
    recentMenu = new QMenu(kRecentCaption, this);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    const QList<QAction*> items = mnuFile->actions();
    const qsizetype open = items.indexOf(mnuOpenItem);
    QAction* before = open + 1 < items.size() ? items[open + 1] : nullptr;
    mnuFile->insertMenu(before, recentMenu)->setObjectName(QStringLiteral("recentAction"));
    connect(recentMenu, &QMenu::aboutToShow, this, &Form1::fillRecentMenu);
    // The desktop may outlive the window.
    desktop_.startFolder = [form = QPointer<Form1>(this)] {
        return form ? form->fileMemory_->startFolder(form->collection_->currentFile()) : QString();
    };
    desktop_.fileChosen = [form = QPointer<Form1>(this)](const QString& path) {
        if (form) {
            form->fileMemory_->fileChosen(path);
        }
    };
    updateRecentMenu();
}

void Form1::rememberFilesIn(const QString& settingsPath) {
    fileMemory_ = std::make_unique<FileMemory>(settingsPath);
    updateRecentMenu();
}

void Form1::collectionFileUsed(const QString& path) {
    fileMemory_->addRecent(path);
    updateRecentMenu();
}

void Form1::updateRecentMenu() {
    recentMenu->menuAction()->setEnabled(!fileMemory_->recentFiles().isEmpty());
}

void Form1::fillRecentMenu() {
    recentMenu->clear();
    int number = 0;
    for (const QString& path : fileMemory_->recentFiles()) {
        QAction* item = recentMenu->addAction(itemCaption(++number, path));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

// A file that is gone is taken off the list, so it is offered only once.
void Form1::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        fileMemory_->removeRecent(path);
        updateRecentMenu();
        desktop_.message(missingMessage(path), Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    openCollectionFile(path);
}
