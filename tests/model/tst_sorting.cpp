/*
 * Checks sortMovies on every SortKey in several ways: against literal::selectionSort on random
 * tables with many ties, against hand-listed orders, for idempotence, on empty and one-movie
 * tables, and through SortSwappaus exchanging two rows. The random tests copy one filled table
 * into two and compare them afterwards with tableDifference, which returns an empty string when
 * they match. The data-driven tests carry the key through QTest columns. setKey writes one key
 * column from text, so a single list of "name=value" rows can serve any key.
 */
#include "literal_reference.h"
#include "movie_tables.h"
#include "table_difference.h"

#include "model/movie_table.h"
#include "model/sorting.h"

#include <QTest>
#include <memory>

// Without this, QTest::addColumn<SortKey> and QFETCH could not carry a SortKey through the test
// data table.
Q_DECLARE_METATYPE(SortKey)

namespace {

// Drives the data rows and the key loops, so a key left out here goes untested by every loop test
// at once.
const SortKey kAllKeys[] = {SortKey::Name,   SortKey::Format, SortKey::Year,
                            SortKey::Region, SortKey::Rating, SortKey::Genre};

// Gives data rows their names and labels QVERIFY2 failures; the empty string is returned only for
// a value outside the six enumerators.
const char* keyName(SortKey k) {
    switch (k) {
        case SortKey::Name:
            return "name";
        case SortKey::Format:
            return "format";
        case SortKey::Year:
            return "year";
        case SortKey::Region:
            return "region";
        case SortKey::Rating:
            return "rating";
        case SortKey::Genre:
            return "genre";
    }
    return "";
}

// Format and Year are parsed with toInt, so a value that is not a number becomes 0 before the cast
// to qint16.
void setKey(MovieTable& t, SortKey k, int i, const QString& value) {
    switch (k) {
        case SortKey::Name:
            t.MovieName[i] = value;
            break;
        case SortKey::Format:
            t.MovieFormat[i] = static_cast<qint16>(value.toInt());
            break;
        case SortKey::Year:
            t.MovieYear[i] = static_cast<qint16>(value.toInt());
            break;
        case SortKey::Region:
            t.MovieRegion[i] = value;
            break;
        case SortKey::Rating:
            t.MovieRating[i] = value;
            break;
        case SortKey::Genre:
            t.MovieGenre[i] = value;
            break;
    }
}

}  // namespace

class TestSorting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameOrderAsTheSelectionSort_data();
    void sameOrderAsTheSelectionSort();
    void listedOrders_data();
    void listedOrders();
    void sortingTwiceIsSortingOnce();
    void smallTables();
    void sortSwappausExchangesEveryColumn();
};

void TestSorting::sameOrderAsTheSelectionSort_data() {
    QTest::addColumn<SortKey>("key");
    for (SortKey k : kAllKeys) {
        QTest::newRow(keyName(k)) << k;
    }
}

// Generated tables with heavy ties in every column: the fast sort leaves every row, the
// counters and the cursors exactly as the literal two-pass selection sort does.
void TestSorting::sameOrderAsTheSelectionSort() {
    // One pair of tables on the heap is reset by assignment for each seed instead of being built
    // anew 400 times.
    QFETCH(SortKey, key);
    auto fast = std::make_unique<MovieTable>();
    auto reference = std::make_unique<MovieTable>();
    // For 400 seeds, every 50th seed (50, 100, …, 400: eight seeds) gets 500 to 799 movies from
    // 500 + bounded(300); the rest get 0 to 89, so empty and single-movie tables also occur.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator rng(seed);
        const int n = seed % 50 == 0 ? 500 + static_cast<int>(rng.bounded(300U))
                                     : static_cast<int>(rng.bounded(90U));
        *fast = MovieTable();
        tables::fillWithTies(*fast, n, rng);
        // Alternates the flag by seed parity, so both states of DataChanged reach the sort and
        // must come out as the reference leaves them.
        fast->DataChanged = static_cast<qint16>(seed % 2);
        *reference = *fast;

        // Both sorts start from identical copies, so any difference comes from the sort alone,
        // including SortPos and SortPick.
        sortMovies(*fast, key);
        literal::selectionSort(*reference, key);
        // Passes n + 1 as the limit, one above the movie count, and reports the seed and size so a
        // failure can be replayed.
        const QString diff = tableDifference(*fast, *reference, n + 1);
        if (!diff.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, %2 movies: %3").arg(seed).arg(n).arg(diff)));
        }
    }
}

