/*
 * Checks the collection commands on a MovieTable: newCollection must clear the listed rows and the
 * counters of formats 1 to 8, and removeAllOfFormat must give, over many random tables, exactly
 * what the step-for-step literal::removeAll gives. Hand-built tables then pin the one case where
 * the two differ, rows already holding the code 10, and the row order left after a removal. Each
 * case builds its tables through std::make_unique and resets or copies them whole, so no row or
 * counter carries over from an earlier case.
 */
#include "literal_reference.h"
#include "movie_tables.h"
#include "table_difference.h"

#include "model/collection_commands.h"
#include "model/movie_table.h"

#include <QTest>
#include <memory>

class TestCollectionCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newClearsRowsAndCounters();
    void removeAllMatchesTheLiteralProcedure();
    void removeAllKeepsMoviesWithTheCodeTen();
    void removeAllKeepsTheOrder();
};

// Row 31 lies above the 30 filled rows, and FormatCount slots 9 and 10 hold planted values, so the
// checks can show that New touches neither.
void TestCollectionCommands::newClearsRowsAndCounters() {
    auto t = std::make_unique<MovieTable>();
    QRandomGenerator rng(7);
    tables::fillRealistic(*t, 30, rng);
    t->MovieName[31] = QStringLiteral("leftover");
    t->FormatCount[9] = 4;
    t->FormatCount[10] = 2;
    t->DataChanged = 1;

    newCollection(*t);

    QCOMPARE(t->MovieCount, qint16(0));
    QCOMPARE(t->DataChanged, qint16(1));
    for (int code = 1; code <= 8; ++code) {
        QCOMPARE(t->FormatCount[static_cast<std::size_t>(code)], qint16(0));
    }
    // Slots 0, 9 and 10 of FormatCount are no format's counter; New leaves them.
    QCOMPARE(t->FormatCount[9], qint16(4));
    QCOMPARE(t->FormatCount[10], qint16(2));
    // Only rows 1 to 30, those below the old MovieCount, are checked as cleared.
    for (int i = 1; i <= 30; ++i) {
        QVERIFY(t->MovieName[i].isEmpty() && t->MovieRegion[i].isEmpty() &&
                t->MovieRating[i].isEmpty() && t->MovieComment[i].isEmpty() &&
                t->MovieGenre[i].isEmpty());
        QCOMPARE(t->MovieYear[i], qint16(0));
        QCOMPARE(t->MovieFormat[i], qint16(0));
    }
    QCOMPARE(t->MovieName[31], QStringLiteral("leftover"));
}

// For every table without the code 10, the rows, the leftovers above MovieCount and the
// counters are those of the literal mark-and-compact.
void TestCollectionCommands::removeAllMatchesTheLiteralProcedure() {
    auto fast = std::make_unique<MovieTable>();
    auto reference = std::make_unique<MovieTable>();
    // Each of the 600 seeds gives 0 to 59 movies, a format from 1 to 8 to remove, and a
    // DataChanged of 0 or 1.
    for (quint32 seed = 1; seed <= 600; ++seed) {
        QRandomGenerator rng(seed);
        const int n = static_cast<int>(rng.bounded(60U));
        *fast = MovieTable();
        tables::fillWithTies(*fast, n, rng);
        // literal::removeAll marks removed rows with 10 and then drops every row holding 10, so a
        // movie that already held 10 would vanish there but stays with removeAllOfFormat; such
        // rows become format 3, and the counters are recounted before the copy.
        for (int i = 1; i <= n; ++i) {
            if (fast->MovieFormat[i] == 10) {
                fast->MovieFormat[i] = 3;
            }
        }
        fast->recountFormats();
        // Leftovers of earlier removals above the table stay where the compaction leaves them.
        fast->MovieName[n + 1] = QStringLiteral("old leftover");
        fast->DataChanged = static_cast<qint16>(seed % 2);
        const qint16 format = static_cast<qint16>(1 + seed % 8);
        *reference = *fast;

        removeAllOfFormat(*fast, format);
        literal::removeAll(*reference, format);
        // The extent n + 2 reaches one row above the planted leftover at n + 1; an empty
        // difference means the two tables agree.
        const QString diff = tableDifference(*fast, *reference, n + 2);
        if (!diff.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, %2 movies, format %3: %4")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(format)
                                 .arg(diff)));
        }
    }
}

// A movie that came from a file with the code 10 is not swept away with the chosen format.
void TestCollectionCommands::removeAllKeepsMoviesWithTheCodeTen() {
    auto t = std::make_unique<MovieTable>();
    const qint16 formats[] = {1, 10, 3, 1, 10};
    for (qint16 f : formats) {
        // Each name, m1 to m5, is its slot number, so the surviving names show which rows were
        // kept.
        const int i = ++t->MovieCount;
        t->MovieFormat[i] = f;
        t->MovieName[i] = QStringLiteral("m%1").arg(i);
    }
    t->recountFormats();
    removeAllOfFormat(*t, 1);
    // Removing format 1 drops m1 and m4; m2 and m5 keep the code 10 and land in slots 1 and 3,
    // around m3.
    QCOMPARE(t->MovieCount, qint16(3));
    QStringList names;
    for (int i = 1; i <= t->MovieCount; ++i) {
        names.append(t->MovieName[i]);
    }
    QCOMPARE(names,
             (QStringList{QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m5")}));
    QCOMPARE(t->MovieFormat[1], qint16(10));
    QCOMPARE(t->MovieFormat[3], qint16(10));
    QCOMPARE(t->FormatCount[1], qint16(0));
    QCOMPARE(t->FormatCount[3], qint16(1));
}

// With VHS, DVD and VCD in slots 1 to 3, removing DVD's format 1 moves VCD down from slot 3 to
// slot 2 and leaves VHS in place.
void TestCollectionCommands::removeAllKeepsTheOrder() {
    auto t = std::make_unique<MovieTable>();
    const std::pair<const char*, qint16> rows[] = {{"VHS", 3}, {"DVD", 1}, {"VCD", 6}};
    for (const auto& [name, format] : rows) {
        const int i = ++t->MovieCount;
        t->MovieName[i] = QLatin1String(name);
        t->MovieFormat[i] = format;
    }
    t->recountFormats();
    removeAllOfFormat(*t, 1);
    QCOMPARE(t->MovieCount, qint16(2));
    QCOMPARE(t->MovieName[1], QStringLiteral("VHS"));
    QCOMPARE(t->MovieName[2], QStringLiteral("VCD"));
    // The top slot that fell out of use keeps the last row: nothing clears it.
    QCOMPARE(t->MovieName[3], QStringLiteral("VCD"));
    // Only the removed format's counter changes; formats 3 and 6 still count one movie each.
    QCOMPARE(t->FormatCount[1], qint16(0));
    QCOMPARE(t->FormatCount[3], qint16(1));
    QCOMPARE(t->FormatCount[6], qint16(1));
}

QTEST_APPLESS_MAIN(TestCollectionCommands)
#include "tst_collection_commands.moc"
