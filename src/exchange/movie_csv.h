#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class MovieTable;

// The collection as a spreadsheet: one CSV file, UTF-8 with a byte order mark, a header
// row and one row per movie. Every character of every text survives the way out and the
// way back in; the placeholders for "not given" become empty cells and come back.
namespace MovieCsv {

// The header row, in file order.
QStringList headers();

// The medium's name in a spreadsheet: its label for codes 1 to 8, else the code itself.
QString mediumText(int code);

// The whole file for movies 1 to MovieCount.
QByteArray csvImage(const MovieTable& table);

// Writes the file the safe way (temporary file, flush, rename). Throws RuntimeError and
// leaves an existing file as it was.
void saveCsvFile(const QString& path, const MovieTable& table);

// One movie read from a spreadsheet, checked and ready to be added.
struct ImportedMovie {
    QString name;
    qint16 year = 1000;
    qint16 format = 3;
    QString region;
    QString rating;
    QString comment;
    QString genre;
    int line = 0;  // where its row starts in the file
};

// A spreadsheet of a full collection with long comments is a few MiB; anything past this
// is no collection, and the bound keeps the memory an import takes small.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// How many of `count` movies fit into the table now.
int fittingCount(const MovieTable& table, int count);

// Writes the movie's values into `slot`; the counts stay as they are.
void putMovie(MovieTable& table, int slot, const ImportedMovie& movie);

// Appends the movies that fit after the last one and counts them in FormatCount. Gives how
// many were added.
int appendMovies(MovieTable& table, const QList<ImportedMovie>& movies);

}  // namespace MovieCsv
