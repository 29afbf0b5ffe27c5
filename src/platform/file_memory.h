#pragma once

#include <QString>
#include <QStringList>

// What the program remembers of the files it worked with, beyond Options.INI: the last
// collections opened or saved, newest first, and the folder of the last file chosen in a
// file dialog. It lives in one INI file that is never required: a missing, damaged or
// unwritable file is an empty memory, and the program works on without a word. A file far
// too large to be one is set aside unread, and that alone is worth a line (notice()).
class FileMemory {
public:
    static constexpr int kRecentCount = 8;

    // Remembers in the INI file at `settingsPath`; with no path, for this run only.
    explicit FileMemory(const QString& settingsPath = QString());
    // Once a file above kOwnFileMostBytes was found and moved aside: the line that says so,
    // for the window to show. Empty otherwise. A file that could not be moved is left and
    // the memory lasts this run only.
    const QString& notice() const { return notice_; }
    // reelkeep.ini in the user's configuration folder.
    static QString defaultPath();

    // Newest first, each path once, at most kRecentCount.
    const QStringList& recentFiles() const { return recent_; }
    // A collection opened or saved goes to the top of the list, the oldest falling off.
    void addRecent(const QString& path);
    void removeRecent(const QString& path);

    const QString& lastFolder() const { return lastFolder_; }
    // A file chosen in a file dialog: its folder is the last one used.
    void fileChosen(const QString& path);

    // The medium an import gives movies whose row names none; 0 until one was chosen.
    qint16 importMedium() const { return importMedium_; }
    void setImportMedium(qint16 code);

    // Where a file dialog starts: the folder of the current file, else the last folder used,
    // else the home folder; a folder that is gone no longer counts.
    QString startFolder(const QString& currentFile) const;

private:
    void load();
    void store() const;

    QString settingsPath_;
    QString notice_;
    QStringList recent_;
    QString lastFolder_;
    qint16 importMedium_ = 0;
};
