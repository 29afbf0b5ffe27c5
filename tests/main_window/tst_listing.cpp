/*
 * Fills the main window's movie grid from the movie table and checks the result cell by cell:
 * texts, format and rating pictures, counters, current cell and scroll position. Each test builds
 * a TestApp, adds movies with addMovie, then calls list() (or TulostaLeffat directly) and reads
 * the grid back through GridData and the MSFlexGrid's model. GridData row 0 holds the headers, so
 * grid row n matches model row n - 1. Tests also change the grid or table between listings to
 * check that a later listing overwrites or clears what an earlier one left.
 */
#include "grid/grid_model.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "model/picture.h"
#include "options/frm_options.h"
#include "test_app.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

class TstListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void hiddenCommentKeepsDash();
    void hiddenYearAndRegion();
    void counters();
    void failureStopsAtMissingRow();
    void rowsShrinkAndGrow();
    void missingPictureKeepsNone();
    void keepsTheView();
    void cellsClip();
    void modelTester();
};

void TstListing::cells_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("texts");  // columns 3, 4, 5, 7
    QTest::addColumn<int>("formatPicture");
    QTest::addColumn<int>("ratingPicture");
    QTest::addColumn<QString>("storedComment");

    // QTest fetches the picture columns as int, so each Picture enum value is cast here to match
    // the declared column type.
    auto p = [](Picture x) { return static_cast<int>(x); };
    QTest::newRow("plain") << 1979 << 1 << "R2"
                           << "4"
                           << "fine"
                           << "Sci-Fi"
                           << QStringList{QStringLiteral("1979"), QStringLiteral("R2"),
                                          QStringLiteral("Sci-Fi"), QStringLiteral("fine")}
                           << p(Picture::Format1) << p(Picture::Star4) << "fine";
    // Year 1899, region "?" and genre "_" all list as empty cells, while rating "-" still gets the
    // zero-star picture.
    QTest::newRow("year 1899 is empty")
        << 1899 << 3 << "?"
        << "-"
        << ""
        << "_" << QStringList{QString(), QString(), QString(), QString()} << p(Picture::Format3)
        << p(Picture::Star0) << "";
    // The comment "-" is both hidden and stored as empty, whereas the genre "-" is shown as
    // written.
    QTest::newRow("year 1900 shows")
        << 1900 << 8 << "R1"
        << "4.5"
        << "-"
        << "-"
        << QStringList{QStringLiteral("1900"), QStringLiteral("R1"), QStringLiteral("-"), QString()}
        << p(Picture::Format8) << p(Picture::Star45) << "";
    // A year of 1000 lists as empty; format 9 maps to the Format7 picture, not a picture of its
    // own.
    QTest::newRow("no year given")
        << 1000 << 9 << "x"
        << "1.5"
        << "a"
        << "Drama"
        << QStringList{QString(), QStringLiteral("x"), QStringLiteral("Drama"), QStringLiteral("a")}
        << p(Picture::Format7) << p(Picture::Star15) << "a";
    // A fully zeroed slot gives neither a format nor a rating picture.
    QTest::newRow("cleared slot") << 0 << 0 << ""
                                  << ""
                                  << ""
                                  << "" << QStringList{QString(), QString(), QString(), QString()}
                                  << p(Picture::None) << p(Picture::None) << "";
    // "4.0" is not matched numerically against "4", so the rating gets no picture at all.
    QTest::newRow("rating not one of the ten")
        << 2000 << 2 << "?"
        << "4.0"
        << ""
        << "_" << QStringList{QStringLiteral("2000"), QString(), QString(), QString()}
        << p(Picture::Format2) << p(Picture::None) << "";
}

