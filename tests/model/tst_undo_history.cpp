#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "edit_dialogs/edit_rules.h"
#include "model/collection_commands.h"
#include "model/medium.h"
#include "model/sorting.h"
#include "model/undo_history.h"
#include "movie_tables.h"
#include "table_difference.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Every command of the program as the main window runs it on the history.
struct Commands {
    MovieTable& t;
    UndoHistory& h;
    QRandomGenerator& rng;

    Movie randomMovie() {
        MovieTable one;
        tables::fillWithTies(one, 1, rng);
        Movie m = one.movie(1);
        m.comment = QStringLiteral("new %1").arg(rng.generate() % 1000);
        return m;
    }
    EditRules::MovieEntry entry() {
        const Movie m = randomMovie();
        return {m.name.isEmpty() ? QStringLiteral("x") : m.name,
                QString::number(1900 + rng.bounded(100)),
                m.region,
                m.genre,
                m.comment,
                m.rating,
                static_cast<qint16>(1 + rng.bounded(8))};
    }
    int anySlot() { return static_cast<int>(rng.bounded(t.MovieCount + 3)); }

    void add() {
        h.record(t, QStringLiteral("Add Movie"), [&] { EditRules::addMovie(t, entry()); });
    }
    void modify() {
        const int slot = anySlot();
        h.record(t, QStringLiteral("Modify"),
                 [&] { EditRules::modifyRecord(t, QString::number(slot), slot, entry()); });
    }
    void remove(const std::vector<int>& removed, std::function<void(MovieTable&)> apply,
                const QString& name) {
        h.recordRemoval(t, name, removed, std::move(apply));
    }
    void deleteOne() {
        if (t.MovieCount == 0) {
            return;
        }
        const int n = 1 + static_cast<int>(rng.bounded(t.MovieCount));
        remove(
            {n}, [n](MovieTable& x) { EditRules::deleteMovie(x, n); }, QStringLiteral("Delete"));
    }
    void removeFormat() {
        const auto code = static_cast<qint16>(1 + rng.bounded(8));
        std::vector<int> removed;
        for (int i = 1; i <= t.MovieCount; ++i) {
            if (t.MovieFormat[i] == code) {
                removed.push_back(i);
            }
        }
        remove(
            removed, [code](MovieTable& x) { removeAllOfFormat(x, code); },
            QStringLiteral("Remove"));
    }
    void clear() {
        std::vector<int> all;
        for (int i = 1; i <= t.MovieCount; ++i) {
            all.push_back(i);
        }
        remove(all, newCollection, QStringLiteral("New"));
    }
    void open() {
        OpenedCollection opened;
        opened.valid = true;
        MovieTable file;
        tables::fillWithTies(file, static_cast<int>(rng.bounded(40)), rng);
        for (int i = 1; i <= file.MovieCount; ++i) {
            opened.movies.push_back(file.movie(i));
        }
        opened.FormatCount = file.FormatCount;
        const int last = std::max<int>(t.MovieCount, file.MovieCount);
        h.recordSlots(t, QStringLiteral("Open"), 1, last,
                      [&] { replaceTable(t, std::move(opened)); });
    }
    void sort() {
        const auto key = static_cast<SortKey>(rng.bounded(6));
        h.recordReorder(t, QStringLiteral("Sort"), [&] { return sortMovies(t, key); });
    }
    // An import or a restore: movies added after the last, the flag set.
    void import() {
        h.record(t, QStringLiteral("Import"), [&] {
            const int n = static_cast<int>(rng.bounded(4));
            for (int i = 0; i < n && t.MovieCount < MovieTable::kCapacity; ++i) {
                tables::append(t, randomMovie());
            }
            t.DataChanged = 1;
        });
    }
    void save() {
        t.DataChanged = 0;
        h.saved(t, [](Movie& m) { applySavedExchanges(m); });
    }
};

// The table at a point of the history, and the flag it should show there.
struct Point {
    MovieTable table;
    qint16 changed;
    int generation;
};

QString differenceAt(const MovieTable& actual, const Point& expected, int saved, int generation,
                     int point) {
    MovieTable want = expected.table;
    want.DataChanged =
        point == saved ? 0 : (expected.generation == generation ? expected.changed : 1);
    if (databaseImage(actual).bytes != databaseImage(want).bytes) {
        return QStringLiteral("database image at point %1").arg(point);
    }
    // Generated tables stay well below 300 movies; slots above are never written.
    const QString slots = tableDifference(actual, want, 300);
    return slots.isEmpty() ? slots : QStringLiteral("point %1: %2").arg(point).arg(slots);
}

}  // namespace

class TestUndoHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomSequencesUndoAndRedoExactly();
    void namesAndBounds();
    void dataChangedFollowsTheSavedPoint();
    void removalComesBackInItsSlots_data();
    void removalComesBackInItsSlots();
    void keepsWhatAStepChanged();
    void longTextsAreKeptOnce();
};

// Random runs of every command, with saves and undos between them, on generated tables
// whose unused slots hold leftovers: each undo and redo meets the table noted at its point
// (every slot, the counts, the flag, the file it would write), and undoing everything
// returns the start, redoing everything the end.
void TestUndoHistory::randomSequencesUndoAndRedoExactly() {
    for (quint32 seed = 1; seed <= 120; ++seed) {
        QRandomGenerator rng(seed);
        MovieTable t;
        tables::fillWithTies(t, static_cast<int>(rng.bounded(30)), rng);
        for (int i = t.MovieCount + 1; i < t.MovieCount + 5; ++i) {
            t.MovieName[i] = QStringLiteral("leftover %1").arg(i);
            t.MovieFormat[i] = MovieTable::kRemovalMark;
        }
        t.DataChanged = static_cast<qint16>(rng.bounded(2));
        UndoHistory h;
        Commands c{t, h, rng};
        std::vector<Point> points{{t, t.DataChanged, 0}};
        int generation = 0;
        int saved = -1;
        // Fails the test and says where when the table is not the one noted at its point.
        auto check = [&] {
            const QString difference = differenceAt(
                t, points[static_cast<std::size_t>(h.position())], saved, generation, h.position());
            if (difference.isEmpty()) {
                return true;
            }
            QTest::qFail(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(difference)),
                         __FILE__, __LINE__);
            return false;
        };
        const int steps = 1 + static_cast<int>(rng.bounded(40));
        for (int s = 0; s < steps; ++s) {
            const quint32 what = rng.bounded(13);
            if (what == 11) {
                t.DataChanged = h.undo(t);
                if (!check()) {
                    return;
                }
                continue;
            }
            if (what == 12) {
                c.save();
                const auto at = static_cast<std::size_t>(h.position());
                // The points ahead are kept, their movies as a save there would write them.
                for (std::size_t k = at + 1; k < points.size(); ++k) {
                    MovieTable& ahead = points[k].table;
                    for (int i = 1; i <= ahead.MovieCount; ++i) {
                        Movie m = ahead.movie(i);
                        applySavedExchanges(m);
                        ahead.setMovie(i, std::move(m));
                    }
                }
                ++generation;
                saved = h.position();
                points[at] = {t, 0, generation};
                if (!check()) {
                    return;
                }
                continue;
            }
            const std::array<std::function<void()>, 11> run = {
                [&] { c.add(); },    [&] { c.modify(); },       [&] { c.deleteOne(); },
                [&] { c.sort(); },   [&] { c.removeFormat(); }, [&] { c.clear(); },
                [&] { c.open(); },   [&] { c.import(); },       [&] { c.sort(); },
                [&] { c.modify(); }, [&] { c.add(); }};
            const int before = h.size();
            const int at = h.position();
            run[what]();
            if (h.size() == before && h.position() == at) {
                continue;  // a change that altered nothing
            }
            points.resize(static_cast<std::size_t>(at) + 1);
            if (saved > at) {
                saved = -1;
            }
            // The point left is noted anew, with the flag it showed.
            Point& here = points[static_cast<std::size_t>(at)];
            here.changed = at == saved || here.generation == generation ? here.changed : qint16(1);
            here.generation = generation;
            points.push_back({t, t.DataChanged, generation});
            if (!check()) {
                return;
            }
        }
        while (h.canUndo()) {
            t.DataChanged = h.undo(t);
            if (!check()) {
                return;
            }
        }
        QCOMPARE(h.position(), 0);
        while (h.canRedo()) {
            t.DataChanged = h.redo(t);
            if (!check()) {
                return;
            }
        }
        QCOMPARE(h.position(), static_cast<int>(points.size()) - 1);
    }
}

