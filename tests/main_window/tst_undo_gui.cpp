/*
 * Checks undo and redo as the main window shows them. Each test drives Form1 through its menus,
 * buttons, keys and dialogs, or through Collection::edit for a step made from outside. It then
 * compares what shown() captures from the grid and counters, and what tableDifference finds
 * between tables, before the step, after undo and after redo. One test follows the DataChanged
 * flag as undo and redo cross the point last saved, and one checks that an open Modify dialog
 * follows each change to its record.
 */
#include "collection/collection.h"
#include "database/database_writer.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "model/grid_data.h"
#include "model/movie_table.h"
#include "table_difference.h"
#include "test_app.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save the changes?");

// What the window shows: every grid cell and the nine counters.
QStringList shown(Form1& form) {
    // One string per grid row, cells joined with '|', then the counter texts, so a failed
    // comparison points at the row that differs.
    QStringList cells;
    GridData& g = form.grid();
    for (int row = 0; row < g.Rows(); ++row) {
        QStringList line;
        for (int col = 0; col < GridData::kCols; ++col) {
            line.append(g.TextMatrix(row, col));
        }
        cells.append(line.join(QLatin1Char('|')));
    }
    for (QLabel* l : {form.txtDVDs, form.txtLDs, form.txtVHSs, form.txtVHSCs, form.txtDIVXs,
                      form.txtVCDs, form.txtOTHERs, form.txtTVs, form.txtALL}) {
        cells.append(l->text());
    }
    return cells;
}

// Four movies with formats 3, 1, 3 and 8, with years repeated so sorting makes a visible change;
// list() puts them into the grid.
void fill(TestApp& app) {
    app.addMovie(QStringLiteral("Brazil"), 1985, 3, QStringLiteral("R2"), QStringLiteral("4"));
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R1"), QStringLiteral("5"));
    app.addMovie(QStringLiteral("Heat"), 1995, 3, QStringLiteral("R2"), QStringLiteral("3"));
    app.addMovie(QStringLiteral("Ran"), 1985, 8, QStringLiteral("R2"), QStringLiteral("4.5"));
    app.list();
}

}  // namespace

class TestUndoGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editMenuHasUndoAndRedoFirst();
    void everyCommandUndoesAndRedoes_data();
    void everyCommandUndoesAndRedoes();
    void aStepFromOutsideIsOneStep();
    void exitAsksAsAtThatPoint();
    void keysUndoAndRedo();
    void modifyDialogFollowsEveryChange();
};

void TestUndoGui::editMenuHasUndoAndRedoFirst() {
    TestApp app;
    Form1& f = app.form();
    const QList<QAction*> bar = f.menuBar()->actions();
    QCOMPARE(bar.at(0)->menu(), f.mnuFile);
    auto* edit = f.menuBar()->findChild<QMenu*>(QStringLiteral("editMenu"));
    QCOMPARE(bar.at(1)->menu(), edit);
    const QList<QAction*> items = edit->actions();
    // Exactly four items: Undo, Redo, a separator and Find.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0], f.undoAction);
    QCOMPARE(items[1], f.redoAction);
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3], f.findAction);
    QCOMPARE(f.undoAction->text(), QStringLiteral("&Undo"));
    QCOMPARE(f.redoAction->text(), QStringLiteral("&Redo"));
    QVERIFY(!f.undoAction->isEnabled());
    QVERIFY(!f.redoAction->isEnabled());
    QCOMPARE(f.undoAction->shortcut(), QKeySequence(QKeySequence::Undo));
    const QList<QKeySequence> redo = f.redoAction->shortcuts();
    // Both redo shortcuts must be present: Ctrl+Shift+Z and Ctrl+Y.
    QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
}

void TestUndoGui::everyCommandUndoesAndRedoes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("remove") << "mnuRemVHS"
                            << "&Undo Remove VHSs";
    // The row named "remove none" expects a removal that matches none of fill's movies to still be
    // one named step.
    QTest::newRow("remove none") << "mnuRemLD"
                                 << "&Undo Remove LDs";
    QTest::newRow("sort") << "cmdSortByYear"
                          << "&Undo Sort by Year";
    QTest::newRow("sort by name") << "cmdSortByName"
                                  << "&Undo Sort by Name";
    QTest::newRow("new") << "mnuNewItem"
                         << "&Undo New";
    QTest::newRow("open") << "mnuOpenItem"
                          << "&Undo Open";
    QTest::newRow("add") << "cmdAdd"
                         << "&Undo Add Movie";
    QTest::newRow("modify") << "cmdModify"
                            << "&Undo Modify";
    QTest::newRow("delete") << "cmdDelete"
                            << "&Undo Delete";
    // Pressing Delete in the grid goes through MSFlexGrid1_KeyDelete and must make the same step
    // as the dialog's Delete.
    QTest::newRow("delete key") << "Key_Delete"
                                << "&Undo Delete";
}

