// The collection as a spreadsheet file, on 10000 movies: the .xlsx export against writing
// the same bytes the same safe way (temporary file, flush, rename) from a ready buffer; for
// an .xlsx and an .ods file, the reading of every row, and the import up to its preview,
// each against reading the file whole. The .ods, and the .xlsx as LibreOffice Calc saves
// it, are made by Calc where it is installed.
//
//   bench_sheets [runs]     (default 21; medians, the runs of each pair interleaved)

#include "bench_util.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_import.h"
#include "exchange/sheet_reader.h"
#include "exchange/sheet_writer.h"
#include "model/medium.h"
#include "movie_tables.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

int benchExport(const MovieTable& table, const QTemporaryDir& dir, int runs) {
    const QString file = dir.filePath(QStringLiteral("movies.xlsx"));
    const QString baselineFile = dir.filePath(QStringLiteral("baseline.xlsx"));
    const QByteArray ready = SheetFile::xlsxImage(table);
    const auto [ms, base] = medianMsInTurns(
        runs, [&] { SheetFile::saveXlsxFile(file, table); },
        [&] { saveWholeFile(baselineFile, ready); });
    int rows = 0;
    SheetFile::readRows(readWholeFile(file), [&](Csv::Record&) { return ++rows > 0; });
    if (rows != table.MovieCount + 1) {
        std::fprintf(stderr, "the .xlsx export wrote %d rows\n", rows);
        return 1;
    }
    const QByteArray what =
        "Export .xlsx, " + QByteArray::number(ready.size() / 1024) + " KiB (writer)";
    printRow(what.constData(), ms, "ready .xlsx: temp file, flush, rename", base, "< 500 ms");
    return 0;
}

// Every row of the file through the reader, as an import takes them.
int benchRead(const char* operation, const QString& file, int runs) {
    int rows = 0;
    QString message;
    const auto [ms, base] = medianMsInTurns(
        runs,
        [&] {
            rows = 0;
            message = SheetFile::readRows(readWholeFile(file), [&](Csv::Record&) {
                ++rows;
                return true;
            });
        },
        [&] { (void)readWholeFile(file); });
    if (!message.isEmpty() || rows != MovieTable::kCapacity + 1) {
        std::fprintf(stderr, "%s: %d rows, %s\n", operation, rows, qPrintable(message));
        return 1;
    }
    printRow(operation, ms, "reading the same file whole", base, "< 300 ms");
    return 0;
}

// The file read into the import's preview, as File > Import > Spreadsheet... does: its rows
// read, the columns guessed, the plan made against an empty collection (every movie a row
// to add) and the preview's model built, with the rows it first shows read from it.
int benchPreview(const char* operation, const QString& file, int runs) {
    const MovieTable empty;
    int rows = 0;
    const auto [ms, base] = medianMsInTurns(
        runs,
        [&] {
            ImportPreviewModel model(MovieImport::readFile(file), empty, kFormatVhs);
            for (int r = 0; r < std::min(model.rowCount(), 40); ++r) {
                for (int c = 0; c < model.columnCount(); ++c) {
                    (void)model.index(r, c).data();
                }
            }
            rows = model.rowCount();
        },
        [&] { (void)readWholeFile(file); });
    if (rows != MovieTable::kCapacity) {
        std::fprintf(stderr, "%s: %d rows in the preview\n", operation, rows);
        return 1;
    }
    printRow(operation, ms, "reading the same file whole", base, "< 300 ms");
    return 0;
}

// Has LibreOffice save `file` as `format` into `folder`; false where it cannot.
bool convert(const QString& file, const QString& format, const QString& folder) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        return false;
    }
    QProcess process;
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + folder +
                               QStringLiteral("/profile"),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                           QStringLiteral("--outdir"), folder + QStringLiteral("/calc"), file});
    return process.waitForFinished(300000) && process.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    MovieTable table;
    QRandomGenerator rng(7);
    tables::fillRealistic(table, MovieTable::kCapacity, rng);
    QTemporaryDir dir;

    printHeader();
    const QString ours = dir.filePath(QStringLiteral("movies.xlsx"));
    if (benchExport(table, dir, runs) != 0 || benchRead("Read .xlsx, every row", ours, runs) != 0 ||
        benchPreview("Read .xlsx into the preview", ours, runs) != 0) {
        return 1;
    }
    const QString path = dir.path();
    if (!convert(ours, QStringLiteral("ods"), path) ||
        !convert(ours, QStringLiteral("xlsx"), path)) {
        std::printf("(no LibreOffice: the .ods and Calc's .xlsx are not measured)\n");
        return 0;
    }
    const QString ods = path + QStringLiteral("/calc/movies.ods");
    const QString calcXlsx = path + QStringLiteral("/calc/movies.xlsx");
    return benchRead("Read .ods (saved by Calc), every row", ods, runs) != 0 ||
                   benchPreview("Read .ods (saved by Calc) into the preview", ods, runs) != 0 ||
                   benchRead("Read .xlsx (saved by Calc), every row", calcXlsx, runs) != 0 ||
                   benchPreview("Read .xlsx (saved by Calc) into the preview", calcXlsx, runs) != 0
               ? 1
               : 0;
}
