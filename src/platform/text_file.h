#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>

// Whole-file reading and atomic writing, with failures turned into RuntimeError.

// Opens a file for reading, refusing at once what is not a regular file (a folder, a pipe,
// a device, a socket: 75), so that a reader never waits on a pipe nor reads without end.
// Throws RuntimeError (53, 75, 76, 57, ...) when the file cannot be opened.
void openFileForRead(QFile& file, const QString& path);

// Reads a whole regular file; throws RuntimeError (53, 75, 76, 57, ...) when that fails.
QByteArray readWholeFile(const QString& path);

// Writes bytes to a device and checks every write; throws RuntimeError on failure.
void writeAll(QIODevice& device, QByteArrayView bytes);

// Writes a file the safe way, as `write` fills it (through writeAll): into a temporary
// file in the same folder, flushed and renamed over the target, so a failed or interrupted
// write never damages the file that was there. Throws RuntimeError on any failure, having
// left the target as it was; an exception from `write` cancels the file the same way.
void saveFile(const QString& path, const std::function<void(QIODevice&)>& write);
// The same, but `write` answers once it has written whether the file is to be kept: false
// cancels it, leaving the target as it was, and saveFileIf gives false.
bool saveFileIf(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes a whole file the safe way: into a temporary file in the same folder, flushed and
// renamed over the target, so a failed or interrupted write never damages the file that
// was there. Throws RuntimeError on any failure, having left the target as it was.
void saveWholeFile(const QString& path, QByteArrayView bytes);
