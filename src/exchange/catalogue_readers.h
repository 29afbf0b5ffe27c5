#pragma once

#include "exchange/import_sheet.h"

#include <QByteArrayView>

// The readers of other catalogue programs' collections, one a program. Each has two
// functions:
// - isX(bytes): whether the file is that program's, from its bytes alone (never its name).
//   It is given at least the first 64 KiB of the file (the whole file when shorter) and
//   must decide from those; it reads nothing past them.
// - readX(bytes): the whole file read into a sheet of Catalogue::Builder. Any bytes: a
//   damaged, hostile or foreign file gives Sheet::error, a sentence of Catalogue's
//   (unreadable(), notMovies(), newerVersion()), within fixed bounds of memory and time.
// A new format is one reader here and one row in the table of import formats.
namespace Catalogue {

// GCstar's collections (.gcs, XML, the movie model) and the older GCfilms text (.gcf).
bool isGcstar(QByteArrayView head);
MovieImport::Sheet readGcstar(QByteArrayView bytes);

// Tellico: its zip archive (.tc, .bc) and its bare XML, every syntax version.
bool isTellico(QByteArrayView head);
MovieImport::Sheet readTellico(QByteArrayView bytes);

// Ant Movie Catalog: the binary .amc of versions 3.1 to 4.2, and its XML.
bool isAntMovieCatalog(QByteArrayView head);
MovieImport::Sheet readAntMovieCatalog(QByteArrayView bytes);

// Data Crow's XML export, before version 5 and from it.
bool isDataCrow(QByteArrayView head);
MovieImport::Sheet readDataCrow(QByteArrayView bytes);

// Griffith's XML export.
bool isGriffith(QByteArrayView head);
MovieImport::Sheet readGriffith(QByteArrayView bytes);

// Movie Collector's XML export.
bool isMovieCollector(QByteArrayView head);
MovieImport::Sheet readMovieCollector(QByteArrayView bytes);

// Delicious Library's XML: the library of version 1 and the property list of 2 and later.
bool isDeliciousLibrary(QByteArrayView head);
MovieImport::Sheet readDeliciousLibrary(QByteArrayView bytes);

}  // namespace Catalogue
