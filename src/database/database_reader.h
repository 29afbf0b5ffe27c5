#pragma once

#include "model/movie.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <array>
#include <vector>

// Reading a database file (".kvr") of any of its three versions.
//
// The reader builds a new collection from a file; it never touches the open table, so a
// file that fails half-way leaves nothing behind (the caller replaces the table only with
// a collection that was read whole). It stops at the first failure: a first line that is
// no header, a bad field, a 10001st record or an end inside a record, whatever follows.

inline constexpr char kHeaderVersion1[] = "kvr.database";
inline constexpr char kHeaderVersion2[] = "kvr.database10b";
inline constexpr char kHeaderVersion3[] = "kvr.database10b2";

// A whole collection read from a file.
struct OpenedCollection {
    // False when the first line is none of the three headers; nothing else is read then.
    bool valid = false;
    // 1, 2 or 3 for a valid file.
    int version = 0;
    // The movies in file order, with the adjustments of the file's version made: movies[0]
    // becomes slot 1.
    std::vector<Movie> movies;
    // The movies of each format code 1 to 8; the other slots stay 0.
    std::array<qint16, 11> FormatCount{};
};

// Reads a whole database file from its bytes. Throws RuntimeError for a file that cannot
// be read as one: 62 "Input past end of file" (an empty file, a file that ends inside a
// record), 13 "Type mismatch" (an integer field that is not an optional minus and
// digits), 6 "Overflow" (an integer outside 16 bits), 9 "Subscript out of range" (a
// 10001st record).
OpenedCollection readDatabase(QByteArrayView bytes);
// Reads the rest of a device a chunk at a time, holding no more of it than the field being
// read and one chunk; a device that fails to read is 57 "Device I/O error".
OpenedCollection readDatabase(QIODevice& device);
// Reads a file; failing to open or read it throws the file's own error (53, 76, 57, ...),
// and anything that is not a regular file (a folder, a pipe, a device) fails at once with
// 75 "Path/File access error".
OpenedCollection readDatabaseFile(const QString& path);