// Each command is one step: undo shows exactly the table, grid and counters before it,
// redo exactly those after it, with the items named after the step.
void TestUndoGui::everyCommandUndoesAndRedoes() {
    QFETCH(QString, command);
    QFETCH(QString, undoText);
    TestApp app;
    Form1& f = app.form();
    fill(app);
    {
        MovieTable file;
        file.MovieCount = 1;
        file.setMovie(1, Movie{QStringLiteral("Opened"), 2000, 5, QStringLiteral("R2"),
                               QStringLiteral("2"), QStringLiteral("-"), QStringLiteral("Drama")});
        file.FormatCount[5] = 1;
        saveDatabaseFile(app.path(QStringLiteral("other.kvr")), file);
    }
    const MovieTable before = app.table();
    const QStringList shownBefore = shown(f);

    // Menu commands are found by object name; the Open row also needs its path queued first.
    if (command == QLatin1String("mnuOpenItem")) {
        app.desktop.files << app.path(QStringLiteral("other.kvr"));
        f.mnuOpenItem->trigger();
    } else if (command.startsWith(QLatin1String("mnu"))) {
        f.findChild<QAction*>(command)->trigger();
    } else if (command.startsWith(QLatin1String("cmdSort"))) {
        f.findChild<QPushButton*>(command)->click();
    } else if (command == QLatin1String("cmdAdd")) {
        frmAdd& a = f.addForm();
        a.txtName->setText(QStringLiteral("Zardoz"));
        a.cmdAdd->click();
    } else if (command == QLatin1String("cmdModify")) {
        frmModify& m = f.modifyForm();
        m.Text1->setText(QStringLiteral("2"));
        m.txtNimitys->setText(QStringLiteral("Aliens"));
        m.cmdModify->click();
        m.cmdCancel->click();
    } else if (command == QLatin1String("cmdDelete")) {
        // The Delete row answers Yes to the confirmation first.
        frmModify& m = f.modifyForm();
        m.Text1->setText(QStringLiteral("1"));
        app.desktop.answers << Desktop::Answer::Yes;
        m.cmdDelete->click();
    } else {
        // Row 1 is selected so the Delete key has a movie to remove.
        f.grid().setRow(1);
        app.desktop.answers << Desktop::Answer::Yes;
        f.MSFlexGrid1_KeyDelete();
    }
    // Every dialog and question the command raised was answered from the script.
    QCOMPARE(app.desktop.unexpected, 0);
    const MovieTable after = app.table();
    const QStringList shownAfter = shown(f);
    QVERIFY(f.undoAction->isEnabled());
    QCOMPARE(f.undoAction->text(), undoText);
    // Making a new step leaves nothing to redo.
    QVERIFY(!f.redoAction->isEnabled());

    f.undoAction->trigger();
    // tableDifference gives an empty string when the tables agree across the whole capacity, not
    // just the counted movies.
    QCOMPARE(tableDifference(app.table(), before, MovieTable::kCapacity), QString());
    QCOMPARE(shown(f), shownBefore);
    QVERIFY(!f.undoAction->isEnabled());
    // The redo text is the undo text with "&Undo" replaced by "&Redo"; for example "&Undo Sort by
    // Year" becomes "&Redo Sort by Year".
    QCOMPARE(f.redoAction->text(),
             QString(undoText).replace(QStringLiteral("&Undo"), QStringLiteral("&Redo")));

    f.redoAction->trigger();
    QCOMPARE(tableDifference(app.table(), after, MovieTable::kCapacity), QString());
    QCOMPARE(shown(f), shownAfter);
    QVERIFY(!f.redoAction->isEnabled());
}

// A step from outside (an import, a restore) lists the table and is undone as one.
void TestUndoGui::aStepFromOutsideIsOneStep() {
    TestApp app;
    Form1& f = app.form();
    fill(app);
    const QStringList shownBefore = shown(f);
    int listings = 0;
    // Counts the listed signal so the test can check that the outside step is listed once.
    connect(&f, &Form1::listed, this, [&listings] { ++listings; });
    // The callback adds through app and returns true.
    f.collection().edit(QStringLiteral("Import"), [&app](MovieTable&) {
        app.addMovie(QStringLiteral("Solaris"), 1972, 5);
        app.addMovie(QStringLiteral("Stalker"), 1979, 5);
        return true;
    });
    f.listChangedTable();
    QCOMPARE(listings, 1);
    // The header row plus six movies makes seven rows; Stalker, added last, is in row 6.
    QCOMPARE(f.grid().Rows(), 7);
    QCOMPARE(f.grid().TextMatrix(6, 2), QStringLiteral("Stalker"));
    // Both movies added have format 5, which the DIVX counter shows as 2.
    QCOMPARE(f.txtDIVXs->text(), QStringLiteral("2"));
    QCOMPARE(f.undoAction->text(), QStringLiteral("&Undo Import"));
    f.undoAction->trigger();
    QCOMPARE(shown(f), shownBefore);
    // Undo restores the flag the table had before the step, 0 here.
    QCOMPARE(app.table().DataChanged, qint16(0));
}

