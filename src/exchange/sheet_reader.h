#pragma once

#include "exchange/csv.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

// Spreadsheet files read for an import: the first sheet of an .xlsx workbook or of an .ods
// document, row by row, as the CSV reader gives its records. Any bytes: a damaged or hostile
// file gives a message, within fixed bounds of memory and time.
namespace SheetFile {

// What a file may unpack to, counted over every part read; the directory's sizes are not
// trusted, the bytes are counted as they come.
inline constexpr qint64 kMaxUnpackedBytes = 100 * 1024 * 1024;
// The last row and the last column a cell with a value may stand in.
inline constexpr int kMaxRows = 1000000;
inline constexpr int kMaxColumns = 16384;
// The cells given in all, the empty ones before a value in its row counted too, so that a
// sheet of sparse or repeated cells cannot make more work than this.
inline constexpr qint64 kMaxCells = 10000000;

// Whether the bytes start as a zip archive does, as .xlsx and .ods files do.
bool looksLikeZip(QByteArrayView bytes);

// Reads the first sheet and gives `take` each row that holds a value, in order: `line` is
// the sheet's row number (1-based), `fields` the cells' texts from column A on, empty for an
// empty cell, without the empty cells at the end; `fault` stays empty. Numbers read as
// typed ("1999", "4.5", "0.1"), dates as "YYYY-MM-DD", truth values as "TRUE" and "FALSE",
// an error as its code ("#N/A"), a formula as its last result, paragraphs of a cell joined
// with line breaks. Reading stops when `take` returns false.
//
// Gives an empty string when the sheet was read (or `take` stopped it), else one line for
// the user that says why not, starting "the file is not a spreadsheet Reelkeep can read: "
// or naming the bound that was passed. Rows given before such a failure are to be dropped:
// the file as a whole is not imported.
QString readRows(QByteArrayView fileBytes, const std::function<bool(Csv::Record&)>& take);

}  // namespace SheetFile