void TestUndoHistory::namesAndBounds() {
    MovieTable t;
    QRandomGenerator rng(7);
    tables::fillRealistic(t, 50, rng);
    UndoHistory h;
    QVERIFY(!h.canUndo());
    QVERIFY(!h.canRedo());
    QCOMPARE(h.undoName(), QString());
    for (int i = 0; i < UndoHistory::kMaxSteps + 5; ++i) {
        h.recordReorder(t, QStringLiteral("Sort %1").arg(i),
                        [&] { return sortMovies(t, i % 2 == 0 ? SortKey::Year : SortKey::Name); });
    }
    QCOMPARE(h.size(), UndoHistory::kMaxSteps);
    QCOMPARE(h.undoName(), QStringLiteral("Sort 104"));
    int undone = 0;
    while (h.canUndo()) {
        t.DataChanged = h.undo(t);
        ++undone;
    }
    QCOMPARE(undone, UndoHistory::kMaxSteps);
    // The oldest step kept was a sort by name; before it the table was sorted by year.
    QCOMPARE(h.redoName(), QStringLiteral("Sort 5"));
    MovieTable byYear = t;
    sortMovies(byYear, SortKey::Year);
    QCOMPARE(tableDifference(t, byYear, MovieTable::kCapacity), QString());

    // A new step drops the ones undone.
    h.record(t, QStringLiteral("Add Movie"), [&] {
        tables::append(
            t, Movie{QStringLiteral("x"), 1990, 1, QString(), QString(), QString(), QString()});
    });
    QCOMPARE(h.size(), 1);
    QVERIFY(!h.canRedo());
    // A change that alters nothing is no step.
    h.record(t, QStringLiteral("Modify"), [] {});
    QCOMPARE(h.size(), 1);
    QCOMPARE(h.undoName(), QStringLiteral("Add Movie"));
}

// The flag at each point: as it was until a save, then 0 at the saved point alone; the
// commands that leave the flag (a sort) keep it after the save.
void TestUndoHistory::dataChangedFollowsTheSavedPoint() {
    MovieTable t;
    tables::append(t,
                   Movie{QStringLiteral("b"), 1999, 1, QString(), QString(), QString(), QString()});
    tables::append(t,
                   Movie{QStringLiteral("a"), 2001, 3, QString(), QString(), QString(), QString()});
    UndoHistory h;
    auto sort = [&](SortKey key) {
        h.recordReorder(t, QStringLiteral("Sort"), [&] { return sortMovies(t, key); });
    };
    sort(SortKey::Name);
    QCOMPARE(t.DataChanged, qint16(0));
    h.record(t, QStringLiteral("Add Movie"), [&] {
        tables::append(
            t, Movie{QStringLiteral("c"), 2000, 2, QString(), QString(), QString(), QString()});
        t.DataChanged = 1;
    });
    t.DataChanged = h.undo(t);
    QCOMPARE(t.DataChanged, qint16(0));
    t.DataChanged = h.redo(t);
    QCOMPARE(t.DataChanged, qint16(1));
    t.DataChanged = 0;
    h.saved(t);  // point 2
    sort(SortKey::Year);
    QCOMPARE(t.DataChanged, qint16(0));
    t.DataChanged = h.undo(t);
    QCOMPARE(t.DataChanged, qint16(0));
    t.DataChanged = h.undo(t);
    QCOMPARE(t.DataChanged, qint16(1));
    t.DataChanged = h.undo(t);
    QCOMPARE(t.DataChanged, qint16(1));
    t.DataChanged = h.redo(t);
    t.DataChanged = h.redo(t);
    QCOMPARE(t.DataChanged, qint16(0));
    t.DataChanged = h.redo(t);
    QCOMPARE(t.DataChanged, qint16(0));
    // A step taken away from the saved point drops it: no point is the file any more.
    t.DataChanged = h.undo(t);
    t.DataChanged = h.undo(t);
    sort(SortKey::Format);
    QCOMPARE(t.DataChanged, qint16(1));
    t.DataChanged = h.undo(t);
    QCOMPARE(t.DataChanged, qint16(1));
}

void TestUndoHistory::removalComesBackInItsSlots_data() {
    QTest::addColumn<QList<int>>("formats");
    QTest::addColumn<int>("code");
    QTest::newRow("first") << QList<int>{1, 3, 3} << 1;
    QTest::newRow("last") << QList<int>{3, 3, 1} << 1;
    QTest::newRow("every other") << QList<int>{1, 3, 1, 3, 1} << 1;
    QTest::newRow("all") << QList<int>{8, 8, 8} << 8;
    QTest::newRow("none") << QList<int>{3, 3} << 1;
    QTest::newRow("empty") << QList<int>{} << 1;
}

