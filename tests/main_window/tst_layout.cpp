#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "test_app.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

class TstLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designedSize();
    void widerByThousandTwips();
    void shrinkPastGridThreshold();
    void tinySizes();
    void clientAreaUnder100Twips_data();
    void clientAreaUnder100Twips();

private:
    static void resizeClientBy(Form1& form, int twips, int heightTwips = 0) {
        const QSize target(form.width() + Twips::px(twips), form.height() + Twips::px(heightTwips));
        form.resize(target);
        QTRY_COMPARE(form.size(), target);
        // Let any geometry the window system still had queued arrive, then check again.
        QTest::qWait(20);
        QCOMPARE(form.size(), target);
    }
    static void checkRightColumn(Form1& form, int w) {
        for (QPushButton* b : {form.mnuAddMovie, form.cmdModify, form.cmdExitBtn,
                               form.cmdSortByFormat, form.cmdSortByName, form.cmdSortByYear,
                               form.cmdSortByRegion, form.cmdSortByRating, form.cmdSortByGenre}) {
            QCOMPARE(b->x(), Twips::px(w - 1190));
        }
        for (QLabel* l : {form.Label1, form.Label9, form.Label8}) {
            QCOMPARE(l->x(), Twips::px(w - 1190));
        }
        for (QLabel* l : {form.txtDVDs, form.txtTVs, form.txtALL}) {
            QCOMPARE(l->x(), Twips::px(w - 590));
        }
    }
};

void TstLayout::designedSize() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    QCOMPARE(form.ScaleWidth(), 9930);
    QCOMPARE(form.ScaleHeight(), 6030);
    QCOMPARE(form.MSFlexGrid1->Width(), 8640);
    QCOMPARE(form.MSFlexGrid1->Height(), 6010);
    QCOMPARE(app.table().WidthExtra, qint16(0));
    QCOMPARE(form.grid().ColWidth(2), 3330);
    checkRightColumn(form, 9930);
    // Tops and sizes are the designed ones.
    QCOMPARE(form.cmdSortByGenre->geometry(), Twips::rect(8740, 3240, 1095, 255));
    QCOMPARE(form.txtALL->geometry(), Twips::rect(9340, 5640, 495, 255));
}

void TstLayout::widerByThousandTwips() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    // 1000 twips, as near as whole pixels allow.
    const int wider = Twips::toTwips(Twips::px(1000));
    resizeClientBy(form, 1000);
    QCOMPARE(form.ScaleWidth(), 9930 + wider);
    QCOMPARE(form.MSFlexGrid1->Width(), 8640 + wider);
    QCOMPARE(app.table().WidthExtra, qint16(wider));
    QCOMPARE(form.grid().ColWidth(2), 3330 + wider);
    checkRightColumn(form, 9930 + wider);
}

void TstLayout::shrinkPastGridThreshold() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    const int narrower = Twips::toTwips(Twips::px(3000));
    const int back = Twips::toTwips(Twips::px(2000));
    const int step = Twips::toTwips(1);
    resizeClientBy(form, -3000);  // the grid was wider than 6000: the Name column followed
    QCOMPARE(form.ScaleWidth(), 9930 - narrower);
    QCOMPARE(form.grid().ColWidth(2), 3330 - narrower);
    resizeClientBy(form, 2000);  // the grid was 6000 or narrower: the Name column stays
    QCOMPARE(form.MSFlexGrid1->Width(), 8640 - narrower + back);
    QCOMPARE(form.grid().ColWidth(2), 3330 - narrower);
    resizeClientBy(form, step);  // from the second resize on it follows again
    QCOMPARE(form.grid().ColWidth(2), 3330 - narrower + back + step);
}

void TstLayout::tinySizes() {
    TestApp app;
    app.addMovie(QStringLiteral("A"));
    app.list();
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    for (const QSize size :
         {QSize(1, 1), QSize(40, 300), QSize(300, 30), QSize(0, 0), QSize(5000, 3)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        QVERIFY(form.grid().ColWidth(2) >= 0);
    }
    // A client area under 100 twips high is given an outer height of 650 twips.
    form.resize(600, form.menuBar()->height() + 2);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(form.ScaleHeight() >= 100);
}

void TstLayout::clientAreaUnder100Twips_data() {
    QTest::addColumn<int>("clientPx");
    QTest::newRow("dragged up to the menu bar") << 0;
    QTest::newRow("one pixel") << 1;
    QTest::newRow("just under 100 twips") << Twips::px(99) - 1;
}

// Rule 1 fires for any client area under 100 twips, none at all included, and gives the window
// the outer height of 650 twips (on no account less than the menu bar and a strip of client).
void TstLayout::clientAreaUnder100Twips() {
    QFETCH(int, clientPx);
    TestApp app;
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    const int menu = form.menuBar()->height();
    form.resize(form.width(), menu + clientPx);
    const int frame = form.frameGeometry().height() - form.height();
    const int expected = std::max(Twips::px(650), menu + 8 + frame);
    QTRY_COMPARE(form.frameGeometry().height(), expected);
    QVERIFY(form.ScaleHeight() > 0);
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
