// The collection in and out of other programs, on 10000 movies: the CSV export against
// writing the same bytes the same safe way (temporary file, flush, rename) from a ready
// buffer, measured in the same run.
//
//   bench_exchange [runs]     (default 41; medians)
//
// The runs of the command, the writer and the baseline are interleaved, so that the
// flush's wide spread on this machine falls on all of them alike.

#include "bench_util.h"
#include "exchange/movie_csv.h"
#include "movie_tables.h"
#include "platform/text_file.h"
#include "test_app.h"

#include <QAction>
#include <QApplication>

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
    QAction* item = app.form().findChild<QAction*>(QStringLiteral("mnuExportCsv"));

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
    printRow(("Export CSV, " + size + " (command)").constData(), median(command), baseName, base,
             "within 3x");
    printRow("CSV built and saved (writer)", median(writer), baseName, base, "within 3x");
    printRow("CSV built in memory", median(build), baseName, base, "(part of the above)");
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
    return benchCsvExport(app, runs);
}
