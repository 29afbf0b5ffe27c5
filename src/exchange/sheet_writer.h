#pragma once

#include <QByteArray>
#include <QString>

class MovieTable;

// The collection as an .xlsx workbook: one sheet with the CSV export's columns and header
// texts, one row per movie. Texts are text cells, so "007" and "=1+2" stay texts in every
// spreadsheet program; No., the year and the rating are numbers; the placeholders for "not
// given" are empty cells. The header row is bold and stays in view, an autofilter covers the
// rows, and each column is as wide as its longest text (at most kMaxColumnWidth).
namespace SheetFile {

// The most characters a spreadsheet cell holds. A longer text cannot be written whole, and
// a cut one would lose the rest without a word: the export refuses it (see xlsxImage).
inline constexpr int kMaxCellChars = 32767;
// The widest a column is made, in characters; a longer text wraps or runs on.
inline constexpr int kMaxColumnWidth = 60;

// The whole .xlsx file for movies 1 to MovieCount. Throws RuntimeError: 6 (Overflow), with
// a description naming the movie and the column, when a text is longer than kMaxCellChars
// (nothing is written then); 57 when the workbook cannot be made. The character U+0000,
// which no spreadsheet holds, is written as U+FFFD.
QByteArray xlsxImage(const MovieTable& table);

// Writes the file the safe way (temporary file, flush, rename). Throws RuntimeError and
// leaves an existing file as it was.
void saveXlsxFile(const QString& path, const MovieTable& table);

}  // namespace SheetFile