void TstListing::cells() {
    QFETCH(int, year);
    QFETCH(int, format);
    QFETCH(QString, region);
    QFETCH(QString, rating);
    QFETCH(QString, comment);
    QFETCH(QString, genre);
    QFETCH(QStringList, texts);
    QFETCH(int, formatPicture);
    QFETCH(int, ratingPicture);
    QFETCH(QString, storedComment);

    TestApp app;
    // The first movie pushes the movie under test to grid row 2, so that row 1 above it is already
    // filled.
    app.addMovie(QStringLiteral("First"));
    app.addMovie(QStringLiteral("Dogs, Cats"), year, format, region, rating, comment, genre);
    app.list();
    GridData& g = app.form().grid();
    // One header row plus the two movies.
    QCOMPARE(g.Rows(), 3);
    // Column 0 holds the movie's ordinal as text.
    QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("2"));
    // A comma inside a name is kept whole and not split into cells.
    QCOMPARE(g.TextMatrix(2, 2), QStringLiteral("Dogs, Cats"));
    QCOMPARE((QStringList{g.TextMatrix(2, 3), g.TextMatrix(2, 4), g.TextMatrix(2, 5),
                          g.TextMatrix(2, 7)}),
             texts);
    QCOMPARE(static_cast<int>(g.cellPicture(2, 1)), formatPicture);
    QCOMPARE(static_cast<int>(g.cellPicture(2, 6)), ratingPicture);
    QCOMPARE(app.table().MovieComment[2], storedComment);
    // The listing leaves the current cell at the last row, column 6.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 6);
    // The picture columns speak their meaning without any text in the cell.
    GridModel* model = qobject_cast<GridModel*>(app.form().MSFlexGrid1->model());
    QVERIFY(model);
    QCOMPARE(model->data(model->index(1, 1), Qt::AccessibleTextRole).toString(),
             formatPicture == int(Picture::None)
                 ? QStringLiteral("unknown medium")
                 : pictureText(static_cast<Picture>(formatPicture)));
    QCOMPARE(model->data(model->index(1, 6), Qt::AccessibleTextRole).toString(),
             ratingPicture == int(Picture::None)
                 ? QStringLiteral("no rating")
                 : pictureText(static_cast<Picture>(ratingPicture)));
    // The format column carries only its picture; its text stays empty even though the model
    // reports a name for it.
    QCOMPARE(g.TextMatrix(2, 1), QString());
}

void TstListing::hiddenCommentKeepsDash() {
    // With this settings text the comment column is hidden (width 0), and the stored comment keeps
    // its "-" instead of being emptied as in the "year 1900 shows" row of cells.
    TestApp app("1,1,1,1,1,0,0,0,0,0,0,0,0,0\r\n");
    app.addMovie(QStringLiteral("A"), 1990, 1, QStringLiteral("R2"), QStringLiteral("3"),
                 QStringLiteral("-"));
    app.list();
    QCOMPARE(app.table().MovieComment[1], QStringLiteral("-"));
    QCOMPARE(app.form().grid().TextMatrix(1, 7), QString());
    QCOMPARE(app.form().grid().ColWidth(7), 0);
}

void TstListing::hiddenYearAndRegion() {
    TestApp app;
    app.addMovie(QStringLiteral("A"), 1990, 1, QStringLiteral("R2"), QStringLiteral("3"),
                 QStringLiteral("c"), QStringLiteral("Drama"));
    app.list();
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QStringLiteral("1990"));
    // Unticking a box, saved or not, changes what the next listing writes.
    app.form().options().chkYear->setChecked(false);
    app.form().options().chkRegion->setChecked(false);
    app.list();
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QString());
    QCOMPARE(app.form().grid().TextMatrix(1, 4), QString());
    // Genre is not governed by the two boxes and keeps its text.
    QCOMPARE(app.form().grid().TextMatrix(1, 5), QStringLiteral("Drama"));
}

void TstListing::counters() {
    TestApp app;
    // Worked example: formats 1 to 8 land in their counters (1 twice gives 2, 8 three times gives
    // 3), while format 9 has no counter and shows only in the total, so 2+1+1+1+1+1+1+3 = 11 plus
    // 1 gives 12.
    const int formats[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 9};
    for (int f : formats) {
        app.addMovie(QStringLiteral("M"), 2000, f);
    }
    app.list();
    const Form1& f = app.form();
    const QStringList shown = {f.txtDVDs->text(),   f.txtLDs->text(),   f.txtVHSs->text(),
                               f.txtVHSCs->text(),  f.txtDIVXs->text(), f.txtVCDs->text(),
                               f.txtOTHERs->text(), f.txtTVs->text(),   f.txtALL->text()};
    QCOMPARE(shown, (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("12")}));
}

void TstListing::failureStopsAtMissingRow() {
    TestApp app;
    for (int i = 0; i < 5; ++i) {
        app.addMovie(QStringLiteral("M%1").arg(i), 2000, 1);
    }
    // The rows are cut after the movies are added, so the grid has room for movies 1 and 2 only.
    app.form().grid().setRows(3);  // two movie rows only
    // Called directly because list() may resize the grid first, which would keep the failure from
    // happening.
    app.form().TulostaLeffat();
    QCOMPARE(app.desktop.messageTexts(), QStringList{QStringLiteral("Subscript out of range")});
    // Rows written before the failing third movie stay in the grid.
    QCOMPARE(app.form().grid().TextMatrix(2, 2), QStringLiteral("M1"));
    // The counters keep what they showed.
    QCOMPARE(app.form().txtALL->text(), QStringLiteral("0"));
}

void TstListing::rowsShrinkAndGrow() {
    TestApp app;
    app.addMovie(QStringLiteral("A"), 2000, 1, QStringLiteral("R1"), QStringLiteral("5"));
    app.addMovie(QStringLiteral("B"), 2000, 2, QStringLiteral("R1"), QStringLiteral("5"));
    app.list();
    GridData& g = app.form().grid();
    // Shrinking drops row 2; growing it back must not bring back its old text or picture.
    g.setRows(2);
    g.setRows(3);
    // A row added again is empty; row 0 keeps its texts.
    QCOMPARE(g.TextMatrix(2, 2), QString());
    QCOMPARE(g.cellPicture(2, 1), Picture::None);
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Name"));
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("A"));
}