// Remove leaves copies of the last row in the slots it frees; undo puts every slot back.
void TestUndoHistory::removalComesBackInItsSlots() {
    QFETCH(QList<int>, formats);
    QFETCH(int, code);
    MovieTable t;
    for (int i = 0; i < formats.size(); ++i) {
        tables::append(t, Movie{QStringLiteral("m%1").arg(i), 1990, static_cast<qint16>(formats[i]),
                                QStringLiteral("R2"), QStringLiteral("3"),
                                QStringLiteral("c%1").arg(i), QStringLiteral("Drama")});
    }
    t.MovieName[formats.size() + 1] = QStringLiteral("leftover");
    const MovieTable start = t;
    std::vector<int> removed;
    for (int i = 1; i <= t.MovieCount; ++i) {
        if (t.MovieFormat[i] == code) {
            removed.push_back(i);
        }
    }
    UndoHistory h;
    const auto c = static_cast<qint16>(code);
    h.recordRemoval(t, QStringLiteral("Remove"), removed,
                    [c](MovieTable& x) { removeAllOfFormat(x, c); });
    MovieTable end = start;
    removeAllOfFormat(end, c);
    QCOMPARE(tableDifference(t, end, MovieTable::kCapacity), QString());
    t.DataChanged = h.undo(t);
    QCOMPARE(tableDifference(t, start, MovieTable::kCapacity), QString());
    t.DataChanged = h.redo(t);
    QCOMPARE(tableDifference(t, end, MovieTable::kCapacity), QString());
}

// Steps keep what they changed: a sort its order, a removal the movies taken out, an Add
// its one slot; never a copy of the table.
void TestUndoHistory::keepsWhatAStepChanged() {
    MovieTable t;
    QRandomGenerator rng(3);
    tables::fillRealistic(t, MovieTable::kCapacity, rng);
    UndoHistory h;
    h.recordReorder(t, QStringLiteral("Sort"), [&] { return sortMovies(t, SortKey::Name); });
    QVERIFY2(h.bytes() < 25'000, QByteArray::number(quint64(h.bytes())));
    const std::size_t afterSort = h.bytes();
    h.recordRemoval(t, QStringLiteral("Delete"), {5000},
                    [](MovieTable& x) { EditRules::deleteMovie(x, 5000); });
    QVERIFY2(h.bytes() - afterSort < 1'000, QByteArray::number(quint64(h.bytes() - afterSort)));
    const std::size_t afterDelete = h.bytes();
    h.record(t, QStringLiteral("Modify"), [&] { t.MovieName[17] = QStringLiteral("Changed"); });
    QVERIFY2(h.bytes() - afterDelete < 1'000, QByteArray::number(quint64(h.bytes() - afterDelete)));
}

// A movie with texts of 4 MiB changed a hundred times: the history keeps its texts once,
// not once a step, and every step still comes back exactly, the texts' own changes included.
void TestUndoHistory::longTextsAreKeptOnce() {
    MovieTable t;
    QRandomGenerator rng(5);
    tables::fillRealistic(t, 20, rng);
    const QString text = QStringLiteral("a long text ").repeated(350'000);
    t.MovieName[3] = text;
    t.MovieComment[3] = text + u'!';
    const MovieTable start = t;
    UndoHistory h;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < UndoHistory::kMaxSteps - 2; ++i) {
        h.record(t, QStringLiteral("Modify"),
                 [&] { t.MovieYear[3] = static_cast<qint16>(1900 + i); });
    }
    QVERIFY2(h.bytes() < 1'000'000, QByteArray::number(quint64(h.bytes())));
    h.record(t, QStringLiteral("Modify"), [&] { t.MovieComment[3] += QStringLiteral(" more"); });
    h.recordRemoval(t, QStringLiteral("Delete"), {3},
                    [](MovieTable& x) { EditRules::deleteMovie(x, 3); });
    const MovieTable end = t;
    while (h.canUndo()) {
        t.DataChanged = h.undo(t);
    }
    QCOMPARE(tableDifference(t, start, MovieTable::kCapacity), QString());
    while (h.canRedo()) {
        t.DataChanged = h.redo(t);
    }
    QCOMPARE(tableDifference(t, end, MovieTable::kCapacity), QString());
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "tst_undo_history.moc"