void TestSorting::listedOrders_data() {
    QTest::addColumn<SortKey>("key");
    // "name=value" in table order, then the names in the expected order.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("expected");

    // Years run down from 2005, 1999 and 1900, and 1000 comes last. The two 1999 movies and the
    // two 1000 movies each fall in name order: Arrow before Cat, Ant before Blue.
    QTest::newRow("year: newest first, 1000 last, a year's movies by name")
        << SortKey::Year << QStringList{QStringLiteral("Blue=1000"),  QStringLiteral("Cat=1999"),
                                        QStringLiteral("Alien=2005"), QStringLiteral("Arrow=1999"),
                                        QStringLiteral("Zulu=1900"),  QStringLiteral("Ant=1000")}
        << QStringList{QStringLiteral("Alien"), QStringLiteral("Arrow"), QStringLiteral("Cat"),
                       QStringLiteral("Zulu"),  QStringLiteral("Ant"),   QStringLiteral("Blue")};
    // Ratings go from 5 down to 1 in half steps, and "-" comes after 1. Ties go by name: i before
    // k, capital A before g, j before m.
    QTest::newRow("rating: 5 first, unrated last, a rating's movies by name")
        << SortKey::Rating
        << QStringList{QStringLiteral("m=-"),   QStringLiteral("a=1"),   QStringLiteral("b=1.5"),
                       QStringLiteral("c=2"),   QStringLiteral("d=2.5"), QStringLiteral("e=3"),
                       QStringLiteral("f=3.5"), QStringLiteral("g=4"),   QStringLiteral("h=4.5"),
                       QStringLiteral("i=5"),   QStringLiteral("j=-"),   QStringLiteral("k=5"),
                       QStringLiteral("A=4")}
        << QStringList{QStringLiteral("i"), QStringLiteral("k"), QStringLiteral("h"),
                       QStringLiteral("A"), QStringLiteral("g"), QStringLiteral("f"),
                       QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("c"),
                       QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("j"),
                       QStringLiteral("m")};
    // Traced: "1" (c), then both "?" in table order (b, f), then AU, R2 and US, and the
    // small-letter r1 last.
    QTest::newRow("region: ? after digits, before capitals")
        << SortKey::Region
        << QStringList{QStringLiteral("a=US"), QStringLiteral("b=?"),  QStringLiteral("c=1"),
                       QStringLiteral("d=AU"), QStringLiteral("e=R2"), QStringLiteral("f=?"),
                       QStringLiteral("g=r1")}
        << QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("f"),
                       QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("a"),
                       QStringLiteral("g")};
    // Traced: "-" (d), then Action, Drama and Western, then "_" (b), then the small-letter action
    // (a) last.
    QTest::newRow("genre: - before capitals, _ after capitals, before small letters")
        << SortKey::Genre << QStringList{QStringLiteral("a=action"), QStringLiteral("b=_"),
                                         QStringLiteral("c=Drama"),  QStringLiteral("d=-"),
                                         QStringLiteral("e=Action"), QStringLiteral("f=Western")}
        << QStringList{QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"),
                       QStringLiteral("f"), QStringLiteral("b"), QStringLiteral("a")};
    // The "=" row gives an empty name, which sorts first; "Apple" precedes "Apple pie" and "Zebra"
    // precedes "apple", while "Äpple" ends the list.
    QTest::newRow("name: capital Z before small a, a prefix first")
        << SortKey::Name << QStringList{QStringLiteral("apple="),     QStringLiteral("Zebra="),
                                        QStringLiteral("Apple pie="), QStringLiteral("Apple="),
                                        QStringLiteral("="),          QStringLiteral("Äpple=")}
        << QStringList{QString(),
                       QStringLiteral("Apple"),
                       QStringLiteral("Apple pie"),
                       QStringLiteral("Zebra"),
                       QStringLiteral("apple"),
                       QStringLiteral("Äpple")};
    // Codes 1, 2, 3, 7 and 8 in order; inside code 1, D precedes a and b because capitals come
    // before small letters.
    QTest::newRow("format: by code, a format's movies by name")
        << SortKey::Format
        << QStringList{QStringLiteral("T=8"), QStringLiteral("b=1"), QStringLiteral("V=3"),
                       QStringLiteral("a=1"), QStringLiteral("D=1"), QStringLiteral("O=7"),
                       QStringLiteral("L=2")}
        << QStringList{QStringLiteral("D"), QStringLiteral("a"), QStringLiteral("b"),
                       QStringLiteral("L"), QStringLiteral("V"), QStringLiteral("O"),
                       QStringLiteral("T")};
}

