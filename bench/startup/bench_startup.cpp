// Start-up of the program against a minimal window, and start-up with a full collection
// against an empty start, each a fresh process, taking turns.
#include "bench_util.h"
#include "database/database_writer.h"
#include "model/movie_table.h"
#include "movie_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace {

double startOnce(const QString& program, const QStringList& arguments = {}) {
    QProcess probe;
    QElapsedTimer timer;
    timer.start();
    probe.start(program, arguments);
    if (!probe.waitForReadyRead(30000)) {
        probe.kill();
        return -1;
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    probe.waitForFinished(30000);
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAllShownOptions();
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    // The program starts as for a new user: no files remembered from earlier runs.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
    // A full collection, as a file named on the command line.
    MovieTable full;
    tables::fill(full, MovieTable::kCapacity, [](int i) {
        return Movie{QStringLiteral("Movie number %1").arg(i),
                     static_cast<qint16>(1920 + i % 100),
                     static_cast<qint16>(1 + i % 8),
                     QStringLiteral("R2"),
                     QStringLiteral("3.5"),
                     i % 4 == 0 ? QStringLiteral("seen with friends") : QString(),
                     QStringLiteral("Drama")};
    });
    const QString collection = dir.filePath(QStringLiteral("movies.kvr"));
    if (!saveDatabaseFile(collection, full)) {
        std::fprintf(stderr, "the collection could not be written\n");
        return 1;
    }
    const QString reelkeep = QStringLiteral(PROBE_REELKEEP_PATH);
    const QString minimalWindow = QStringLiteral(PROBE_MINIMAL_PATH);
    std::vector<double> program;
    std::vector<double> minimal;
    std::vector<double> listed;
    startOnce(reelkeep);
    startOnce(minimalWindow);
    startOnce(reelkeep, {collection});
    for (int i = 0; i < 31; ++i) {
        minimal.push_back(startOnce(minimalWindow));
        program.push_back(startOnce(reelkeep));
        listed.push_back(startOnce(reelkeep, {collection}));
    }
    for (const auto& [times, what] :
         {std::pair{&program, "the program did not paint its window"},
          std::pair{&minimal, "the minimal window did not paint"},
          std::pair{&listed, "the program did not paint its 10000 movies"}}) {
        if (std::any_of(times->begin(), times->end(), [](double ms) { return ms < 0; })) {
            std::fprintf(stderr, "%s within 30 s\n", what);
            return 1;
        }
    }
    printHeader();
    printRow("start-up to the first painted main window", median(program),
             "minimal window: menu bar and table view", median(minimal), "ratio <= 1.15");
    printRow("start-up with 10000 movies, grid listed", median(listed),
             "start-up with no collection", median(program), "ratio <= 1.5");
    return 0;
}
