// Listing and memory of the main window, each against a baseline measured in the
// same run.
#include "bench_util.h"
#include "collection/collection.h"
#include "grid/find_bar.h"
#include "main_window/form1.h"
#include "model/grid_data.h"
#include "model/listing.h"
#include "movie_tables.h"
#include "platform/scripted_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

namespace {

// Fills `n` movies from their index; the genre is always "Drama" and the region cycles R0 to R5.
// For i = 7: "Movie title number 7", year 1957, format 8, region "R1", rating "4", comment
// "comment 7".
void fillTable(MovieTable& t, int n) {
    static const char* ratings[] = {"-", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
    tables::fill(t, n, [](int i) {
        return Movie{QStringLiteral("Movie title number %1").arg(i),
                     static_cast<qint16>(1950 + i % 70),
                     static_cast<qint16>(1 + i % 8),
                     QStringLiteral("R%1").arg(i % 6),
                     QLatin1String(ratings[i % 10]),
                     QStringLiteral("comment %1").arg(i),
                     QStringLiteral("Drama")};
    });
}

// Returns VmHWM from /proc/self/status, this process's peak resident memory in KiB; 0 where the
// file or the key is missing.
long peakKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

}  // namespace

// Peak memory of a started program, empty or with 10000 movies listed, in a process of its own.
int memoryRun(bool full) {
    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    if (full) {
        fillTable(form.collection().table(), 10000);
        // The grid is sized to one row per movie plus row 0 before the listing fills it.
        form.grid().setRows(form.collection().table().MovieCount + 1);
        form.TulostaLeffat();
        form.repaint();
        QCoreApplication::processEvents();
    }
    // The peak is the child's only output; memoryOf reads it back as a number.
    std::printf("%ld\n", peakKb());
    return 0;
}

// Runs this same program again with --memory, so each peak belongs to a fresh process and not to
// the benchmarks' high-water mark. Waits up to 60 s; output that does not parse gives 0.
long memoryOf(const char* which) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), QLatin1String(which)});
    child.waitForFinished(60000);
    return child.readAllStandardOutput().trimmed().toLong();
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The child branch: a start-up in an empty temporary folder, then the peak printed.
    if (argc == 3 && QByteArray(argv[1]) == "--memory") {
        QTemporaryDir scratch;
        QDir::setCurrent(scratch.path());
        return memoryRun(QByteArray(argv[2]) == "full");
    }
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAllShownOptions();
    printHeader();

    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    MovieTable& t = form.collection().table();
    fillTable(t, 10000);
    GridData& g = form.grid();

    // The baseline builds the strings a listing makes: 10000 movies of 8 cells each, six of them
    // filled. Movie i's cells start at (i - 1) * 8, so movie 10000 takes 79992 to 79999.
    const double strings = medianMs(21, [&] {
        std::vector<QString> cells(80000);
        for (int i = 1; i <= t.MovieCount; ++i) {
            const std::size_t r = static_cast<std::size_t>(i - 1) * 8;
            cells[r] = QString::number(i);
            cells[r + 2] = t.MovieName[i];
            cells[r + 3] = QString::number(t.MovieYear[i]);
            cells[r + 4] = t.MovieRegion[i];
            cells[r + 5] = t.MovieGenre[i];
            cells[r + 7] = t.MovieComment[i];
        }
    });
    const double listing = medianMs(21, [&] {
        g.setRows(t.MovieCount + 1);
        form.TulostaLeffat();
    });
    printRow("listing 10000 movies (TulostaLeffat)", listing, "building the 80000 cell strings",
             strings, "ratio <= 2, < 5 ms");
    const double listingPainted = medianMs(11, [&] {
        g.setRows(t.MovieCount + 1);
        form.TulostaLeffat();
        form.repaint();
    });
    printRow("listing 10000 movies and repainting", listingPainted, "16 ms frame", 16.0, "< 16 ms");

    // Find as you type: "r" holds every movie (the genre), "r1" one in six (the region).
    form.findAction->trigger();
    QLineEdit* find = form.findBar->findEdit;
    std::vector<double> narrowing;
    // Only the second letter and its repaint are timed. The first of 12 runs warms up; nth_element
    // at index 5 of the remaining 11 gives their median.
    for (int run = 0; run < 12; ++run) {
        find->setText(QStringLiteral("r"));
        form.repaint();
        QElapsedTimer timer;
        timer.start();
        find->setText(QStringLiteral("r1"));
        form.repaint();
        if (run > 0) {
            narrowing.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::nth_element(narrowing.begin(), narrowing.begin() + 5, narrowing.end());
    printRow("find: one more letter, 10000 to 1667 + repaint", narrowing[5], "16 ms frame", 16.0,
             "< 16 ms");
    form.closeFindBar();
    const long emptyKb = memoryOf("empty");
    const long listedKb = memoryOf("full");
    // The ratio is 0 when the empty run reported no peak, instead of dividing by zero.
    std::printf(
        "\nPeak memory: %ld KiB started empty, %ld KiB with 10000 movies listed (ratio %.2f, +%ld "
        "KiB)\n",
        emptyKb, listedKb, emptyKb > 0 ? double(listedKb) / double(emptyKb) : 0.0,
        listedKb - emptyKb);
    return 0;
}
