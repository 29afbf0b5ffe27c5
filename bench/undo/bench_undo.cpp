// Undo and redo on 10000 movies, each with its listing, against the listing alone measured
// in the same run; and the memory a long history holds.
#include "bench_util.h"
#include "collection/collection.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "edit_dialogs/edit_rules.h"
#include "main_window/form1.h"
#include "model/collection_commands.h"
#include "model/grid_data.h"
#include "model/sorting.h"
#include "model/undo_history.h"
#include "movie_tables.h"
#include "platform/scripted_desktop.h"

#include <malloc.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A collection as a file brings it: every text a string of its own.
OpenedCollection collection(quint32 seed) {
    // Fills a table of kCapacity movies from `seed`, then rebuilds each text from its characters.
    // A QString built from a pointer and a size owns a new buffer, so no movie shares text with
    // the table or with another movie, and the memory counts as a file's would.
    QRandomGenerator rng(seed);
    MovieTable t;
    tables::fillRealistic(t, MovieTable::kCapacity, rng);
    OpenedCollection opened;
    opened.valid = true;
    for (int i = 1; i <= t.MovieCount; ++i) {
        Movie m = t.movie(i);
        m.name = QString(m.name.constData(), m.name.size());
        m.region = QString(m.region.constData(), m.region.size());
        m.rating = QString(m.rating.constData(), m.rating.size());
        // The seed appended to every comment makes collections of different seeds differ: seed 100
        // turns "x" into "x100".
        m.comment = m.comment + QString::number(seed);
        m.genre = QString(m.genre.constData(), m.genre.size());
        opened.movies.push_back(std::move(m));
    }
    opened.FormatCount = t.FormatCount;
    return opened;
}

// malloc_trim(0) first hands free heap back to the system, so uordblks, glibc's count of bytes in
// allocated blocks, reflects only memory still held.
std::size_t heapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// What a history of 50 steps, five of them Opens of 10000-movie files, holds on a table
// of 10000 movies: the heap in use with it, less the heap once it is gone.
double historyMegabytes() {
    MovieTable t;
    {
        // The scope destroys `start` before any measurement.
        OpenedCollection start = collection(1);
        replaceTable(t, std::move(start));
    }
    // Held by a unique_ptr so that the history alone can be destroyed at the end while `t` stays.
    auto history = std::make_unique<UndoHistory>();
    QRandomGenerator rng(5);
    // Per ten steps there is one Open (step % 10 == 0, seeds 100 to 140), three Sorts (1, 5, 6),
    // two Modifies, two Deletes and two Adds; over 50 steps that makes five Opens.
    for (int step = 0; step < 50; ++step) {
        switch (step % 10) {
            case 0:
            case 5:
                if (step % 10 == 0) {
                    OpenedCollection opened = collection(100 + static_cast<quint32>(step));
                    history->recordSlots(t, QStringLiteral("Open"), 1, MovieTable::kCapacity,
                                         [&] { replaceTable(t, std::move(opened)); });
                    break;
                }
                // A step with step % 10 == 5 arrives here and is recorded as a Sort.
                [[fallthrough]];
            case 1:
            case 6:
                history->recordReorder(t, QStringLiteral("Sort"), [&] {
                    return sortMovies(t, static_cast<SortKey>(rng.bounded(6)));
                });
                break;
            case 2:
            case 7: {
                // bounded(n) gives 0 to n - 1, so slot lies in 1 to MovieCount.
                const int slot = 1 + static_cast<int>(rng.bounded(t.MovieCount));
                history->record(t, QStringLiteral("Modify"),
                                [&] { t.MovieComment[slot] = QStringLiteral("seen again"); });
                break;
            }
            case 3:
            case 8: {
                const int slot = 1 + static_cast<int>(rng.bounded(t.MovieCount));
                history->recordRemoval(t, QStringLiteral("Delete"), {slot},
                                       [slot](MovieTable& x) { EditRules::deleteMovie(x, slot); });
                break;
            }
            default:
                history->record(t, QStringLiteral("Add Movie"), [&] {
                    tables::append(t, Movie{QStringLiteral("Added"), 2020, 1, QStringLiteral("R2"),
                                            QStringLiteral("3"), QStringLiteral("-"),
                                            QStringLiteral("Drama")});
                });
        }
    }
    // The heap in use is measured with the history and again without it; the difference in bytes
    // is divided by 1024 × 1024, so 20,971,520 bytes gives 20.0.
    const std::size_t with = heapInUse();
    history.reset();
    const std::size_t without = heapInUse();
    return static_cast<double>(with - without) / (1024.0 * 1024.0);
}

// The median of undo and of redo, each with its listing, taken in turn.
std::pair<double, double> undoRedoMs(Form1& form, int runs) {
    // Each undo is followed by a redo, so every round starts from the same table and times the
    // same edit.
    return medianMsInTurns(
        runs, [&form] { form.undo(); }, [&form] { form.redo(); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAllShownOptions();
    printHeader();

    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    // A reference to the form's own table, so replaceTable loads the collection that the form
    // lists.
    MovieTable& t = form.collection().table();
    {
        OpenedCollection start = collection(1);
        replaceTable(t, std::move(start));
    }
    GridData& g = form.grid();
    // The baseline that every row below is compared with: one listing of all movies, with the grid
    // sized to one row more than the movies.
    const double listing = medianMs(11, [&] {
        g.setRows(t.MovieCount + 1);
        form.TulostaLeffat();
    });
    const char* base = "listing 10000 movies (TulostaLeffat)";

    // The undo and redo timed next act on this command, the latest one done.
    form.mnuRemDVD_Click();
    auto [undoRemove, redoRemove] = undoRedoMs(form, 11);
    printRow("undo Remove all DVDs, 10000 movies, listed", undoRemove, base, listing, "< 16 ms");
    printRow("redo Remove all DVDs, 10000 movies, listed", redoRemove, base, listing, "< 16 ms");

    form.cmdSortByName_Click();
    auto [undoSort, redoSort] = undoRedoMs(form, 11);
    printRow("undo SortByName, 10000 movies, listed", undoSort, base, listing, "< 16 ms");
    printRow("redo SortByName, 10000 movies, listed", redoSort, base, listing, "< 16 ms");

    {
        MovieTable file;
        QRandomGenerator rng(9);
        tables::fillRealistic(file, MovieTable::kCapacity, rng);
        saveDatabaseFile(QStringLiteral("other.kvr"), file);
    }
    // The saved file's path is added to desktop.files before mnuOpenItem_Click, whose Open of
    // 10000 movies over the current ones is then undone and redone.
    desktop.files << QDir::current().filePath(QStringLiteral("other.kvr"));
    form.mnuOpenItem_Click();
    auto [undoOpen, redoOpen] = undoRedoMs(form, 11);
    printRow("undo Open of 10000 over 10000 movies, listed", undoOpen, base, listing, "< 16 ms");
    printRow("redo Open of 10000 over 10000 movies, listed", redoOpen, base, listing, "< 16 ms");

    const double megabytes = historyMegabytes();
    std::printf(
        "\nUndo history: 50 steps on 10000 movies, five of them Opens of 10000-movie "
        "files, hold %.1f MB (target: at most 25 MB)\n",
        megabytes);
    // The exit status is 1 when the history holds more than 25 MB.
    return megabytes <= 25.0 ? 0 : 1;
}
