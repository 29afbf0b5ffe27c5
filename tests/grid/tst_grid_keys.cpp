// The grid from the keyboard and by its column headers: Enter opens the movie, Delete asks
// before deleting it, a header click runs that column's sort, and the standard keys.
#include "edit_test_support.h"
#include "grid/msflexgrid.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>

// Qt Test picks up each private slot as a test function, and a slot ending in _data supplies the
// rows that the same-named test reads with QFETCH.
class TstGridKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterOpensModify();
    void deleteAsks_data();
    void deleteAsks();
    void keysWithoutARow();
    void headerClickSorts_data();
    void headerClickSorts();
    void standardShortcuts();
};

namespace {

// Movies with every sort key different from the name order.
EditApp* fill(EditApp& e) {
    // The table order is Delta, Alpha, Charlie, Bravo. So row 2 is Alpha and row 3 is Charlie,
    // which the Enter and Delete tests expect, and sorting by name must change the order.
    e.app.addMovie(QStringLiteral("Delta"), 1990, 3, QStringLiteral("R2"), QStringLiteral("2"),
                   QStringLiteral("z"), QStringLiteral("Western"));
    e.app.addMovie(QStringLiteral("Alpha"), 2005, 8, QStringLiteral("R1"), QStringLiteral("4"),
                   QStringLiteral("y"), QStringLiteral("Drama"));
    e.app.addMovie(QStringLiteral("Charlie"), 1975, 1, QStringLiteral("R3"), QStringLiteral("5"),
                   QStringLiteral("x"), QStringLiteral("Action"));
    e.app.addMovie(QStringLiteral("Bravo"), 2020, 5, QStringLiteral("R0"), QStringLiteral("1"),
                   QStringLiteral("w"), QStringLiteral("Comedy"));
    // QVERIFY only works in functions returning void, so a window that never appears is only
    // logged here; the later key and mouse checks then fail on their own.
    e.app.list();
    if (!QTest::qWaitForWindowExposed(&e.form())) {
        qWarning("main window not exposed");
    }
    return &e;
}

// Reads the table itself, not the grid, through its 1-based MovieName array from 1 to MovieCount.
// A sort or a delete therefore shows up as the table's new order.
QStringList names(EditApp& e) {
    QStringList shown;
    for (int i = 1; i <= e.table().MovieCount; ++i) {
        shown << e.table().MovieName[i];
    }
    return shown;
}

// Sets the grid's current row before focusing it, so the key handlers act on that row and not on
// whichever row was current after the listing.
void focusRow(EditApp& e, int row) {
    e.form().grid().setRow(row);
    e.form().MSFlexGrid1->setFocus();
}

}  // namespace

void TstGridKeys::enterOpensModify() {
    // Each key gets a fresh EditApp, so the modify form opened by Return cannot make the Enter
    // check pass. Keypad Enter is sent with Qt::KeypadModifier, as a real keypad press carries it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        EditApp e;
        fill(e);
        focusRow(e, 3);
        QTest::keyClick(e.form().MSFlexGrid1, key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(e.form().modifyFormCreated());
        QVERIFY(e.form().modifyForm().isVisible());
        // Text1 shows the row number and txtNimitys the name, both for row 3 of the table order
        // (Charlie).
        QCOMPARE(e.form().modifyForm().Text1->text(), QStringLiteral("3"));
        QCOMPARE(e.form().modifyForm().txtNimitys->text(), QStringLiteral("Charlie"));
    }
}

// "No" must leave all four movies in table order; "Yes" must remove only Alpha, the movie on row
// 2.
void TstGridKeys::deleteAsks_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("No keeps it") << false
                                 << QStringList{QStringLiteral("Delta"), QStringLiteral("Alpha"),
                                                QStringLiteral("Charlie"), QStringLiteral("Bravo")};
    QTest::newRow("Yes deletes it")
        << true
        << QStringList{QStringLiteral("Delta"), QStringLiteral("Charlie"), QStringLiteral("Bravo")};
}