void TestSorting::listedOrders() {
    QFETCH(SortKey, key);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);
    auto t = std::make_unique<MovieTable>();
    for (const QString& row : rows) {
        // The pre-increment makes rows 1-based: the first row lands in slot 1 and MovieCount ends
        // equal to the number of rows.
        const int i = ++t->MovieCount;
        const QString name = row.section(QLatin1Char('='), 0, 0);
        // Everything after the first '=' is the value, so "=" gives an empty name and an empty
        // value.
        const QString value = row.section(QLatin1Char('='), 1);
        t->MovieName[i] = name;
        // Every movie gets format 1 so recountFormats has known counts; with the Format key,
        // setKey then overwrites this.
        t->MovieFormat[i] = 1;
        // For the Name key the text before '=' is already the key, and the empty value would
        // otherwise clear the name.
        if (key != SortKey::Name) {
            setKey(*t, key, i, value);
        }
    }
    // Counts are taken before sorting so the later compare proves that the sort keeps FormatCount
    // unchanged.
    t->recountFormats();
    const auto counts = t->FormatCount;
    // The flag is set to 1 beforehand and must still be 1 afterwards, so sorting neither clears
    // nor changes it.
    t->DataChanged = 1;

    sortMovies(*t, key);

    QStringList names;
    for (int i = 1; i <= t->MovieCount; ++i) {
        names.append(t->MovieName[i]);
    }
    QCOMPARE(names, expected);
    QCOMPARE(t->FormatCount, counts);
    QCOMPARE(t->DataChanged, qint16(1));
}

void TestSorting::sortingTwiceIsSortingOnce() {
    auto once = std::make_unique<MovieTable>();
    auto twice = std::make_unique<MovieTable>();
    // Six keys times 40 seeds of 60 movies each; a second sort of a sorted table must change
    // nothing, cursors included.
    for (SortKey key : kAllKeys) {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            QRandomGenerator rng(seed);
            *once = MovieTable();
            tables::fillWithTies(*once, 60, rng);
            sortMovies(*once, key);
            *twice = *once;
            sortMovies(*twice, key);
            QVERIFY2(tableDifference(*once, *twice, 61).isEmpty(), keyName(key));
        }
    }
}

// An empty table stays empty; one movie stays where it is, with every column.
void TestSorting::smallTables() {
    for (SortKey key : kAllKeys) {
        auto t = std::make_unique<MovieTable>();
        // With MovieCount 0, slot 1 holds a leftover name that sorting an empty table must not
        // touch.
        t->MovieName[1] = QStringLiteral("leftover");
        sortMovies(*t, key);
        QCOMPARE(t->MovieCount, qint16(0));
        QCOMPARE(t->MovieName[1], QStringLiteral("leftover"));

        t->MovieCount = 1;
        t->MovieYear[1] = 1984;
        t->MovieFormat[1] = 5;
        t->MovieRegion[1] = QStringLiteral("R2");
        t->MovieRating[1] = QStringLiteral("4");
        t->MovieComment[1] = QStringLiteral("c");
        t->MovieGenre[1] = QStringLiteral("Drama");
        auto before = std::make_unique<MovieTable>(*t);
        sortMovies(*t, key);
        // Sorting one movie leaves every column as it was; only the cursors move, to SortPos 2 and
        // SortPick 1, so the copy is adjusted to match.
        before->SortPos = 2;
        before->SortPick = 1;
        QVERIFY2(tableDifference(*t, *before, 2).isEmpty(), keyName(key));
    }
}

// Each column gets a value tagged with its row number, so a column that was not exchanged shows up
// as the wrong tag.
void TestSorting::sortSwappausExchangesEveryColumn() {
    auto t = std::make_unique<MovieTable>();
    t->MovieCount = 2;
    const QString texts[] = {QStringLiteral("n"), QStringLiteral("r"), QStringLiteral("s"),
                             QStringLiteral("c"), QStringLiteral("g")};
    for (int i = 1; i <= 2; ++i) {
        const QString tag = QString::number(i);
        t->MovieName[i] = texts[0] + tag;
        t->MovieYear[i] = static_cast<qint16>(1990 + i);
        t->MovieFormat[i] = static_cast<qint16>(i);
        t->MovieRegion[i] = texts[1] + tag;
        t->MovieRating[i] = texts[2] + tag;
        t->MovieComment[i] = texts[3] + tag;
        t->MovieGenre[i] = texts[4] + tag;
    }
    // SortSwappaus exchanges the rows named by SortPos and SortPick; here those are rows 1 and 2.
    t->SortPos = 1;
    t->SortPick = 2;
    SortSwappaus(*t);
    QCOMPARE(t->MovieName[1], QStringLiteral("n2"));
    QCOMPARE(t->MovieYear[1], qint16(1992));
    QCOMPARE(t->MovieFormat[1], qint16(2));
    QCOMPARE(t->MovieRegion[1], QStringLiteral("r2"));
    QCOMPARE(t->MovieRating[1], QStringLiteral("s2"));
    QCOMPARE(t->MovieComment[1], QStringLiteral("c2"));
    QCOMPARE(t->MovieGenre[1], QStringLiteral("g2"));
    QCOMPARE(t->MovieName[2], QStringLiteral("n1"));
    QCOMPARE(t->MovieGenre[2], QStringLiteral("g1"));
}

// QTEST_APPLESS_MAIN builds no application object, because only model code runs here.
QTEST_APPLESS_MAIN(TestSorting)
#include "tst_sorting.moc"
