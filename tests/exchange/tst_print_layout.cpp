// The printed list without a printer: which columns it shows and how wide, what a cell
// holds, how the lines fall into pages and what the heading says.
#include "exchange/print_layout.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/movie_table.h"

#include <QtTest>

using namespace PrintLayout;

// QtTest runs the private slots in the order they are declared, and each slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TstPrintLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsFollowTheOptions_data();
    void columnsFollowTheOptions();
    void cellsAreTheGrids();
    void pages_data();
    void pages();
    void headingTexts();
    void paperOfTheCountry_data();
    void paperOfTheCountry();
};

void TstPrintLayout::columnsFollowTheOptions_data() {
    QTest::addColumn<QList<int>>("flags");  // Format, Year, Region, Genre, Rating, Comment
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("nameWidth");
    // With all six options on, all eight grid columns show and Name keeps its 3330.
    QTest::newRow("every column") << QList<int>{1, 1, 1, 1, 1, 1}
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 3330;
    // With every option off only grid columns 0 and 2 stay, and Name takes its 3330 plus the six
    // hidden widths, 4600 in all, making 7930.
    QTest::newRow("none of the optional ones") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 2}
                                               << 3330 + 640 + 400 + 520 + 900 + 700 + 1440;
    // Turning off the third and sixth options drops grid columns 4 and 7, and exactly their 520
    // and 1440 go to Name.
    QTest::newRow("no region, no comment")
        << QList<int>{1, 1, 0, 1, 1, 0} << QList<int>{0, 1, 2, 3, 5, 6} << 3330 + 520 + 1440;
}

void TstPrintLayout::columnsFollowTheOptions() {
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, shown);
    QFETCH(int, nameWidth);
    GridData grid;
    MovieTable table;
    // Value-initialised, so any option the loop does not set reads 0.
    OptionValues values{};
    for (int i = 0; i < flags.size(); ++i) {
        // The i-th flag goes to the option named by the i-th kGridFlagColumns entry, so the six
        // values follow that table's order.
        values[static_cast<std::size_t>(kGridFlagColumns[static_cast<std::size_t>(i)].option)] =
            static_cast<qint16>(flags[i]);
    }
    // A window narrower than designed: the grid's own Name width does not matter on paper.
    applyColumnWidths(grid, table, values, -2000);
    // columns() gives only the shown columns, left to right; the loop checks that they start at 0
    // and meet with no gap or overlap.
    const std::vector<Column> cols = columns(grid);
    QList<int> got;
    int left = 0;
    for (const Column& c : cols) {
        got.append(c.gridColumn);
        QCOMPARE(c.left, left);
        left += c.width;
        if (c.gridColumn == 2) {
            QCOMPARE(c.width, nameWidth);
        } else {
            // Every column other than Name keeps its default width, whatever the window's width.
            QCOMPARE(c.width, kDefaultColumnWidths[static_cast<std::size_t>(c.gridColumn)]);
        }
    }
    QCOMPARE(got, shown);
    // The shown widths fill kGridWidth exactly, so whatever the hidden columns free goes to Name
    // and nowhere else.
    QCOMPARE(left, kGridWidth);
}

void TstPrintLayout::cellsAreTheGrids() {
    GridData grid;
    grid.setRows(2);
    grid.setTextMatrix(1, 2, QStringLiteral("Alien"));
    // The picture is set through the grid's current row and column, the text by address; cell()
    // has to report both.
    grid.setRow(1);
    grid.setCol(6);
    grid.setCellPicture(Picture::Star45);
    const Cell name = cell(grid, 1, 2);
    QCOMPARE(name.text, QStringLiteral("Alien"));
    // A cell with text but no picture gives Picture::None.
    QCOMPARE(name.picture, Picture::None);
    const Cell rating = cell(grid, 1, 6);
    QCOMPARE(rating.picture, Picture::Star45);
    QCOMPARE(rating.text, QString());
    // A cell never set gives an empty text.
    QCOMPARE(cell(grid, 1, 7).text, QString());
}

