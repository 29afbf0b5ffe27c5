#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Whole-file reading and atomic writing, with failures turned into RuntimeError.

// Reads a whole file; throws RuntimeError (53, 75, 76, 57, ...) when that fails.
QByteArray readWholeFile(const QString& path);

// Writes bytes to a device and checks every write; throws RuntimeError on failure.
void writeAll(QIODevice& device, QByteArrayView bytes);

// Writes a whole file the safe way: into a temporary file in the same folder, flushed and
// renamed over the target, so a failed or interrupted write never damages the file that
// was there. Throws RuntimeError on any failure, having left the target as it was.
void saveWholeFile(const QString& path, QByteArrayView bytes);
