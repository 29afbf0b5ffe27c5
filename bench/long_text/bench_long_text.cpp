// One text of 4 MiB through every reader and onto the screen, each against reading the same
// file's bytes, measured in the same run: a .kvr movie name through File > Open (read,
// listed, the grid painted once), the grid's listing and one paint alone, a hundred edits of
// that movie as steps of the history, the recovery copy restored at start-up (read,
// restored, listed, painted), a CSV comment to the import preview's model and the preview's
// table painted once. Then a CSV of 50 MiB whose quote is never closed, to the preview's
// model. The peak memory each adds is printed after the table.
//
//   bench_long_text [runs]     (default 5; medians)

#include "bench_util.h"
#include "collection/collection.h"
#include "collection/recovery_keeper.h"
#include "database/database_writer.h"
#include "database/recovery_copy.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "model/listing.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/text_file.h"
#include "test_app.h"

#include <sys/resource.h>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <cstdio>
#include <string>

namespace {

constexpr qsizetype kLength = 4 * 1024 * 1024;
const char* const kTarget = "< 1000 ms";

int runs = 5;

// `phrase` repeated to `length` characters.
QString longText(QStringView phrase, qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        text += phrase.first(std::min(phrase.size(), length - text.size()));
    }
    return text;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string notes;

// The note on the peak memory a row's work added.
void notePeak(const std::string& operation, long peakBefore, qint64 bytes) {
    notes += operation + ": the peak memory grew by " +
             std::to_string((peakKilobytes() - peakBefore) / 1024) + " MiB (file " +
             std::to_string(bytes / (1024 * 1024)) + " MiB)\n";
}

// A row against reading the file's bytes, and its note on the memory.
void measure(const std::string& operation, const QString& file, const std::function<void()>& work,
             const char* target = kTarget) {
    const qint64 bytes = QFileInfo(file).size();
    const long before = peakKilobytes();
    const auto [ms, baseMs] = medianMsInTurns(runs, work, [&file] { (void)readWholeFile(file); });
    const std::string baseline =
        "reading the " + std::to_string(bytes / 1024) + " KiB file's bytes";
    printRow(operation.c_str(), ms, baseline.c_str(), baseMs, target);
    notePeak(operation, before, bytes);
}

// Paints the widget once, as the screen would.
void paintOnce(QWidget& widget) {
    QPixmap pixmap(widget.size());
    widget.render(&pixmap);
}

// The file read into the import preview's model, against an empty collection as an import
// into a new collection meets it.
ImportPreviewModel previewOf(const QString& file) {
    static const MovieTable empty;
    return ImportPreviewModel(MovieImport::readFile(file), empty, kFormatVhs);
}

// A CSV file whose first movie has `comment`, read to the import preview's model.
bool previewRow(const std::string& what, const QString& file, const QString& comment,
                const char* target = kTarget) {
    // The plan keeps the comment whole; the preview's cells are asked for what they show.
    const auto preview = [&file] {
        const ImportPreviewModel model = previewOf(file);
        for (int c = 0; c < model.columnCount(); ++c) {
            (void)model.index(0, c).data();
        }
        return model.plan().movies.value(0).comment;
    };
    if (preview() != comment) {
        std::fprintf(stderr, "%s: the preview's plan lost the long comment\n", what.c_str());
        return false;
    }
    measure(
        what + ": to the preview model", file, [&preview] { (void)preview(); }, target);
    return true;
}

bool csvRows(TestApp& app) {
    const QString text =
        longText(u"a comment, \"quoted\" twice\r\nover lines, \u00e9t\u00e9 \u263a ", kLength);
    MovieTable table;
    table.MovieCount = 1;
    table.MovieName[1] = QStringLiteral("Long");
    table.MovieComment[1] = text;
    const QString file = app.path(QStringLiteral("long.csv"));
    saveWholeFile(file, MovieCsv::csvImage(table));
    if (!previewRow("CSV 4 MiB comment", file, text)) {
        return false;
    }
    // The preview's table over the model, painted once.
    ImportPreviewModel model = previewOf(file);
    QTableView view;
    view.setModel(&model);
    view.setWordWrap(false);
    view.resize(900, 400);
    view.horizontalHeader()->setStretchLastSection(true);
    measure("CSV 4 MiB comment: the preview painted", file, [&view] { paintOnce(view); });
    return true;
}

bool kvrRows(TestApp& app) {
    MovieTable table;
    table.MovieCount = 1;
    // A .kvr field ends without blanks.
    table.MovieName[1] = longText(u"a long title of many words ", kLength) + u'.';
    table.MovieComment[1] = QStringLiteral("short");
    const QString file = app.path(QStringLiteral("long.kvr"));
    saveDatabaseFile(file, table);

    Form1& form = app.form();
    measure(".kvr 4 MiB name: Open, list, paint", file, [&] {
        app.desktop.files.enqueue(file);
        form.mnuOpenItem->trigger();
        paintOnce(*form.MSFlexGrid1);
    });
    if (app.table().MovieName[1] != table.MovieName[1] || !app.desktop.messages.isEmpty()) {
        std::fprintf(stderr, "Open did not read the long name whole: %lld, %s\n",
                     static_cast<long long>(app.table().MovieName[1].size()),
                     qPrintable(app.desktop.messageTexts().join(QLatin1Char('/'))));
        return false;
    }

    measure("grid: listing of the 4 MiB name, one paint", file, [&] {
        listMovies(app.table(), form.grid(), ListingFlags());
        paintOnce(*form.MSFlexGrid1);
    });
    if (form.grid().TextMatrix(1, kColName) != table.MovieName[1]) {
        return false;
    }

    // A full history of small changes to the movie: each step keeps its row.
    Collection& collection = form.collection();
    measure("100 edits of the 4 MiB movie, each a step", file, [&collection] {
        for (int i = 0; i < UndoHistory::kMaxSteps; ++i) {
            collection.edit(QStringLiteral("Modify"), [i](MovieTable& t) {
                t.MovieYear[1] = static_cast<qint16>(1900 + i);
                return true;
            });
        }
    });
    return app.table().MovieName[1] == table.MovieName[1];
}

bool recoveryRow() {
    const QString text = longText(u"kept, \"whole\"\r\nwith \u00e9t\u00e9 \u263a ", kLength);
    RecoveryCopy copy;
    copy.saved = QDateTime::currentDateTimeUtc();
    copy.movies = {
        {text, 1984, 1, QStringLiteral("R2"), QStringLiteral("4"), text, QStringLiteral("War")}};
    const QByteArray image = recoveryImage(copy);
    bool whole = true;
    std::vector<double> restoreMs;
    std::vector<double> baseMs;
    const long before = peakKilobytes();
    // Each run is a start-up of its own, made outside the time: a window with an empty
    // collection and the copy left behind, restored with Yes.
    for (int run = 0; run <= runs; ++run) {
        TestApp app;
        const QString file = app.path(QStringLiteral("recovery.json"));
        saveRecoveryFile(file, image);
        baseMs.push_back(timedMs([&file] { (void)readWholeFile(file); }));
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        RecoveryKeeper keeper(app.form().collection(), app.desktop, file);
        restoreMs.push_back(timedMs([&] {
            keeper.start();
            paintOnce(*app.form().MSFlexGrid1);
        }));
        whole = whole && recoveryMovies(app.table()) == copy.movies;
        keeper.finish();
    }
    // The first run warms up.
    restoreMs.erase(restoreMs.begin());
    baseMs.erase(baseMs.begin());
    printRow("recovery copy 4 MiB: restore, list, paint", median(restoreMs),
             "reading the recovery copy's bytes", median(baseMs), kTarget);
    notePeak("recovery copy 4 MiB: restore, list, paint", before, image.size());
    if (!whole) {
        std::fprintf(stderr, "the restore did not keep the long texts whole\n");
    }
    return whole;
}

bool unclosedRow(TestApp& app) {
    const QString text = longText(u"never closed, over\r\nlines ", 50 * 1024 * 1024);
    const QString file = app.path(QStringLiteral("unclosed.csv"));
    saveWholeFile(file, QByteArray("Name,Comment\r\nLong,\"" + text.toUtf8()));
    // Decoding, reading and keeping 50 MiB: a few passes over the bytes.
    return previewRow("CSV 50 MiB unclosed", file, text, "within 20x");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc > 1) {
        runs = std::max(1, std::atoi(argv[1]));
    }
    std::printf("one text of 4 MiB, %d runs each, median times\n\n", runs);
    printHeader();
    TestApp app;
    // In the order of the memory they take, so that each note of the peak is the row's own.
    const bool ok = kvrRows(app) && recoveryRow() && csvRows(app) && unclosedRow(app);
    std::printf("\n%s", notes.c_str());
    if (!ok) {
        std::fprintf(stderr, "a long text did not come through whole\n");
        return 1;
    }
    return 0;
}