void TstPrintLayout::pages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("count");
    // Room for lines: the height less heading, gap, header row and footer (1140 twips).
    const int fixed = kHeadingHeight + kHeadingGap + kLineHeight + kFooterHeight;
    // A list of no lines still makes one page, so its heading is printed.
    QTest::newRow("no lines: one page with its heading") << 0 << fixed + 2400 << 10 << 1;
    // 2400 of room holding ten lines means 240 a line; twenty lines then fill two pages with
    // nothing over.
    QTest::newRow("exactly full") << 20 << fixed + 2400 << 10 << 2;
    QTest::newRow("one more") << 21 << fixed + 2400 << 10 << 3;
    // One short of 2400 leaves room for nine whole lines, because the division rounds down.
    QTest::newRow("a part line does not count") << 9 << fixed + 2399 << 9 << 1;
    // A height below the fixed 1140 still gets one line a page, so three lines need three pages.
    QTest::newRow("a page too small: one line a page") << 3 << 100 << 1 << 3;
    // A4 less 15 mm margins: 180 by 267 mm, the grid's 8330 twips across.
    QTest::newRow("a full collection on A4")
        << MovieTable::kCapacity << 8330 * 267 / 180 << 46 << 218;
}

void TstPrintLayout::pages() {
    QFETCH(int, lines);
    QFETCH(int, pageHeight);
    const Pages p = paginate(lines, pageHeight);
    QTEST(p.linesPerPage, "perPage");
    QTEST(p.count, "count");
    // The pages hold every line once, in order.
    int next = 0;
    for (int page = 0; page < p.count; ++page) {
        // Each page starts where the one before ended, so no line is skipped or printed twice.
        QCOMPARE(p.firstLine(page), next);
        QVERIFY(p.endLine(page, lines) - p.firstLine(page) <= p.linesPerPage);
        // Taking the larger value keeps a page whose end is not past its start from moving next
        // backwards.
        next = std::max(next, p.endLine(page, lines));
    }
    QCOMPARE(next, lines);
}

void TstPrintLayout::headingTexts() {
    // The page index is zero-based and the count is not: index 0 of 1 prints as page 1.
    QCOMPARE(pageText(0, 1), QStringLiteral("Page 1 of 1"));
    QCOMPARE(pageText(11, 12), QStringLiteral("Page 12 of 12"));
    // Only a count of 1 takes the singular; 0 and larger counts take "movies".
    QCOMPARE(countText(1), QStringLiteral("1 movie"));
    QCOMPARE(countText(0), QStringLiteral("0 movies"));
    QCOMPARE(countText(10000), QStringLiteral("10000 movies"));
    QCOMPARE(title(QString()), QStringLiteral("Untitled"));
    QCOMPARE(title(QStringLiteral("My movies")), QStringLiteral("My movies"));
    // The C locale gives English day and month names whatever the machine's settings, so the
    // expected date text holds; the default stays set for the rest of this process.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(dateText(QDate(2026, 12, 13)), QStringLiteral("Sunday, 13 December 2026"));
}

void TstPrintLayout::paperOfTheCountry_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("letter");
    // Only the three North American rows expect letter paper; fr_CA shows that the country
    // decides, not the language.
    QTest::newRow("United States") << "en_US" << true;
    QTest::newRow("Canada") << "fr_CA" << true;
    QTest::newRow("Mexico") << "es_MX" << true;
    QTest::newRow("United Kingdom") << "en_GB" << false;
    QTest::newRow("Germany") << "de_DE" << false;
    QTest::newRow("Japan") << "ja_JP" << false;
}

void TstPrintLayout::paperOfTheCountry() {
    QFETCH(QString, locale);
    QFETCH(bool, letter);
    QCOMPARE(PrintLayout::letterPaper(QLocale(locale)), letter);
}

// QTEST_APPLESS_MAIN creates no application object, so everything tested here has to work without
// one.
QTEST_APPLESS_MAIN(TstPrintLayout)
#include "tst_print_layout.moc"
