// Open and Save As of a 10000-movie collection, each against a baseline measured in the
// same run: Open against reading the same file and splitting it into fields as string
// views; Save As (the records streamed to a temporary file, which is kept) against writing
// the same bytes the same safe way from a ready buffer.
// Open plus the listing is also measured against the one-frame budget of 16 ms, both in
// the logic layer and through the main window's handler with its grid view. Open of files
// it gives up on: a sparse 2 GB file against a file of the header alone, and 100 MB of
// records against the 10000 the table holds.

#include "bench_util.h"
#include "collection/collection.h"
#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "main_window/form1.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/listing.h"
#include "model/movie_table.h"
#include "movie_tables.h"
#include "platform/runtime_error.h"
#include "platform/scripted_desktop.h"
#include "platform/text_file.h"

#include <sys/resource.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Runs of each measurement; REELKEEP_BENCH_RUNS overrides (1 for a profiler).
int runs() {
    const int n = qEnvironmentVariableIntValue("REELKEEP_BENCH_RUNS");
    return n > 0 ? n : 31;
}

double timeMs(const std::function<void()>& work) {
    return medianMs(runs(), work);
}

// Against the one-frame budget: the ratio is the share of the frame used.
void budgetRow(const char* what, double ms) {
    printRow(what, ms, "one frame", 16.0, "ratio <= 1 (16 ms)");
}