// A row whose movie has no picture shows none, not the one the cell showed before.
void TstListing::missingPictureKeepsNone() {
    TestApp app;
    app.addMovie(QStringLiteral("A"), 2000, 1, QStringLiteral("R1"), QStringLiteral("4"));
    app.list();
    QCOMPARE(app.form().grid().cellPicture(1, 1), Picture::Format1);
    app.table().MovieFormat[1] = 0;
    app.table().MovieRating[1] = QStringLiteral("x");
    app.list();
    QCOMPARE(app.form().grid().cellPicture(1, 1), Picture::None);
    QCOMPARE(app.form().grid().cellPicture(1, 6), Picture::None);
}

// A listing moves the current cell to the last row, not the view: the rows shown stay.
void TstListing::keepsTheView() {
    TestApp app;
    // Three hundred rows are enough for the grid to scroll well past value 100.
    for (int i = 0; i < 300; ++i) {
        app.addMovie(QStringLiteral("M%1").arg(i), 2000, 1 + i % 8);
    }
    app.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.form()));
    app.list();
    MSFlexGrid* grid = app.form().MSFlexGrid1;
    QScrollBar* bar = grid->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    bar->setValue(100);
    app.list();
    QCOMPARE(bar->value(), 100);
    // Grid row 300 is the last movie, 300 movies below the header.
    QCOMPARE(app.form().grid().Row(), 300);
    // Fewer rows: the view stays as far as the rows still exist.
    app.table().MovieCount = 120;
    app.list();
    // The scroll bar is clamped to its new, smaller maximum rather than reset to the top.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() < 100);
}

// A text wider than its cell is cut at the edge, never shortened with "...".
void TstListing::cellsClip() {
    TestApp app;
    // 32767 gives a year text wide enough to overflow its column.
    app.addMovie(QStringLiteral("A"), 32767);
    for (int i = 0; i < 2; ++i) {
        app.addMovie(QStringLiteral("B"));
    }
    app.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.form()));
    app.list();
    MSFlexGrid* grid = app.form().MSFlexGrid1;
    // The year column: draw the cell alone, as the view does, and look for the ellipsis by
    // drawing it again with the text cut by hand.
    const QModelIndex year = grid->model()->index(0, 3);
    // The option is built by hand so the delegate can paint one cell off screen at its real size
    // and in its real font.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.rect = QRect(QPoint(0, 0), grid->visualRect(year).size());
    option.textElideMode = grid->textElideMode();
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("32767");
    // The 4 pixels allow for the delegate's text margins, so the text is known to overflow what
    // the cell can show.
    QVERIFY2(option.fontMetrics.horizontalAdvance(option.text) > option.rect.width() - 4,
             "the year fits its cell; the test needs one that does not");
    QCOMPARE(grid->textElideMode(), Qt::ElideNone);
    QImage shown(option.rect.size(), QImage::Format_ARGB32);
    shown.fill(Qt::white);
    {
        QPainter p(&shown);
        grid->itemDelegate()->paint(&p, option, year);
    }
    QImage elided(shown.size(), QImage::Format_ARGB32);
    elided.fill(Qt::white);
    {
        QPainter p(&elided);
        QStyleOptionViewItem cut = option;
        // Only the elide mode differs from the first painting; if the two images were equal, the
        // delegate would be eliding anyway.
        cut.textElideMode = Qt::ElideRight;
        grid->itemDelegate()->paint(&p, cut, year);
    }
    QVERIFY(shown != elided);
}

void TstListing::modelTester() {
    TestApp app;
    // The tester watches every model signal from here on and fails the test on any inconsistent
    // row count or index.
    QAbstractItemModelTester tester(app.form().MSFlexGrid1->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 50; ++i) {
        app.addMovie(QStringLiteral("M%1").arg(i), 1990 + i, 1 + i % 8, QStringLiteral("R1"),
                     QStringLiteral("2.5"));
    }
    app.list();
    // A single cell edit must also be announced correctly to the model.
    app.form().grid().setTextMatrix(3, 2, QStringLiteral("changed"));
    app.form().grid().setRows(10);
    // Ten grid rows minus the header row give 9 model rows.
    QCOMPARE(app.form().MSFlexGrid1->model()->rowCount(), 9);
    app.list();
    // Relisting grows the grid back to one row per movie.
    QCOMPARE(app.form().MSFlexGrid1->model()->rowCount(), 50);
}

QTEST_MAIN(TstListing)
#include "tst_listing.moc"
