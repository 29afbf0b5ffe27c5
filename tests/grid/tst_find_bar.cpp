// Find as you type through the real window: Edit > Find opens the bar under the grid,
// typing narrows the grid, the grid's actions reach the right movie, Escape shows all.
#include "edit_dialogs/title_search.h"
#include "edit_test_support.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>

class TstFindBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenUntilFind();
    void typingNarrows();
    void actionsReachTheMovie_data();
    void actionsReachTheMovie();
    void escapeShowsAllWithCurrentInView();
    void commandsKeepTheFilter();
};

namespace {

// Movies whose names hold "tiger" at 3, 5 and 8 of 9.
const char* const kNames[] = {"Alien",      "Brazil", "Crouching Tiger", "Duel",   "Tiger Bay",
                              "Eraserhead", "Fargo",  "The Tigers",      "Gattaca"};

// Adds the nine kNames in order, each with year 1990, so movie number i is kNames[i-1]. It then
// lists them and waits for the window to be shown.
struct FindApp : EditApp {
    FindApp() {
        for (const char* name : kNames) {
            app.addMovie(QLatin1String(name), 1990, 1);
        }
        app.list();
        // A window that never shows only produces a warning. The checks that depend on geometry or
        // focus are what fail afterwards.
        if (!QTest::qWaitForWindowExposed(&form())) {
            qWarning("main window not exposed");
        }
    }
    MSFlexGrid* grid() { return form().MSFlexGrid1; }
    QAbstractItemModel* model() { return grid()->model(); }
    // The No. cells the grid shows, top to bottom.
    QStringList numbers() {
        QStringList shown;
        // The model holds only the rows the filter lets through, so this reads column 0 (No.) of
        // the shown rows and not of every movie.
        for (int r = 0; r < model()->rowCount(); ++r) {
            shown << model()->index(r, 0).data().toString();
        }
        return shown;
    }
    void find(const QString& text) {
        // Ctrl+F goes to the main window, which must map it to the Find action. The typed text
        // then goes straight into the bar's edit, so find("") only opens the bar and leaves the
        // grid unfiltered.
        QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(form().findBar->findEdit, text);
    }
    // Column 2 is the Name cell. The point is in viewport coordinates, so callers map it into the
    // form before sending events through the window.
    QPoint rowPoint(int viewRow) { return grid()->visualRect(model()->index(viewRow, 2)).center(); }
};

}  // namespace

void TstFindBar::hiddenUntilFind() {
    FindApp a;
    Form1& f = a.form();
    // The bar may not exist until Find is first used, so either no bar or a hidden bar is
    // accepted.
    QVERIFY(f.findBar == nullptr || f.findBar->isHidden());
    // Taken before the bar opens, so the check below can prove the bar adds to the window rather
    // than taking space from the client area.
    const int clientHeight = f.ScaleHeight();
    // Edit comes right after File and holds Find on the standard key.
    const QList<QAction*> bar = f.menuBar()->actions();
    QCOMPARE(bar.at(0)->menu(), f.mnuFile);
    QCOMPARE(bar.at(1)->menu()->objectName(), QStringLiteral("editMenu"));
    QVERIFY(bar.at(1)->menu()->actions().contains(f.findAction));
    QCOMPARE(f.findAction->shortcut(), QKeySequence(QKeySequence::Find));

    // Empty text opens the bar without filtering, so the count is 9 of 9.
    a.find(QString());
    QVERIFY(f.findBar->isVisible());
    QVERIFY(f.findBar->findEdit->hasFocus());
    QCOMPARE(f.findBar->findCountLabel->text(), QStringLiteral("9 of 9 movies"));
    // The window grew by the bar: the designed client area keeps its height.
    QCOMPARE(f.ScaleHeight(), clientHeight);
    // The bar's top edge, in form coordinates, must be at or below the grid's bottom edge.
    QVERIFY(f.findBar->mapTo(&f, QPoint(0, 0)).y() >=
            f.MSFlexGrid1->mapTo(&f, QPoint(0, 0)).y() + f.MSFlexGrid1->height());
}

