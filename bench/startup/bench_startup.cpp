// Start-up of the program against a minimal window, start-up with a full collection against
// an empty start, and start-up in German against English, each a fresh process, taking turns.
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

// The program in English, and in German with its catalogue and Qt's own loaded.
QProcessEnvironment speaking(const char* locale) {
    // Starts from this process's environment, so the XDG variables set in main before any call are
    // passed on. LANGUAGE, LC_ALL and LC_MESSAGES are removed because each takes precedence over
    // LANG in locale lookup; left in place, the caller's own settings could choose the language
    // instead of `locale`.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), QLatin1String(locale));
    return environment;
}

// Times one start of `program` up to its first output, which the probe writes only once a window
// has painted. Returns milliseconds, or -1 if nothing arrives within 30 s, in which case the
// process is killed. The default environment runs it in English.
double startOnce(const QString& program, const QStringList& arguments = {},
                 const QProcessEnvironment& environment = speaking("C.UTF-8")) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    probe.start(program, arguments);
    if (!probe.waitForReadyRead(30000)) {
        probe.kill();
        return -1;
    }
    // The clock is read before waiting for the exit, so shutdown is not counted: 182,500,000 ns
    // gives 182.5 ms.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // Waiting for the exit keeps the next start from overlapping this one.
    probe.waitForFinished(30000);
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAllShownOptions();
    // Set before speaking copies any environment, so every started probe inherits these
    // directories.
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    // The program starts as for a new user: no files remembered from earlier runs.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
    // A full collection, as a file named on the command line.
    MovieTable full;
    // Movie i gets year 1920 + i % 100, format 1 + i % 8, and a comment when i is a multiple of
    // four: i = 13 gives year 1933, format 6 and no comment.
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
    std::vector<double> german;
    const QProcessEnvironment inGerman = speaking("de_DE.UTF-8");
    // One start of each kind, not recorded, so that no recorded series includes the first load of
    // a binary or of the collection.
    startOnce(reelkeep);
    startOnce(reelkeep, {}, inGerman);
    startOnce(minimalWindow);
    startOnce(reelkeep, {collection});
    // The four kinds take turns in each of 31 rounds, so a slow stretch of the machine falls on
    // all of them alike.
    for (int i = 0; i < 31; ++i) {
        minimal.push_back(startOnce(minimalWindow));
        program.push_back(startOnce(reelkeep));
        listed.push_back(startOnce(reelkeep, {collection}));
        german.push_back(startOnce(reelkeep, {}, inGerman));
    }
    for (const auto& [times, what] :
         {std::pair{&program, "the program did not paint its window"},
          std::pair{&minimal, "the minimal window did not paint"},
          std::pair{&listed, "the program did not paint its 10000 movies"},
          std::pair{&german, "the program did not paint its window in German"}}) {
        // A -1 from any start means a timeout; the run ends before any row is printed.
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
    printRow("start-up in German (its catalogue and Qt's)", median(german), "start-up in English",
             median(program), "ratio <= 1.1");
    return 0;
}
