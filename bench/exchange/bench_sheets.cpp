// The collection as a spreadsheet file, on 10000 movies: the .xlsx export against writing
// the same bytes the same safe way (temporary file, flush, rename) from a ready buffer; the
// reading of every row of an .xlsx and an .ods file against reading the file whole. The
// .ods, and the .xlsx as LibreOffice Calc saves it, are made by Calc where it is installed.
//
//   bench_sheets [runs]     (default 21; medians, the runs of each pair interleaved)

#include "bench_util.h"
#include "exchange/sheet_reader.h"
#include "exchange/sheet_writer.h"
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
    if (benchExport(table, dir, runs) != 0 ||
        benchRead("Read .xlsx, every row", dir.filePath(QStringLiteral("movies.xlsx")), runs) !=
            0) {
        return 1;
    }
    const QString path = dir.path();
    if (!convert(dir.filePath(QStringLiteral("movies.xlsx")), QStringLiteral("ods"), path) ||
        !convert(dir.filePath(QStringLiteral("movies.xlsx")), QStringLiteral("xlsx"), path)) {
        std::printf("(no LibreOffice: the .ods and Calc's .xlsx are not measured)\n");
        return 0;
    }
    return benchRead("Read .ods (saved by Calc), every row",
                     path + QStringLiteral("/calc/movies.ods"), runs) != 0 ||
                   benchRead("Read .xlsx (saved by Calc), every row",
                             path + QStringLiteral("/calc/movies.xlsx"), runs) != 0
               ? 1
               : 0;
}
