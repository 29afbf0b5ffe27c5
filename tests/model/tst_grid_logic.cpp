// The listing and the column widths straight on a table and a grid, without a window.

#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/listing.h"
#include "model/movie_table.h"
#include "model/shown_text.h"
#include "movie_tables.h"
#include "platform/runtime_error.h"

#include <QTest>

namespace {

// Sets the option of every grid flag column to 1; every other option keeps the zero of the
// value-initialized OptionValues, so each test turns columns off from an all-shown start.
OptionValues allShown() {
    OptionValues v{};
    for (const GridFlagColumn& flag : kGridFlagColumns) {
        v[static_cast<std::size_t>(flag.option)] = 1;
    }
    return v;
}

// Reads all kCols cells of one grid row in column order, so a whole row can be compared with one
// expected list.
QStringList rowTexts(const GridData& g, int row) {
    QStringList texts;
    for (int col = 0; col < GridData::kCols; ++col) {
        texts << g.TextMatrix(row, col);
    }
    return texts;
}

}  // namespace

class TstGridLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listingShowsPlaceholdersAsEmptyCells_data();
    void listingShowsPlaceholdersAsEmptyCells();
    void listingLeavesTheCurrentCellAndCounts();
    void listingStopsAtAMissingRow();
    void optionsGiveTheListingFlags();
    void columnWidthsFollowTheFlags_data();
    void columnWidthsFollowTheFlags();
    void shownTextStopsLongTexts_data();
    void shownTextStopsLongTexts();
};

// Each data row gives a movie; whether the year, region and comment columns are shown; the eight
// expected cell texts (number, empty, name, year, region, genre, empty, comment); the pictures
// expected in the format and rating cells; and the comment the table holds after listing.
void TstGridLogic::listingShowsPlaceholdersAsEmptyCells_data() {
    QTest::addColumn<Movie>("movie");
    QTest::addColumn<bool>("shown");  // year, region and comment columns shown
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("formatPicture");
    QTest::addColumn<int>("ratingPicture");
    QTest::addColumn<QString>("commentAfter");

    // Picture values enter the int data columns through this conversion.
    const auto p = [](Picture x) { return static_cast<int>(x); };
    QTest::newRow("every value shown") << Movie{QStringLiteral("Alien"),
                                                1979,
                                                1,
                                                QStringLiteral("R2"),
                                                QStringLiteral("4.5"),
                                                QStringLiteral("boxed"),
                                                QStringLiteral("Horror")}
                                       << true
                                       << QStringList{QStringLiteral("1"),
                                                      QString(),
                                                      QStringLiteral("Alien"),
                                                      QStringLiteral("1979"),
                                                      QStringLiteral("R2"),
                                                      QStringLiteral("Horror"),
                                                      QString(),
                                                      QStringLiteral("boxed")}
                                       << p(Picture::Format1) << p(Picture::Star45) << "boxed";
    // Year 1000 and the placeholders ?, - and _ show as empty cells. The rating - gets the Star0
    // picture, and the comment - is also cleared to empty in the table itself.
    QTest::newRow("placeholders are empty cells; the comment's is cleared in the table")
        << Movie{QStringLiteral("B"),
                 1000,
                 8,
                 QStringLiteral("?"),
                 QStringLiteral("-"),
                 QStringLiteral("-"),
                 QStringLiteral("_")}
        << true << QStringList{QStringLiteral("1"), QString(), QStringLiteral("B"), QString(),
                               QString(),           QString(), QString(),           QString()}
        << p(Picture::Format8) << p(Picture::Star0) << "";
    // 1899 is not shown, while the next data row shows 1900; an empty comment stays empty.
    QTest::newRow("years up to 1899 are not shown, 1900 is")
        << Movie{QStringLiteral("C"), 1899, 3, QStringLiteral("R1"), QStringLiteral("1"), QString(),
                 QStringLiteral("G")}
        << true
        << QStringList{QStringLiteral("1"),  QString(),           QStringLiteral("C"), QString(),
                       QStringLiteral("R1"), QStringLiteral("G"), QString(),           QString()}
        << p(Picture::Format3) << p(Picture::Star1) << "";
    // With the three columns off, year and region are empty even though valid, genre still shows,
    // and the comment - stays in the table, so the clearing goes with a shown comment column.
    QTest::newRow("hidden columns stay empty and the table keeps its comment")
        << Movie{QStringLiteral("D"),
                 1990,
                 2,
                 QStringLiteral("R1"),
                 QStringLiteral("3"),
                 QStringLiteral("-"),
                 QStringLiteral("G")}
        << false
        << QStringList{QStringLiteral("1"), QString(),           QStringLiteral("D"), QString(),
                       QString(),           QStringLiteral("G"), QString(),           QString()}
        << p(Picture::Format2) << p(Picture::Star3) << "-";
    // Format code 0 and rating x have no picture, so both cells get Picture::None.
    QTest::newRow("a code and a rating without a picture show none")
        << Movie{QStringLiteral("E"),
                 1900,
                 0,
                 QStringLiteral("R1"),
                 QStringLiteral("x"),
                 QStringLiteral("c"),
                 QStringLiteral("G")}
        << true << QStringList{QStringLiteral("1"),
                               QString(),
                               QStringLiteral("E"),
                               QStringLiteral("1900"),
                               QStringLiteral("R1"),
                               QStringLiteral("G"),
                               QString(),
                               QStringLiteral("c")}
        << p(Picture::None) << p(Picture::None) << "c";
}

