#pragma once

#include "exchange/import_sheet.h"

#include <QByteArrayView>
#include <QString>
#include <span>

// Every kind of file the import reads, in one table: a new format is one row here and one
// reader. The table gives the format's name, the file names that mark it, the test of its
// content, its reader, the import preview's title and the file dialog's filter; File >
// Import, the files given from outside (the command line, a drop, a second copy, the file
// manager) and the preview all go by it.
namespace MovieImport {

// Which item of File > Import offers a format.
enum class Family {
    // A list of movies as text (CSV): File > Import > CSV..., and Spreadsheet... too.
    List,
    // A spreadsheet: File > Import > Spreadsheet....
    Spreadsheet,
    // Another catalogue program's collection: File > Import > From Another Catalogue....
    Catalogue,
};

struct Format {
    // The program's or the kind's name; a program's is never translated.
    const char* name;
    Family family;
    // The file names its file dialog offers, "*.gcs;*.gcf".
    const char* patterns;
    // Where a file's name alone makes it a movie list for the import ("*.csv;*.tsv;*.txt"),
    // or nullptr where only the content does.
    const char* namedBy;
    // Whether a file is of this format by its first bytes (at least kHeadBytes of them, or
    // the whole file when shorter); nullptr for the format taken when no other is.
    bool (*recognises)(QByteArrayView head);
    // The whole file read into a sheet. Any bytes.
    Sheet (*read)(QByteArrayView bytes);
    // The import preview's title, marked for translation (context ImportFormats): "%1" is
    // the file's name and "%2" the format's.
    const char* previewTitle;
    // The file dialog's description of the format with its patterns, marked for
    // translation (context ImportFormats): "GCstar Collections (*.gcs;*.gcf)".
    const char* filter;
};

// How much of a file's start the content tests are given.
inline constexpr qsizetype kHeadBytes = 64 * 1024;

// The table, in the order the content tests are tried: the catalogues, then the
// spreadsheets (any zip no catalogue claims), then CSV, which takes anything else.
std::span<const Format> formats();
// The format of a file by its bytes.
const Format& formatOf(QByteArrayView bytes);
// The row of this name ("CSV", "Spreadsheet", "GCstar").
const Format& formatNamed(const char* name);

// The preview's title for the file of this format, in the user's language.
QString previewTitle(const Format& format, const QString& fileName);
// The file dialog's filter lines of the formats of these families, "Description|patterns|
// Description|patterns", in the user's language, in the order of the families. With
// `together`, first a line that offers all of them at once, described by `together`
// (marked for translation, context ImportFormats, "%1" the patterns).
QString fileFilter(std::initializer_list<Family> families, const char* together = nullptr);

// Reads a file of any of the formats, told apart by its content; at most
// MovieCsv::kMaxFileBytes of it are read. Throws RuntimeError when the file cannot be read.
Sheet readFile(const QString& path);
// Whether a file given from outside the program is for the import rather than a
// collection to open: a list by its name, or any format by its first bytes.
bool isMovieList(const QString& path);

}  // namespace MovieImport
