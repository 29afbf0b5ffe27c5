#pragma once

// Rows of spreadsheets for the tests of the spreadsheet files: what the reader gives, and
// what the CSV export says every spreadsheet of a table must read back as.

#include "exchange/csv.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "exchange/sheet_reader.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QtGlobal>

// Each row's line and cells.
using Rows = QList<QPair<int, QStringList>>;

// Every row the reader gives; its message goes to `message`, or is a warning.
inline Rows readAll(const QByteArray& file, QString* message = nullptr) {
    Rows rows;
    const QString said = SheetFile::readRows(file, [&](Csv::Record& r) {
        rows.append({r.line, r.fields});
        return true;
    });
    if (message != nullptr) {
        *message = said;
    } else if (!said.isEmpty()) {
        qWarning("%s", qPrintable(said));
    }
    return rows;
}

// The CSV export's records as sheet rows, the formula guard taken off: numbered one after another
// (a quoted line break makes a record span lines of text, not rows), without the empty cells at the
// end.
inline Rows csvRows(const MovieTable& table) {
    Rows rows;
    const QByteArray csv = MovieCsv::csvImage(table);
    Csv::readRecords(QString::fromUtf8(csv.sliced(3)), u',', [&](Csv::Record& r) {
        while (!r.fields.isEmpty() && r.fields.last().isEmpty()) {
            r.fields.removeLast();
        }
        for (QString& field : r.fields) {
            field = MovieImport::withoutFormulaGuard(field);
        }
        rows.append({int(rows.size()) + 1, r.fields});
        return true;
    });
    return rows;
}