void TstGridLogic::listingShowsPlaceholdersAsEmptyCells() {
    QFETCH(Movie, movie);
    QFETCH(bool, shown);
    QFETCH(QStringList, cells);
    QFETCH(int, formatPicture);
    QFETCH(int, ratingPicture);
    QFETCH(QString, commentAfter);

    MovieTable t;
    tables::append(t, movie);
    GridData g;
    // Two rows: row 0 and the single movie in row 1.
    g.setRows(2);
    // Whatever the row held before is replaced, the pictures included.
    g.setRow(1);
    g.setCol(kColFormat);
    g.setCellPicture(Picture::Format5);
    g.setTextMatrix(1, kColYear, QStringLiteral("old"));

    listMovies(t, g, ListingFlags{shown, shown, shown});
    QCOMPARE(rowTexts(g, 1), cells);
    QCOMPARE(static_cast<int>(g.cellPicture(1, kColFormat)), formatPicture);
    QCOMPARE(static_cast<int>(g.cellPicture(1, kColRating)), ratingPicture);
    // The listing can change the table itself, as the second data row shows.
    QCOMPARE(t.MovieComment[1], commentAfter);
}

void TstGridLogic::listingLeavesTheCurrentCellAndCounts() {
    MovieTable t;
    for (qint16 format : {1, 1, 3, 8, 0, 10}) {
        tables::append(t, Movie{QStringLiteral("M"),
                                1990,
                                format,
                                {},
                                QStringLiteral("2"),
                                {},
                                QStringLiteral("_")});
    }
    GridData g;
    g.setRows(t.MovieCount + 1);
    const ListingCounters counters = listMovies(t, g, ListingFlags{});
    // Read against the formats 1, 1, 3, 8, 0 and 10, the first eight counters are 2, 0, 1, 0, 0,
    // 0, 0, 1 and the last is 6, so the rows with 0 and 10 add only to the last.
    QCOMPARE(counters, (ListingCounters{2, 0, 1, 0, 0, 0, 0, 1, 6}));
    // The current cell is left on the last listed row, 6, in the rating column.
    QCOMPARE(g.Row(), 6);
    QCOMPARE(g.Col(), int(kColRating));
    // The number column shows each row's position, counted from 1.
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(g.TextMatrix(i, kColNumber), QString::number(i));
    }

    // An empty table lists nothing and leaves the current cell where it was.
    MovieTable empty;
    // A GridData without a setRows call is enough here because nothing is listed; the counters
    // come back all zero.
    GridData one;
    QCOMPARE(listMovies(empty, one, ListingFlags{}), ListingCounters{});
    QCOMPARE(one.Row(), 0);
    QCOMPARE(one.Col(), 0);
}

void TstGridLogic::listingStopsAtAMissingRow() {
    MovieTable t;
    for (int i = 0; i < 3; ++i) {
        tables::append(t, Movie{QStringLiteral("N%1").arg(i), 1990, 1, {}, {}, {}, {}});
    }
    GridData g;
    // Rows 0, 1 and 2 leave the third movie without a row, so the listing must throw RuntimeError
    // with kErrSubscriptOutOfRange.
    g.setRows(3);  // rows for two movies
    try {
        listMovies(t, g, ListingFlags{});
        QFAIL("the listing went past the grid's last row");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), kErrSubscriptOutOfRange);
    }
    // Rows written before the error keep their text: row 2 holds N1.
    QCOMPARE(g.TextMatrix(2, kColName), QStringLiteral("N1"));
}

// listingFlags reads only the grid options for year, region and comment; turning the page's year
// option on does not bring back the grid's year.
void TstGridLogic::optionsGiveTheListingFlags() {
    OptionValues v = allShown();
    QVERIFY(listingFlags(v).year && listingFlags(v).region && listingFlags(v).comment);
    v[kOptGridYear] = 0;
    v[kOptGridComment] = 0;
    v[kOptHtmlYear] = 1;  // the page's flags do not count
    const ListingFlags f = listingFlags(v);
    QVERIFY(!f.year && f.region && !f.comment);
}

