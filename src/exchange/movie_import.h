#pragma once

#include "exchange/csv.h"
#include "exchange/import_formats.h"
#include "exchange/import_sheet.h"
#include "exchange/movie_csv.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class MovieTable;

// A movie list from another program (a CSV file, a spreadsheet, a movie site's export)
// read into the collection: the rows of the file, the field each column fills, and what
// importing them would do, with every value changed on the way in said once per cause.
//
// A file that Reelkeep exported (its No. column) and that was edited in a spreadsheet
// comes back as an update: the movies whose values differ, the rows to add, and the
// movies the file no longer has.
namespace MovieImport {

// A medium as the edit dialogs name it ("VHS-Copy"); a code of none of the eight as its
// number.
QString mediumLabel(int code);

// What a column of the file fills.
enum class Field { Ignored, Number, Medium, Name, Year, Region, Genre, Rating, Comment };
inline constexpr int kFieldCount = 9;

// The field's name as the preview shows it: "Name", "Year", ..., "No." and "(ignored)".
QString fieldLabel(Field field);

// A full collection and a header are kept; the rows past them are counted up to
// kMaxRowsRead, where a file is given up as no list of movies.
inline constexpr int kMaxRows = 10000 + 1;
inline constexpr int kMaxRowsRead = 100000;

// A CSV file's bytes: UTF-8 with or without the mark, else Windows-1252; comma or
// semicolon. Any bytes.
Sheet readCsv(QByteArrayView bytes);
// The first sheet of an .xlsx or .ods file. Any bytes.
Sheet readSpreadsheet(QByteArrayView bytes);
// What the user decides in the preview.
struct Choices {
    // The field of each column of the header row, in file order.
    QList<Field> columns;
    // The medium of a movie whose row names none.
    qint16 defaultMedium = 3;
};

// The column finder: each header by its name, in English, German, French, Spanish,
// Italian, Dutch, Swedish or Finnish and as the movie sites name them, without regard to
// case; a column named twice fills its field once; a site's average rating fills none. A
// No. column is taken as the numbers of `collection`'s movies (an update) when the names
// of the file's numbered rows are mostly those movies' names; else it is ignored and the
// rows are added.
Choices guessChoices(const Sheet& sheet, const MovieTable* collection = nullptr);

// A CSV cell that a spreadsheet would take as a formula (it starts with =, +, -, @, a tab
// or a carriage return and is no plain number, leading apostrophes aside) is written with
// a leading apostrophe, which the import takes off again, from a CSV file or from the
// spreadsheet a spreadsheet program made of it (which keeps the apostrophe as text).
bool needsFormulaGuard(QStringView text);
// The cell without that apostrophe; any other cell as it stands.
QString withoutFormulaGuard(const QString& cell);

// A movie of the collection that the file changes (an update).
struct MovieUpdate {
    int number = 0;  // its No. in the collection
    int line = 0;
    MovieCsv::ImportedMovie before;
    MovieCsv::ImportedMovie after;
    // "Year: 1978 -> 1979; Rating: 3 -> 4", the fields that differ in the order of the
    // header, empty values shown as "(none)".
    QString differences() const;
};

// What importing the file would do.
struct Plan {
    // The file's movies to add, in file order (at most a full collection of them).
    QList<MovieCsv::ImportedMovie> movies;
    // For each of `movies`: the No. of the same movie (same name and year, ignoring case and
    // accents) in the collection, or 0. Such a movie is left out unless the user takes it.
    QList<int> duplicateOf;
    int moviesNotKept = 0;
    // Values changed on the way in (a rating halved, a year from a date, a medium mapped, a
    // text cut to its field's length), by kind.
    QList<Note> changes;
    // Values and rows left out (a year that is no year, a row without a name, a column no
    // field takes), by kind.
    QList<Note> problems;
    // False when nothing can be imported; `problems` says why.
    bool usable = true;

    // An update: the file has a No. column. Rows whose No. is a movie of the collection
    // change that movie; rows without one are added.
    bool update = false;
    QList<MovieUpdate> updates;
    // The movies of the collection the file lacks, by No., ascending.
    QList<int> missing;
};

Plan makePlan(const Sheet& sheet, const Choices& choices, const MovieTable& collection);

// What the user ticked in the preview.
struct Decision {
    // For each of the plan's `movies`: whether it is added. By default every movie that is
    // not a duplicate.
    QList<bool> take;
    // Whether the movies missing from an update's file are removed.
    bool removeMissing = false;
};
Decision defaultDecision(const Plan& plan);

// Applies the plan to the table: the updates, the removal of the missing movies when
// decided, then the taken movies that fit, appended. FormatCount follows. Gives true when
// the table changed.
bool apply(MovieTable& table, const Plan& plan, const Decision& decision);

// How many of the taken movies fit into `table` after the removals.
int addingCount(const MovieTable& table, const Plan& plan, const Decision& decision);

}  // namespace MovieImport
