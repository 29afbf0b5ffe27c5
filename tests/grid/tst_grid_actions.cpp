// The grid's mouse actions through QTest on the real grid: a double-click opens Modify
// Record on the row, a right-click opens the title search through the Desktop.
#include "edit_dialogs/title_search.h"
#include "edit_test_support.h"
#include "grid/msflexgrid.h"

#include <QHeaderView>

class TstGridActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doubleClickOpensRow();
    void doubleClickWithoutMovies();
    void doubleClickAnotherRowWhileOpen();
    void mouseDown_data();
    void mouseDown();
};

namespace {

// The centre of a grid row's Name cell, in the viewport.
QPoint rowPoint(MSFlexGrid* grid, int row) {
    // Grid rows count from 1, so row - 1 is the model index; column 2 is the Name cell.
    return grid->visualRect(grid->model()->index(row - 1, 2)).center();
}

// Mouse actions go through the main window's QWindow, as the window system delivers them:
// a double-click is two presses that Qt turns into press, release, double-click, release.
QWindow* windowOf(QWidget* w) {
    return w->window()->windowHandle();
}
// Events sent to a QWindow need window coordinates, so viewport points are mapped up to the
// top-level window.
QPoint inWindow(QWidget* w, QPoint pos) {
    return w->mapTo(w->window(), pos);
}

void doubleClick(QWidget* w, QPoint pos) {
    QTest::mouseDClick(windowOf(w), Qt::LeftButton, {}, inWindow(w, pos));
}
void press(QWidget* w, Qt::MouseButton button, QPoint pos) {
    QTest::mouseClick(windowOf(w), button, {}, inWindow(w, pos));
}

// Waits for the main window to be shown but only warns on failure, and returns the same pointer.
EditApp* started(EditApp* e) {
    if (!QTest::qWaitForWindowExposed(&e->form())) {
        qWarning("main window not exposed");
    }
    return e;
}

}  // namespace

void TstGridActions::doubleClickOpensRow() {
    EditApp e(3);
    started(&e);
    // Set straight in the table after listing; the Modify form must still show them, along with
    // the DVD format checked below.
    e.table().MovieRegion[2] = QStringLiteral("R2");
    e.table().MovieRating[2] = QStringLiteral("3.5");
    // The listing leaves the current row on the last movie, 3. The double-click must move it to 2.
    QCOMPARE(e.form().grid().Row(), 3);  // where the listing left it
    MSFlexGrid* grid = e.form().MSFlexGrid1;
    doubleClick(grid->viewport(), rowPoint(grid, 2));
    QVERIFY(e.form().modifyFormCreated());
    frmModify& m = e.form().modifyForm();
    QVERIFY(m.isVisible());
    QCOMPARE(e.form().grid().Row(), 2);
    QCOMPARE(m.Text1->text(), u"2");
    QCOMPARE(m.txtNimitys->text(), u"M2");
    QCOMPARE(m.Combo2->currentText(), u"1992");
    QCOMPARE(m.Combo3->currentText(), u"R2");
    QVERIFY(m.optRate35->isChecked());
    QVERIFY(m.optFormatDVD->isChecked());
    // A double-click opens only the form; it must never start a title search.
    QVERIFY(e.desktop().urls.isEmpty());
}

void TstGridActions::doubleClickWithoutMovies() {
    EditApp e;
    started(&e);
    MSFlexGrid* grid = e.form().MSFlexGrid1;
    // With no movies, a double-click on the empty grid or on its header must not create the Modify
    // form.
    doubleClick(grid->viewport(), QPoint(20, 20));
    doubleClick(grid->horizontalHeader()->viewport(), QPoint(20, 5));
    QVERIFY(!e.form().modifyFormCreated());
}