// Each data row gives the options turned off, the width added to the name column, the expected
// width of every column and the expected NameColBase. The name base takes the width of each hidden
// column: hiding year (400) and comment (1440) gives 3330 + 400 + 1440 = 5170, and hiding all six
// gives 3330 + 640 + 400 + 520 + 900 + 700 + 1440 = 7930. The extra width is added after the base:
// 3330 + 1200 = 4530, while NameColBase stays 3330, and 3330 − 5000 is held at 0.
void TstGridLogic::columnWidthsFollowTheFlags_data() {
    QTest::addColumn<QList<int>>("hidden");  // options turned off
    QTest::addColumn<int>("nameExtra");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("nameColBase");

    QTest::newRow("every column") << QList<int>{} << 0
                                  << QList<int>{400, 640, 3330, 400, 520, 900, 700, 1440} << 3330;
    QTest::newRow("a wider window widens the name")
        << QList<int>{} << 1200 << QList<int>{400, 640, 4530, 400, 520, 900, 700, 1440} << 3330;
    QTest::newRow("hidden year and comment go to the name")
        << QList<int>{kOptGridYear, kOptGridComment} << 0
        << QList<int>{400, 640, 5170, 0, 520, 900, 700, 0} << 5170;
    QTest::newRow("every optional column hidden")
        << QList<int>{kOptGridFormat, kOptGridYear,   kOptGridRegion,
                      kOptGridGenre,  kOptGridRating, kOptGridComment}
        << 0 << QList<int>{400, 0, 7930, 0, 0, 0, 0, 0} << 7930;
    QTest::newRow("a narrow window never makes the name negative")
        << QList<int>{} << -5000 << QList<int>{400, 640, 0, 400, 520, 900, 700, 1440} << 3330;
}

void TstGridLogic::columnWidthsFollowTheFlags() {
    QFETCH(QList<int>, hidden);
    QFETCH(int, nameExtra);
    QFETCH(QList<int>, widths);
    QFETCH(int, nameColBase);

    OptionValues v = allShown();
    for (int option : hidden) {
        v[static_cast<std::size_t>(option)] = 0;
    }
    MovieTable t;
    GridData g;
    for (int col = 0; col < GridData::kCols; ++col) {
        // Every width is preset to 77, so each expected width, the zeros included, must be written
        // by applyColumnWidths.
        g.setColWidth(col, 77);  // widths from before do not survive
    }
    applyColumnWidths(g, t, v, nameExtra);
    QList<int> actual;
    for (int col = 0; col < GridData::kCols; ++col) {
        actual << g.ColWidth(col);
    }
    QCOMPARE(actual, widths);
    // The base width is stored in the table as well as applied to the grid.
    QCOMPARE(int(t.NameColBase), nameColBase);
}

void TstGridLogic::shownTextStopsLongTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // most is exactly kShownTextLength characters long, the longest text shown whole. The ellipsis
    // is one character, and pair is one character stored as two UTF-16 units.
    const QString most(kShownTextLength, u'x');
    const QString ellipsis(QChar(0x2026));
    const QString pair = QStringLiteral("\U0001F3AC");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << QStringLiteral("Alien, \"the cut\"")
                           << QStringLiteral("Alien, \"the cut\"");
    QTest::newRow("as long as shown") << most << most;
    QTest::newRow("one longer") << most + u'y' << most + ellipsis;
    // 420000 repeats make 4200000 characters; the expected text is kShownTextLength / 10 repeats
    // of the ten digits, followed by the ellipsis.
    QTest::newRow("4 MiB") << QStringLiteral("0123456789").repeated(420'000)
                           << QStringLiteral("0123456789").repeated(kShownTextLength / 10) +
                                  ellipsis;
    // A character outside the Basic Multilingual Plane is shown whole or not at all.
    QTest::newRow("pair across the end") << most.first(kShownTextLength - 1) + pair + most
                                         << most.first(kShownTextLength - 1) + ellipsis;
    // Here the pair starts at kShownTextLength − 2 and fits whole in the first kShownTextLength
    // units, so it is kept before the ellipsis. In the row above it starts one unit later, would
    // be split at the limit, and is dropped instead.
    QTest::newRow("pair at the end") << most.first(kShownTextLength - 2) + pair + most
                                     << most.first(kShownTextLength - 2) + pair + ellipsis;
}

// What a cell shows of a text: the text itself, or its first thousands of characters and an
// ellipsis; the text is left as it is.
void TstGridLogic::shownTextStopsLongTexts() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QString before = text;
    QCOMPARE(shownText(text), shown);
    // shownText must leave its argument unchanged.
    QCOMPARE(text, before);
    if (text.size() <= kShownTextLength) {
        // Nothing is copied: the shown text is the text.
        QCOMPARE(shownText(text).constData(), text.constData());
    }
}

// Creates only a QCoreApplication; the tests use no widgets.
QTEST_GUILESS_MAIN(TstGridLogic)
#include "tst_grid_logic.moc"
