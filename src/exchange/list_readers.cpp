/*
 * Reads a CSV or a spreadsheet file into a Sheet of rows, the header first. Both readers refuse
 * files over MovieCsv::kMaxFileBytes before decoding anything, share keeper to bound the rows, and
 * clear the rows whenever an error is set, so a sheet never holds both rows and an error.
 */
#include "exchange/import_rules.h"

#include "exchange/movie_csv.h"
#include "exchange/sheet_reader.h"
#include "model/movie_table.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace MovieImport {

namespace {

// The texts of the import, in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MovieImport)
};

QString decode(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // A leading UTF-8 byte-order mark is dropped and the rest read as UTF-8 unchecked. Otherwise a
    // single invalid UTF-8 sequence makes fromCp1252 read the whole file.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return utf8(bytes.sliced(3));
    }
    QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

QString tooLarge() {
    return Text::tr("the file is larger than %1 MiB; nothing is imported")
        .arg(MovieCsv::kMaxFileBytes / (1024 * 1024));
}

// Keeps the rows up to the bound and counts the rest; a file of far more rows than any
// collection has is given up at once.
std::function<bool(Csv::Record&)> keeper(Sheet& sheet) {
    // The lambda holds sheet by reference, so sheet must outlive the read. The header counts among
    // the kept rows. Returning false stops the reader once more than kMaxRowsRead rows have been
    // seen.
    return [&sheet](Csv::Record& record) {
        if (sheet.rows.size() < kMaxRows) {
            sheet.rows.append(std::move(record));
        } else if (++sheet.rowsNotKept > kMaxRowsRead - kMaxRows) {
            sheet.error = Text::tr(
                              "the file has more than %1 rows, and a collection holds %2 "
                              "movies at most; nothing is imported")
                              .arg(kMaxRowsRead)
                              .arg(MovieTable::kCapacity);
            return false;
        }
        return true;
    };
}

}  // namespace

Sheet readCsv(QByteArrayView bytes) {
    Sheet sheet;
    if (bytes.size() > MovieCsv::kMaxFileBytes) {
        sheet.error = tooLarge();
        return sheet;
    }
    const QString text = decode(bytes);
    Csv::readRecords(text, Csv::detectSeparator(text), keeper(sheet));
    if (!sheet.error.isEmpty()) {
        sheet.rows.clear();
    }
    return sheet;
}

Sheet readSpreadsheet(QByteArrayView bytes) {
    Sheet sheet;
    if (bytes.size() > MovieCsv::kMaxFileBytes) {
        sheet.error = tooLarge();
        return sheet;
    }
    const QString error = SheetFile::readRows(bytes, keeper(sheet));
    // An error from the reader replaces one set by keeper.
    if (!error.isEmpty()) {
        sheet.error = error;
    }
    if (!sheet.error.isEmpty()) {
        sheet.rows.clear();
    }
    return sheet;
}

}  // namespace MovieImport