// Exit asks to save exactly when the point reached holds changes the file lacks.
void TestUndoGui::exitAsksAsAtThatPoint() {
    // The flag follows the position against the last save. Add gives 1, undo 0, redo 1, Save As 0
    // at that point, undo 1. Cancel on the question keeps the program running. Redo returns to the
    // saved point, so the second Exit ends with no new question.
    TestApp app;
    Form1& f = app.form();
    fill(app);
    frmAdd& a = f.addForm();
    a.txtName->setText(QStringLiteral("Zardoz"));
    a.cmdAdd->click();
    QCOMPARE(app.table().DataChanged, qint16(1));
    f.undoAction->trigger();
    QCOMPARE(app.table().DataChanged, qint16(0));
    f.redoAction->trigger();
    QCOMPARE(app.table().DataChanged, qint16(1));
    app.desktop.files << app.path(QStringLiteral("saved.kvr"));
    f.saveAs();
    QCOMPARE(app.table().DataChanged, qint16(0));
    f.undoAction->trigger();
    QCOMPARE(app.table().DataChanged, qint16(1));
    // Escape on the question: the program goes on, the flag as it was.
    app.desktop.answers << Desktop::Answer::Cancel;
    f.cmdExitBtn_Click();
    QVERIFY(!f.isEnding());
    QCOMPARE(app.desktop.messageTexts(), QStringList{kSaveQuestion});
    f.redoAction->trigger();
    QCOMPARE(app.table().DataChanged, qint16(0));
    f.cmdExitBtn_Click();
    QVERIFY(f.isEnding());
    QCOMPARE(app.desktop.messageTexts(), QStringList{kSaveQuestion});
}

void TestUndoGui::keysUndoAndRedo() {
    TestApp app;
    Form1& f = app.form();
    fill(app);
    // The window is shown and exposed so the key clicks reach its shortcuts.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QStringList shownBefore = shown(f);
    f.cmdSortByName->click();
    const QStringList sorted = shown(f);
    QVERIFY(sorted != shownBefore);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(f), shownBefore);
    QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(f), sorted);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a redo too: after one undo it restores the sorted view.
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(f), sorted);
}

// A Modify Record dialog open on a number shows the movie that an Add, an undo, a redo or a
// step from outside puts there, so its Modify never writes over a movie it did not load.
void TestUndoGui::modifyDialogFollowsEveryChange() {
    TestApp app;
    Form1& f = app.form();
    fill(app);
    frmModify& m = f.modifyForm();
    // Record 5 is empty after fill's four movies, so the name field starts blank.
    m.Text1->setText(QStringLiteral("5"));
    QCOMPARE(m.txtNimitys->text(), QString());
    frmAdd& a = f.addForm();
    a.txtName->setText(QStringLiteral("Zardoz"));
    a.cmdAdd->click();
    QCOMPARE(m.txtNimitys->text(), QStringLiteral("Zardoz"));
    f.undoAction->trigger();
    QCOMPARE(m.txtNimitys->text(), QString());
    f.redoAction->trigger();
    QCOMPARE(m.txtNimitys->text(), QStringLiteral("Zardoz"));
    // The callback returns false, and the open dialog is still expected to show the name it wrote.
    f.collection().edit(QStringLiteral("Import"), [](MovieTable& t) {
        t.MovieName[5] = QStringLiteral("Zardoz II");
        return false;
    });
    QCOMPARE(m.txtNimitys->text(), QStringLiteral("Zardoz II"));
    // Its own Modify keeps what the dialog shows.
    m.txtNimitys->setText(QStringLiteral("Zardoz, the cut"));
    m.cmdModify->click();
    QCOMPARE(m.txtNimitys->text(), QStringLiteral("Zardoz, the cut"));
    // The table stores the comma as an underscore, while the dialog keeps its own text.
    QCOMPARE(app.table().MovieName[5], QStringLiteral("Zardoz_ the cut"));
}

QTEST_MAIN(TestUndoGui)
#include "tst_undo_gui.moc"
