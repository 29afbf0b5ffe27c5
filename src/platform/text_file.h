#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// Whole-file reading and atomic writing, with failures turned into RuntimeError.

// Opens a file for reading, refusing at once what is not a regular file (a folder, a pipe,
// a device, a socket: 75), so that a reader never waits on a pipe nor reads without end.
// Throws RuntimeError (53, 75, 76, 57, ...) when the file cannot be opened.
void openFileForRead(QFile& file, const QString& path);

// What is at `path` when it is not a regular file: "a folder", "a pipe", "a device" or "a
// socket", in English; empty for a regular file and where there is nothing. Links are
// followed.
QString notAFileKind(const QString& path);
// One of those kinds as a message says it, in the user's language.
QString shownFileKind(const QString& kind);

// The most a file the program keeps for itself may hold before it is read (the recovery
// copy, reelkeep.ini, Options.INI): far above any real one. A recovery copy of 10000
// movies with 1350 characters each, none of them ASCII, is 27 MB.
inline constexpr qint64 kOwnFileMostBytes = 64 * 1024 * 1024;

// A regular file larger than `limit` bytes, found before anything reads it: moved aside,
// unread, to "<path>.too-large" (or "<path>.too-large-2" and so on when that is taken).
struct SetAside {
    qint64 bytes = 0;
    // The new path; empty when the file could not be moved (it stays as it is).
    QString movedTo;
};
std::optional<SetAside> setAsideIfLarger(const QString& path, qint64 limit);
// The size as a message gives it: whole megabytes (of 2^20 bytes), rounded up.
qint64 megabytes(qint64 bytes);
// "SUBJECT was too large to be one (N MB) and has been set aside as NAME." (or "... has
// been left as it is." when it could not be moved), in the user's language.
QString setAsideLine(const QString& subject, const SetAside& aside);

// Reads a whole regular file; throws RuntimeError (53, 75, 76, 57, ...) when that fails.
QByteArray readWholeFile(const QString& path);

// Writes bytes to a device and checks every write; throws RuntimeError on failure.
void writeAll(QIODevice& device, QByteArrayView bytes);

// Writes a file the safe way, as `write` fills it (through writeAll): into an unnamed
// temporary file in the same folder, flushed, linked and renamed over the target, so a
// failed or interrupted write never damages the file that was there and leaves nothing
// beside it. Where the file system has no unnamed files the temporary file is named
// "<name>.XXXXXX", and each save clears the ones a killed save of the same target left.
// A symbolic link is followed: the file it names is replaced, the link stays; an existing
// file keeps its permissions. Throws RuntimeError on any failure, having
// left the target as it was; an exception from `write` cancels the file the same way.
void saveFile(const QString& path, const std::function<void(QIODevice&)>& write);
// The same, but `write` answers once it has written whether the file is to be kept: false
// cancels it, leaving the target as it was, and saveFileIf gives false.
bool saveFileIf(const QString& path, const std::function<bool(QIODevice&)>& write);

// A save killed midway where the file system has no unnamed files (or one of an earlier
// version) leaves its temporary file "<name>.XXXXXX", six letters of both cases, beside the
// target, and one killed between linking the whole file in and renaming it leaves
// "<name>.saving-PID-N": each save takes away the target's own that belong to this user and
// are more than a minute old (a younger one may be another save's, still running), or whose
// process PID has ended. Nothing else.
void clearSaveLeftovers(const QString& target);

// Writes a whole file the safe way: into a temporary file in the same folder, flushed and
// renamed over the target, so a failed or interrupted write never damages the file that
// was there. Throws RuntimeError on any failure, having left the target as it was.
void saveWholeFile(const QString& path, QByteArrayView bytes);