void TstFindBar::typingNarrows() {
    FindApp a;
    // Matching ignores case: "TIG" finds Crouching Tiger (3), Tiger Bay (5) and The Tigers (8).
    a.find(QStringLiteral("TIG"));
    QCOMPARE(a.numbers(),
             (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8")}));
    QCOMPARE(a.form().findBar->findCountLabel->text(), QStringLiteral("3 of 9 movies"));
    QCOMPARE(a.form().shownMovies(), (std::vector<int>{3, 5, 8}));
    // The edit now holds "TIGers", which only The Tigers (8) contains.
    QTest::keyClicks(a.form().findBar->findEdit, QStringLiteral("ers"));
    QCOMPARE(a.numbers(), QStringList{QStringLiteral("8")});
    QCOMPARE(a.form().findBar->findCountLabel->text(), QStringLiteral("1 of 9 movies"));
    // "TIGersz" matches nothing. The label still counts against all 9 movies.
    QTest::keyClicks(a.form().findBar->findEdit, QStringLiteral("z"));
    QCOMPARE(a.numbers(), QStringList());
    QCOMPARE(a.form().findBar->findCountLabel->text(), QStringLiteral("0 of 9 movies"));
    // The grid keeps every row: the other cells are all there.
    QCOMPARE(a.form().grid().TextMatrix(4, 2), QStringLiteral("Duel"));
}

// The second row shown is movie 5: each action must reach movie 5, not row 2.
void TstFindBar::actionsReachTheMovie_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("right-click") << "right-click";
    QTest::newRow("Delete") << "Delete";
}

void TstFindBar::actionsReachTheMovie() {
    QFETCH(QString, action);
    FindApp a;
    // The shown rows are 3, 5 and 8, so view row 1 (0-based) is movie 5, Tiger Bay.
    a.find(QStringLiteral("tiger"));
    MSFlexGrid* grid = a.grid();
    QWindow* window = a.form().windowHandle();
    // Mapped from the viewport into the form because the mouse events below go through the window
    // handle.
    const QPoint at = grid->viewport()->mapTo(&a.form(), a.rowPoint(1));
    if (action == QLatin1String("double-click")) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    } else if (action == QLatin1String("right-click")) {
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    } else {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        // Queued before the key so that, for Delete, the confirmation the Desktop asks gets Yes.
        a.desktop().answers.enqueue(Desktop::Answer::Yes);
        QTest::keyClick(grid, action == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Delete);
    }
    // After every action except Delete, the grid's current row must be movie 5 and not view row 2.
    QCOMPARE(a.form().grid().Row(), action == QLatin1String("Delete") ? a.form().grid().Row() : 5);
    if (action == QLatin1String("right-click")) {
        QCOMPARE(a.desktop().urls.size(), 1);
        // The search URL carries the name with spaces written as '+'.
        QVERIFY(a.desktop().urls.front().contains(QStringLiteral("title=Tiger+Bay&")));
    } else if (action == QLatin1String("Delete")) {
        QCOMPARE(a.desktop().messageTexts(),
                 QStringList{QStringLiteral("Do you want to delete: \rTiger Bay ?")});
        // Deleting movie 5 moves the later movies down: old movie 6, Eraserhead, is now at index
        // 5.
        QCOMPARE(int(a.table().MovieCount), 8);
        QCOMPARE(a.table().MovieName[5], QStringLiteral("Eraserhead"));
        // Still narrowed, with the numbers the movies have now.
        QCOMPARE(a.numbers(), (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
        QCOMPARE(a.form().findBar->findCountLabel->text(), QStringLiteral("2 of 8 movies"));
    } else {
        // Double-click and Enter both open Modify Record loaded with movie 5's number and name.
        QVERIFY(a.form().modifyFormCreated());
        QCOMPARE(a.form().modifyForm().Text1->text(), QStringLiteral("5"));
        QCOMPARE(a.form().modifyForm().txtNimitys->text(), QStringLiteral("Tiger Bay"));
    }
}

void TstFindBar::escapeShowsAllWithCurrentInView() {
    EditApp e;
    for (int i = 1; i <= 400; ++i) {
        // Only movie 350 matches "needle", and 400 rows make it fall outside the first screen.
        e.app.addMovie(i == 350 ? QStringLiteral("Needle") : QStringLiteral("Hay %1").arg(i));
    }
    e.app.list();
    QVERIFY(QTest::qWaitForWindowExposed(&e.form()));
    MSFlexGrid* grid = e.form().MSFlexGrid1;
    // Scrolling to the top first means the in-view check below only passes if Escape scrolls to
    // the current row.
    grid->verticalScrollBar()->setValue(0);
    QTest::keyClick(&e.form(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(e.form().findBar->findEdit, QStringLiteral("needle"));
    QCOMPARE(grid->model()->rowCount(), 1);
    // The single match becomes the current row. Row() counts from 1 while the view index counts
    // from 0, hence 350 here and 349 below.
    QCOMPARE(e.form().grid().Row(), 350);
    QTest::keyClick(e.form().findBar->findEdit, Qt::Key_Escape);
    QVERIFY(e.form().findBar->isHidden());
    QCOMPARE(grid->model()->rowCount(), 400);
    QCOMPARE(e.form().grid().Row(), 350);
    QCOMPARE(grid->currentIndex().row(), 349);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
    // Escape also hands focus back from the find edit to the grid.
    QVERIFY(grid->hasFocus());
}

void TstFindBar::commandsKeepTheFilter() {
    FindApp a;
    a.find(QStringLiteral("tiger"));
    // Sorting while filtered renumbers the movies in name order and keeps the filter applied.
    QTest::mouseClick(a.form().cmdSortByName, Qt::LeftButton);
    // In name order: Alien, Brazil, Crouching Tiger, Duel, Eraserhead, Fargo, Gattaca,
    // The Tigers, Tiger Bay.
    QCOMPARE(a.numbers(),
             (QStringList{QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("9")}));
    frmAdd& add = a.openAdd();
    QTest::keyClicks(add.txtName, QStringLiteral("Tiger Lily"));
    // Tiger Lily becomes movie 10. It matches "tiger", so it shows at once and the count grows to
    // 4 of 10.
    click(add.cmdAdd);
    QCOMPARE(a.numbers(), (QStringList{QStringLiteral("3"), QStringLiteral("8"),
                                       QStringLiteral("9"), QStringLiteral("10")}));
    QCOMPARE(a.form().findBar->findCountLabel->text(), QStringLiteral("4 of 10 movies"));
}

QTEST_MAIN(TstFindBar)
#include "tst_find_bar.moc"
