// Start-up of the program against a minimal window, each a fresh process, taking turns.
#include "bench_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

double startOnce(const QString& program) {
    QProcess probe;
    QElapsedTimer timer;
    timer.start();
    probe.start(program, {});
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
    std::vector<double> program;
    std::vector<double> minimal;
    startOnce(QStringLiteral(PROBE_REELKEEP_PATH));
    startOnce(QStringLiteral(PROBE_MINIMAL_PATH));
    for (int i = 0; i < 31; ++i) {
        minimal.push_back(startOnce(QStringLiteral(PROBE_MINIMAL_PATH)));
        program.push_back(startOnce(QStringLiteral(PROBE_REELKEEP_PATH)));
    }
    for (const double ms : program) {
        if (ms < 0) {
            std::fprintf(stderr, "the program did not paint its window within 30 s\n");
            return 1;
        }
    }
    for (const double ms : minimal) {
        if (ms < 0) {
            std::fprintf(stderr, "the minimal window did not paint within 30 s\n");
            return 1;
        }
    }
    printHeader();
    printRow("start-up to the first painted main window", median(program),
             "minimal window: menu bar and table view", median(minimal), "ratio <= 1.25");
    return 0;
}
