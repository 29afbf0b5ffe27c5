// The collection in and out of other programs, on 10000 movies: the CSV and PDF exports
// against writing the same bytes the same safe way (temporary file, flush, rename) from a
// ready buffer, measured in the same run; the CSV import against reading the file; the
// PDF's longest wait between two progress updates (the median of five runs' longest).
//
//   bench_exchange [runs]     (default 41, a tenth of that for the PDF; medians)
//
// The runs of the command, the writer and the baseline are interleaved, so that the
// flush's wide spread on this machine falls on all of them alike.

#include "bench_util.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_csv.h"
#include "exchange_dialogs/collection_printer.h"
#include "movie_tables.h"
#include "platform/text_file.h"
#include "test_app.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Titles with the characters a spreadsheet must quote, and some Windows-1252 lacks.
void fillTable(MovieTable& t) {
    QRandomGenerator rng(7);
    tables::fillRealistic(t, MovieTable::kCapacity, rng);
    for (int i = 1; i <= t.MovieCount; i += 9) {
        t.MovieName[static_cast<std::size_t>(i)] += QStringLiteral(", \"the cut\" \u263a");
    }
}

int benchCsvExport(TestApp& app, int runs) {
    const QString file = app.path(QStringLiteral("movies.csv"));
    const QString baselineFile = app.path(QStringLiteral("baseline.csv"));
    const QByteArray ready = MovieCsv::csvImage(app.table());
    saveWholeFile(file, ready);  // the file exists: every command asks to replace it
    QAction* item = app.form().findChild<QAction*>(QStringLiteral("exportCsvAction"));

    std::vector<double> build, writer, command, baseline;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(timedMs([&] { saveWholeFile(baselineFile, ready); }));
        build.push_back(timedMs([&] { (void)MovieCsv::csvImage(app.table()); }));
        writer.push_back(timedMs([&] { MovieCsv::saveCsvFile(file, app.table()); }));
        app.desktop.files.enqueue(file);
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        command.push_back(timedMs([&] { item->trigger(); }));
    }
    if (app.desktop.messages.size() != runs || app.desktop.unexpected != 0 ||
        readWholeFile(file) != ready) {
        std::fprintf(stderr, "the CSV export did not run as scripted\n");
        return 1;
    }
    app.desktop.messages.clear();

    const double base = median(baseline);
    const char* const baseName = "ready CSV: temp file, flush, rename";
    const QByteArray size = QByteArray::number(ready.size() / 1024) + " KiB";
    printRow(QByteArray("Export CSV, " + size + " (command)").constData(), median(command),
             baseName, base, "within 3x");
    printRow("CSV built and saved (writer)", median(writer), baseName, base, "within 3x");
    printRow("CSV built in memory", median(build), baseName, base, "(part of the above)");
    return 0;
}

// Reading a spreadsheet of 10000 rows for an import: decoding, parsing, guessing the
// columns, making the plan and building the preview's model, with the rows a preview first
// shows read from it.
int benchCsvImport(TestApp& app, int runs) {
    const QByteArray bytes = MovieCsv::csvImage(app.table());
    const QString file = app.path(QStringLiteral("import.csv"));
    saveWholeFile(file, bytes);
    int rows = 0;
    // Into an empty collection, so that every movie of the file is a row to add.
    const MovieTable empty;
    const double ms = medianMs(runs, [&] {
        ImportPreviewModel model(MovieImport::readFile(file), empty, kFormatVhs);
        for (int r = 0; r < std::min(model.rowCount(), 40); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                (void)model.index(r, c).data();
            }
        }
        rows = model.rowCount();
    });
    const double base = medianMs(runs, [&] { (void)readWholeFile(file); });
    if (rows != MovieTable::kCapacity) {
        std::fprintf(stderr, "the import read %d rows\n", rows);
        return 1;
    }
    printRow("Import CSV: read, check, preview model", ms, "reading the same file whole", base,
             "< 100 ms");
    return 0;
}

// The PDF of the whole collection through the command, and on its own with the longest
// wait between two progress updates, which is what the progress bar shows.
constexpr int kPdfWaitRuns = 5;

int benchPdf(TestApp& app, int runs) {
    const QString file = app.path(QStringLiteral("movies.pdf"));
    const QString baselineFile = app.path(QStringLiteral("baseline.pdf"));
    QAction* item = app.form().findChild<QAction*>(QStringLiteral("exportPdfAction"));
    app.list();
    saveWholeFile(file, "old");  // the file exists: every command asks to replace it
    const std::vector<double> command = [&] {
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            app.desktop.files.enqueue(file);
            app.desktop.answers.enqueue(Desktop::Answer::Yes);
            ms.push_back(timedMs([&] { item->trigger(); }));
        }
        return ms;
    }();
    const QByteArray ready = readWholeFile(file);
    std::vector<double> baseline;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(timedMs([&] { saveWholeFile(baselineFile, ready); }));
    }

    PrintJob job;
    job.grid = &app.form().grid();
    job.rows = app.form().shownMovies();
    job.date = QDate::currentDate();
    // Each run's longest wait, over a few runs: the median is the program's, while a pause
    // of the machine itself (a shared virtual machine stops for tens of milliseconds now
    // and then) counts in one run only.
    std::vector<double> longestSteps;
    int pages = 0;
    for (int run = 0; run < kPdfWaitRuns; ++run) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter(&pdf);
        pages = pageCount(pdf, job);
        double longest = 0;
        QElapsedTimer step;
        step.start();
        paintCollection(painter, pdf, job, [&](int done, int count) {
            longest = std::max(longest, static_cast<double>(step.nsecsElapsed()) / 1e6);
            step.restart();
            return done <= count;
        });
        longestSteps.push_back(longest);
    }
    const double longestStep = median(longestSteps);
    if (app.desktop.unexpected != 0 || app.desktop.messages.size() != runs || ready.size() < 1000) {
        std::fprintf(stderr, "the PDF export did not run as scripted\n");
        return 1;
    }
    app.desktop.messages.clear();
    const double base = median(baseline);
    const char* const baseName = "ready PDF: temp file, flush, rename";
    const QByteArray what =
        QByteArray::number(pages) + " pages, " + QByteArray::number(ready.size() / 1024) + " KiB";
    printRow(QByteArray("Export PDF, " + what + " (command)").constData(), median(command),
             baseName, base, "< 3000 ms");
    printRow("PDF: longest wait for the progress bar", longestStep, baseName, base, "< 100 ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    TestApp app;
    fillTable(app.table());

    printHeader();
    if (benchCsvExport(app, runs) != 0 || benchCsvImport(app, runs) != 0) {
        return 1;
    }
    return benchPdf(app, std::max(1, runs / 10));
}