void TstGridActions::doubleClickAnotherRowWhileOpen() {
    EditApp e(3);
    started(&e);
    MSFlexGrid* grid = e.form().MSFlexGrid1;
    doubleClick(grid->viewport(), rowPoint(grid, 1));
    frmModify& m = e.form().modifyForm();
    QCOMPARE(m.Text1->text(), u"1");
    // Modify sets RecordChanged to 1. A second double-click must reuse the same form, load movie 2
    // into it and leave the flag as it was.
    click(m.cmdModify);
    QCOMPARE(int(m.RecordChanged), 1);
    doubleClick(grid->viewport(), rowPoint(grid, 2));
    QCOMPARE(&e.form().modifyForm(), &m);
    QCOMPARE(m.Text1->text(), u"2");
    QCOMPARE(m.txtNimitys->text(), u"M2");
    QCOMPARE(int(m.RecordChanged), 1);
}

// Where the button goes down: a row (its number), 0 for the header, -1 below the last row.
// clang-format off
void TstGridActions::mouseDown_data() {
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("rowAfter");
    QTest::addColumn<QString>("url");
    // The fixed search parameters that close every expected URL; head builds the start from
    // TitleSearch::kHost.
    const QString tail = QStringLiteral("&restrict=Movies+and+TV&GO.x=19&GO.y=9");
    const QString head =
        QStringLiteral("http://") + TitleSearch::kHost + QStringLiteral("/Tsearch?title=");
    // "Tom & Jerry": spaces become '+' and '&' becomes %26.
    QTest::newRow("right on a row") << 2 << int(Qt::RightButton) << 2 << head + QStringLiteral("Tom+%26+Jerry") + tail;
    // "Night: Day (1999)": the colon and parentheses are dropped, giving Night+Day+1999.
    QTest::newRow("right on another row") << 3 << int(Qt::RightButton) << 3 << head + QStringLiteral("Night+Day+1999") + tail;
    // Left and middle presses move the current row but open no search.
    QTest::newRow("left") << 2 << int(Qt::LeftButton) << 2 << "";
    QTest::newRow("middle") << 2 << int(Qt::MiddleButton) << 2 << "";
    // A right press on the header reports MouseRow 0 and leaves the current row at 0 with no
    // search.
    QTest::newRow("right on the header") << 0 << int(Qt::RightButton) << 0 << "";
    // Below the last row, MouseRow is -1, the current row stays at 1 and no search opens.
    QTest::newRow("right below the last row") << -1 << int(Qt::RightButton) << 1 << "";
}
// clang-format on

void TstGridActions::mouseDown() {
    QFETCH(int, where);
    QFETCH(int, button);
    QFETCH(int, rowAfter);
    QFETCH(QString, url);
    EditApp e;
    e.app.addMovie(QStringLiteral("First"));
    e.app.addMovie(QStringLiteral("Tom & Jerry"));
    e.app.addMovie(QStringLiteral("Night: Day (1999)"));
    e.app.list();
    started(&e);
    MSFlexGrid* grid = e.form().MSFlexGrid1;
    // Every case starts from row 1, so rowAfter shows whether the press moved the current row.
    e.form().grid().setRow(1);
    QCOMPARE(e.form().grid().Row(), 1);
    const auto b = Qt::MouseButton(button);
    if (where > 0) {
        press(grid->viewport(), b, rowPoint(grid, where));
    } else if (where == 0) {
        press(grid->horizontalHeader()->viewport(), b, QPoint(30, 4));
    } else {
        // Four pixels above the viewport's bottom edge, which lies below the three listed rows.
        press(grid->viewport(), b, QPoint(30, grid->viewport()->height() - 4));
    }
    // MouseRow must report the press position in the same encoding as where.
    QCOMPARE(grid->MouseRow(), where);
    QCOMPARE(e.form().grid().Row(), rowAfter);
    QCOMPARE(e.desktop().urls, url.isEmpty() ? QStringList() : QStringList{url});
    // No button press, on any spot, may open Modify Record.
    QVERIFY(!e.form().modifyFormCreated());
}

QTEST_MAIN(TstGridActions)
#include "tst_grid_actions.moc"
