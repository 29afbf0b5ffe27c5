/*
 * Remembers the recent files, the folder of the last chosen file and an import medium code in an
 * INI file. The file is loaded once at construction, and store() writes all three back after each
 * change. An empty settings path turns every store into nothing.
 */
#include "platform/file_memory.h"

#include "platform/text_file.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kRecentKey = QStringLiteral("Files/Recent");
const QString kLastFolderKey = QStringLiteral("Files/LastFolder");
const QString kImportMediumKey = QStringLiteral("Import/Medium");

// Paths are kept absolute and clean, so one file is one entry however it was named.
QString normalPath(const QString& path) {
    // An empty path stays empty, so callers can test for it instead of getting the current folder.
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isFolder(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

}  // namespace

FileMemory::FileMemory(const QString& settingsPath) : settingsPath_(settingsPath) {
    load();
}

QString FileMemory::defaultPath() {
    return userConfigFolder() + QStringLiteral("/reelkeep.ini");
}

void FileMemory::addRecent(const QString& path) {
    const QString file = normalPath(path);
    if (file.isEmpty()) {
        return;
    }
    // Removing the file first moves an existing entry to the front instead of adding it twice; the
    // list is then cut to kRecentCount.
    recent_.removeAll(file);
    recent_.prepend(file);
    while (recent_.size() > kRecentCount) {
        recent_.removeLast();
    }
    store();
}

void FileMemory::removeRecent(const QString& path) {
    // The file is written only when an entry was actually removed.
    if (recent_.removeAll(normalPath(path)) > 0) {
        store();
    }
}

void FileMemory::fileChosen(const QString& path) {
    const QString folder = QFileInfo(normalPath(path)).path();
    // A file chosen in the folder already remembered writes nothing.
    if (!path.isEmpty() && folder != lastFolder_) {
        lastFolder_ = folder;
        store();
    }
}

void FileMemory::setImportMedium(qint16 code) {
    if (code != importMedium_) {
        importMedium_ = code;
        store();
    }
}

QString FileMemory::startFolder(const QString& currentFile) const {
    if (!currentFile.isEmpty()) {
        const QString folder = QFileInfo(normalPath(currentFile)).path();
        if (isFolder(folder)) {
            return folder;
        }
    }
    // The current file's folder comes first if it still exists, then the remembered folder if it
    // still exists, else the home folder.
    return isFolder(lastFolder_) ? lastFolder_ : QDir::homePath();
}

// Whatever the file holds that is not a list of paths and a folder is passed over.
void FileMemory::load() {
    // A missing settings file leaves every value at its default.
    if (settingsPath_.isEmpty() || !QFileInfo(settingsPath_).isFile()) {
        return;
    }
    // The settings reader takes a file whole, and a later write reads it first.
    if (const std::optional<SetAside> aside = setAsideIfLarger(settingsPath_, kOwnFileMostBytes)) {
        notice_ = setAsideLine(QDir::toNativeSeparators(settingsPath_), *aside);
        // An empty movedTo means the large file stayed in place; clearing the path keeps store
        // from reading it and writing over it.
        if (aside->movedTo.isEmpty()) {
            settingsPath_.clear();
        }
        return;
    }
    QSettings settings(settingsPath_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        return;
    }
    for (const QString& path : settings.value(kRecentKey).toStringList()) {
        const QString file = normalPath(path);
        // The raw entry must be absolute; entries that repeat after cleaning, and those past
        // kRecentCount, are dropped.
        if (QDir::isAbsolutePath(path) && !recent_.contains(file) &&
            recent_.size() < kRecentCount) {
            recent_.append(file);
        }
    }
    bool ok = false;
    const int medium = settings.value(kImportMediumKey).toInt(&ok);
    // Only codes 1 to 8 are taken; anything else leaves the current value.
    if (ok && medium >= 1 && medium <= 8) {
        importMedium_ = static_cast<qint16>(medium);
    }
    const QString folder = settings.value(kLastFolderKey).toString();
    if (QDir::isAbsolutePath(folder)) {
        lastFolder_ = QDir::cleanPath(folder);
    }
}

void FileMemory::store() const {
    if (settingsPath_.isEmpty()) {
        return;
    }
    // Makes the settings folder on the first store.
    QDir().mkpath(QFileInfo(settingsPath_).path());
    QSettings settings(settingsPath_, QSettings::IniFormat);
    settings.setValue(kRecentKey, recent_);
    settings.setValue(kLastFolderKey, lastFolder_);
    // A zero medium writes no key, so any key already in the file is left as it is.
    if (importMedium_ != 0) {
        settings.setValue(kImportMediumKey, importMedium_);
    }
    // Writes the file now rather than when the settings object is destroyed.
    settings.sync();
}