// A collection like a real one: titles of varying length with the odd comma, the pick-list
// regions, ratings and genres, some comments.
void fill(MovieTable& t) {
    static const char* const regions[] = {"?",  "R0", "R1", "R2",  "R3",
                                          "R4", "R5", "R6", "PAL", "NTSC"};
    static const char* const ratings[] = {"-", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
    static const char* const genres[] = {"_",      "Action", "Comedy",  "Drama",
                                         "Horror", "Sci-Fi", "Western", "Documentary"};
    tables::fill(t, MovieTable::kCapacity, [](int i) {
        return Movie{
            QStringLiteral("Movie number %1%2")
                .arg(i)
                .arg(i % 7 == 0 ? QStringLiteral(", the sequel") : QString(i % 23, u'x')),
            static_cast<qint16>(i % 13 == 0 ? 1000 : 1920 + i % 100),
            static_cast<qint16>(1 + i % 8),
            QLatin1String(regions[i % 10]),
            QLatin1String(ratings[(i / 3) % 10]),
            i % 4 == 0 ? QStringLiteral("seen %1 times, with friends").arg(i % 9) : QString(),
            QLatin1String(genres[i % 8])};
    });
}

// The baseline of Open: the same file read whole and cut into lines and fields, each
// field a view with its blanks trimmed; no conversion, no table.
std::size_t splitFields(const QString& path, std::vector<std::string_view>& fields) {
    const QByteArray bytes = readWholeFile(path);
    fields.clear();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p != end) {
        const char* start = p;
        while (p != end && *p != ',' && *p != '\r' && *p != '\n') {
            ++p;
        }
        const char* stop = p;
        while (start != stop && *start == ' ') {
            ++start;
        }
        while (stop != start && stop[-1] == ' ') {
            --stop;
        }
        fields.emplace_back(start, static_cast<std::size_t>(stop - start));
        while (p != end && (*p == ',' || *p == '\r' || *p == '\n')) {
            ++p;
        }
    }
    return fields.size();
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The error number a file fails with, or 0.
int openError(const QString& path) {
    try {
        (void)readDatabaseFile(path);
        return 0;
    } catch (const RuntimeError& e) {
        return e.number();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    writeAllShownOptions();

    static MovieTable source;
    fill(source);
    const QString path = dir.filePath(QStringLiteral("movies.kvr"));
    const DatabaseImage image = databaseImage(source);
    saveDatabaseFile(path, image.bytes);
    std::printf("10000 movies, %lld bytes, %d runs each, median times\n\n",
                static_cast<long long>(image.bytes.size()), runs());
    printHeader();

    // Files Open gives up on, first, so that the peak memory of the process is theirs.
    const QString sparse = dir.filePath(QStringLiteral("sparse.kvr"));
    const QString headerOnly = dir.filePath(QStringLiteral("header.kvr"));
    {
        QFile file(sparse);
        QFile header(headerOnly);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(2) * 1024 * 1024 * 1024) ||
            !header.open(QIODevice::WriteOnly) || header.write("kvr.database10b2\r\n") != 18) {
            std::fprintf(stderr, "could not make the files Open gives up on\n");
            return 1;
        }
    }
    const long peakBefore = peakKilobytes();
    const double sparseMs = timeMs([&] { (void)openError(sparse); });
    const long sparseKb = peakKilobytes() - peakBefore;
    const double headerMs = timeMs([&] { (void)openError(headerOnly); });
    const QString records = dir.filePath(QStringLiteral("records.kvr"));
    {
        QByteArray body = image.bytes.mid(image.bytes.indexOf('\n') + 1);
        QFile file(records);
        bool written = file.open(QIODevice::WriteOnly) && file.write("kvr.database10b2\r\n") > 0;
        for (qint64 size = 0; written && size < 100 * 1024 * 1024; size += body.size()) {
            written = file.write(body) == body.size();
        }
        if (!written) {
            std::fprintf(stderr, "could not write 100 MB of records\n");
            return 1;
        }
    }
    const double recordsMs = timeMs([&] { (void)openError(records); });
    if (openError(sparse) != 0 || openError(records) != kErrSubscriptOutOfRange) {
        std::fprintf(stderr, "Open did not give up on the 2 GB and 100 MB files as it should\n");
        return 1;
    }
    QFile::remove(records);

    // Open: read and parse into the table.
    static MovieTable table;
    std::vector<std::string_view> fields;
    fields.reserve(80000);
    const double split = timeMs([&] { splitFields(path, fields); });
    const double open = timeMs([&] { replaceTable(table, readDatabaseFile(path)); });
    if (table.MovieCount != MovieTable::kCapacity || fields.size() != 70000 + 1) {
        std::fprintf(stderr, "the runs read %d movies and %zu fields\n", table.MovieCount,
                     fields.size());
        return 1;
    }
    printRow("Open (read, parse, into the table)", open, "read, split into string views", split,
             "ratio <= 3");
    printRow("Open of a sparse 2 GB file, fails", sparseMs, "Open of the header line alone",
             headerMs, "< 50 ms");
    printRow("Open of 100 MB of records, fails with 9", recordsMs, "Open of 10000 movies", open,
             "ratio <= 1.5");

    // Save As: the records streamed to a temporary file, which is then kept, against the
    // same bytes written the same safe way from a ready buffer, taking turns.
    const QString target = dir.filePath(QStringLiteral("saved.kvr"));
    const auto [save, ready] = medianMsInTurns(
        runs(), [&] { saveDatabaseFile(target, source, [] { return true; }); },
        [&] { saveWholeFile(target, image.bytes); });
    if (!saveDatabaseFile(target, source) || readWholeFile(target) != image.bytes) {
        std::fprintf(stderr, "Save As wrote other bytes than the image of the table\n");
        return 1;
    }
    printRow("Save As (streamed records, safe write)", save, "safe write of a ready buffer", ready,
             "ratio <= 2");
    QByteArray built;
    const double build = timeMs([&] { built = databaseImage(source).bytes; });
    if (built != image.bytes) {
        std::fprintf(stderr, "the image in memory differs from the one written first\n");
        return 1;
    }
    printRow("Save As: the records built in memory", build, "safe write of a ready buffer", ready,
             "(part of the above)");

    // Open plus the listing, in the logic layer.
    GridData grid;
    const double logic = timeMs([&] {
        replaceTable(table, readDatabaseFile(path));
        formatOpenedRows(grid, table.MovieCount);
        grid.setRows(table.MovieCount + 1);
        listMovies(table, grid, ListingFlags{});
    });
    budgetRow("Open + listing (logic layer)", logic);

    // Open plus the listing through the main window's handler (the grid model announces
    // one reset), then the same with the repaint of the window that follows it.
    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    const double handler = timeMs([&] {
        desktop.files.enqueue(path);
        form.mnuOpenItem_Click();
    });
    const double painted = timeMs([&] {
        desktop.files.enqueue(path);
        form.mnuOpenItem_Click();
        form.repaint();
        QCoreApplication::processEvents();
    });
    if (form.collection().table().MovieCount != MovieTable::kCapacity ||
        !desktop.messages.isEmpty()) {
        std::fprintf(stderr, "the window did not open the file\n");
        return 1;
    }
    budgetRow("Open + listing (Form1 handler)", handler);
    budgetRow("Open + listing + repaint (Form1)", painted);

    std::printf(
        "\nOpen of the sparse 2 GB file raised the peak memory by %ld KiB (target: "
        "under 10240 KiB%s).\n",
        sparseKb, sparseKb < 10 * 1024 ? "" : ", MISSED");
    QDir::setCurrent(previous);
    return 0;
}
