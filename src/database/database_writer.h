#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

class MovieTable;
struct Movie;

// Writing a database file: always the newest version ("kvr.database10b2"), one header
// line and then one record line per movie 1 to MovieCount, in 14-character print zones.

// The bytes of a whole database file for the table, and whether any text held a
// character that Windows-1252 cannot store (written as "?"). The table is not touched.
struct DatabaseImage {
    QByteArray bytes;
    bool lossy = false;
};
DatabaseImage databaseImage(const MovieTable& table);

// Writes the whole file for the table to a device a few records at a time, the same bytes
// as databaseImage, checking every write; throws RuntimeError when a write fails. Gives
// whether some text held a character written as "?", as databaseImage's `lossy`.
bool writeDatabase(const MovieTable& table, QIODevice& device);

// Writes the table as a whole file the safe way (a temporary file in the same folder,
// flushed and renamed over the target), streamed. When some text held a character that
// Windows-1252 cannot store, `keepLossy` is asked once everything is written, before the
// file takes the target's place: false cancels it (no `keepLossy` keeps it). Gives whether
// the file was written; a failure leaves the target as it was and throws RuntimeError.
bool saveDatabaseFile(const QString& path, const MovieTable& table,
                      const std::function<bool()>& keepLossy = {});
// The same for bytes made ready before.
void saveDatabaseFile(const QString& path, const QByteArray& bytes);

// What a written file does to the table, made once the file is written: every "_" in a
// name or comment becomes ",", an empty or one-blank comment becomes "-", and a genre of
// blanks only (empty included) becomes "-", as the file now holds them.
void applySavedExchanges(MovieTable& table);
// The same for one movie in use.
void applySavedExchanges(Movie& movie);