void TstGridKeys::deleteAsks() {
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    EditApp e;
    fill(e);
    // Cleared first, so the check at the end shows that only an actual deletion sets DataChanged.
    e.table().DataChanged = 0;
    focusRow(e, 2);
    // The scripted desktop answers the confirmation box with this queued answer instead of waiting
    // for a user.
    e.desktop().answers.enqueue(yes ? Desktop::Answer::Yes : Desktop::Answer::No);
    QTest::keyClick(e.form().MSFlexGrid1, Qt::Key_Delete);
    // The prompt puts a carriage return before the name, and only one message is shown, whichever
    // answer is given.
    QCOMPARE(e.desktop().messageTexts(),
             QStringList{QStringLiteral("Do you want to delete: \rAlpha ?")});
    QCOMPARE(e.desktop().messages.front().title, QStringLiteral("Confirm delete"));
    QCOMPARE(names(e), left);
    QCOMPARE(e.counter("txtALL"), QString::number(left.size()));
    // txtTVs falls from 1 to 0 on Yes, so the deleted Alpha is the one movie this counter counts.
    QCOMPARE(e.counter("txtTVs"), yes ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(int(e.table().DataChanged), yes ? 1 : 0);
    // The grid has one header row above the movies: 4 movies give 5 rows, and 3 give 4.
    QCOMPARE(e.form().grid().Rows(), left.size() + 1);
    QVERIFY(!e.form().modifyFormCreated());
}

// With an empty collection, Return and Delete must neither open the modify form nor show any
// message.
void TstGridKeys::keysWithoutARow() {
    EditApp e;
    if (!QTest::qWaitForWindowExposed(&e.form())) {
        qWarning("main window not exposed");
    }
    e.form().MSFlexGrid1->setFocus();
    QTest::keyClick(e.form().MSFlexGrid1, Qt::Key_Return);
    QTest::keyClick(e.form().MSFlexGrid1, Qt::Key_Delete);
    QVERIFY(!e.form().modifyFormCreated());
    QVERIFY(e.desktop().messages.isEmpty());
}

// A header click orders the table exactly as that column's button does.
void TstGridKeys::headerClickSorts_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("button");
    QTest::newRow("No.") << 0 << "";
    QTest::newRow("Format") << 1 << "cmdSortByFormat";
    QTest::newRow("Name") << 2 << "cmdSortByName";
    QTest::newRow("Year") << 3 << "cmdSortByYear";
    QTest::newRow("Reg.") << 4 << "cmdSortByRegion";
    QTest::newRow("Genre") << 5 << "cmdSortByGenre";
    QTest::newRow("Rating") << 6 << "cmdSortByRating";
    QTest::newRow("Comment") << 7 << "";
}

// Two identically filled apps: one is sorted by clicking the header, the other by the matching
// button, and their orders must agree.
void TstGridKeys::headerClickSorts() {
    QFETCH(int, col);
    QFETCH(QString, button);
    EditApp byHeader;
    fill(byHeader);
    EditApp byButton;
    fill(byButton);
    const QStringList before = names(byHeader);
    QHeaderView* header = byHeader.form().MSFlexGrid1->horizontalHeader();
    // The middle of the section, in header-viewport coordinates, which the click on
    // header->viewport() below expects.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    if (button.isEmpty()) {
        QCOMPARE(names(byHeader), before);
        return;
    }
    QTest::mouseClick(byButton.form().findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(names(byHeader), names(byButton));
    // Also proves the sort really moved rows, so the comparison above cannot pass just because
    // neither app changed.
    QVERIFY(names(byHeader) != before);
    // The first data row's name cell must match too, so the grid is redrawn and not only the table
    // reordered.
    QCOMPARE(byHeader.cell(1, 2), byButton.cell(1, 2));
}

// The standard keys reach New, Open, Save As and Exit.
void TstGridKeys::standardShortcuts() {
    EditApp e;
    fill(e);
    Form1& f = e.form();
    QCOMPARE(f.mnuNewItem->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(f.mnuOpenItem->shortcut(), QKeySequence(QKeySequence::Open));
    // Save As keeps the desktop's key where it has one, and has Ctrl+Shift+S everywhere else.
    const QKeySequence saveAs = QKeySequence(QKeySequence::SaveAs).isEmpty()
                                    ? QKeySequence(QStringLiteral("Ctrl+Shift+S"))
                                    : QKeySequence(QKeySequence::SaveAs);
    QCOMPARE(f.mnuSaveItem->shortcut(), saveAs);
    QCOMPARE(f.mnuExitItem->shortcut(), QKeySequence(QKeySequence::Quit));
    f.MSFlexGrid1->setFocus();
    // A queued std::nullopt makes the file dialog come back cancelled, so Open records its request
    // without reading any file.
    e.desktop().files.enqueue(std::nullopt);
    QTest::keySequence(&f, QKeySequence::Open);
    QCOMPARE(e.desktop().fileRequests.size(), 1);
    QCOMPARE(e.desktop().fileRequests.front().title, QStringLiteral("Open File"));
    e.desktop().files.enqueue(std::nullopt);
    // Sends whichever sequence the item actually holds, because the Save As key chosen above
    // differs between desktops.
    QTest::keySequence(&f, f.mnuSaveItem->shortcut());
    QCOMPARE(e.desktop().fileRequests.size(), 2);
    QCOMPARE(e.desktop().fileRequests.back().title, QStringLiteral("Save as"));
    // New must empty the collection, setting both the table's count and the txtALL counter to
    // zero.
    QTest::keySequence(&f, QKeySequence::New);
    QCOMPARE(int(e.table().MovieCount), 0);
    QCOMPARE(e.counter("txtALL"), QStringLiteral("0"));
}

QTEST_MAIN(TstGridKeys)
#include "tst_grid_keys.moc"
