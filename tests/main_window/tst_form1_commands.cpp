/*
 * Drives the main window's commands through CommandsApp, whose LoggingDesktop records each
 * question, file dialog and program end in one ordered log. Each test fills the table with add,
 * lists it with setRows and TulostaLeffat, then presses a button or triggers a menu item. It then
 * compares the grid, the nine counters, DataChanged and the log. The end paths run the same
 * scripted answers and save-dialog results through the Exit button, the Exit menu item and closing
 * the window. Answers and files are queued on the desktop before the command runs.
 */
#include "commands_app.h"

#include "model/grid_data.h"
#include "options/frm_options.h"
#include "test_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Registers Desktop::Answer, so a QList of answers can be a test data column.
Q_DECLARE_METATYPE(Desktop::Answer)

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save the changes?");
// The entry LoggingDesktop logs for the save question titled Exit. The answer is appended to it,
// such as " -> Yes".
const QString kAskSave = QStringLiteral("ask Exit: ") + kSaveQuestion;
// The first line expected in a saved file, followed by CR LF.
const QString kHeader = QStringLiteral("kvr.database10b2");

// Names from column 2 of each grid row, starting below header row 0, in grid order.
QStringList gridNames(Form1& form) {
    QStringList names;
    for (int row = 1; row < form.grid().Rows(); ++row) {
        names.append(form.grid().TextMatrix(row, 2));
    }
    return names;
}

// Texts of the eight format counters in format order 1 to 8, then the total. removeItems indexes
// this list by format minus one.
QStringList counters(Form1& form) {
    QStringList texts;
    for (QLabel* l : {form.txtDVDs, form.txtLDs, form.txtVHSs, form.txtVHSCs, form.txtDIVXs,
                      form.txtVCDs, form.txtOTHERs, form.txtTVs, form.txtALL}) {
        texts.append(l->text());
    }
    return texts;
}

// Exit by the button or by the menu item: the same steps.
void exitBy(Form1& form, const QString& how) {
    // The button is clicked with the mouse, so it goes through its clicked signal. The menu item
    // is triggered directly.
    if (how == QLatin1String("button")) {
        QTest::mouseClick(form.cmdExitBtn, Qt::LeftButton);
    } else {
        form.mnuExitItem->trigger();
    }
}

}  // namespace

class TestForm1Commands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortButtons_data();
    void sortButtons();
    void newEmptiesWithoutAsking();
    void removeItems_data();
    void removeItems();
    void removeEdgeCases();

    void endPaths_data();
    void endPaths();
    void exitSavesToTheCurrentFile_data();
    void exitSavesToTheCurrentFile();
    void exitAfterRemoveAsksNothing();
    void closeWithQuitAfterSaveEndsOnce();
    void closeAfterTheEndAsksNothing();

    void optionsMenuShowsTheDialog();
};

// The five movies added in sortButtons give a different order for each key, with ties broken by
// name. Name sorting is case-sensitive, putting lowercase akira after Zorro. Year runs down: Cube
// 2005, then the 1999 movies Alien, Zorro, akira, then Blade 1000. Region sorts by character code:
// "1" before "?" before "R2" before "US". Rating runs down with "-" last. Genre puts "-" before
// "Action", "Drama" and lowercase "action".
void TestForm1Commands::sortButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("name") << "cmdSortByName"
                          << QStringList{QStringLiteral("Alien"), QStringLiteral("Blade"),
                                         QStringLiteral("Cube"), QStringLiteral("Zorro"),
                                         QStringLiteral("akira")};
    QTest::newRow("format") << "cmdSortByFormat"
                            << QStringList{QStringLiteral("Alien"), QStringLiteral("Zorro"),
                                           QStringLiteral("Cube"), QStringLiteral("akira"),
                                           QStringLiteral("Blade")};
    QTest::newRow("year") << "cmdSortByYear"
                          << QStringList{QStringLiteral("Cube"), QStringLiteral("Alien"),
                                         QStringLiteral("Zorro"), QStringLiteral("akira"),
                                         QStringLiteral("Blade")};
    QTest::newRow("region") << "cmdSortByRegion"
                            << QStringList{QStringLiteral("Zorro"), QStringLiteral("Blade"),
                                           QStringLiteral("Cube"), QStringLiteral("Alien"),
                                           QStringLiteral("akira")};
    QTest::newRow("rating") << "cmdSortByRating"
                            << QStringList{QStringLiteral("akira"), QStringLiteral("Cube"),
                                           QStringLiteral("Alien"), QStringLiteral("Zorro"),
                                           QStringLiteral("Blade")};
    QTest::newRow("genre") << "cmdSortByGenre"
                           << QStringList{QStringLiteral("Zorro"), QStringLiteral("Cube"),
                                          QStringLiteral("Alien"), QStringLiteral("Blade"),
                                          QStringLiteral("akira")};
}

// Each button sorts the table, lists it, and leaves the counters and DataChanged alone.
void TestForm1Commands::sortButtons() {
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    CommandsApp app;
    // The values are chosen so each key orders the movies differently, with a lowercase name, a
    // lowercase genre and a "-" rating among them.
    app.add(QStringLiteral("Zorro"), 1, 1999, QStringLiteral("1"), QStringLiteral("3"),
            QStringLiteral("-"));
    app.add(QStringLiteral("akira"), 5, 1999, QStringLiteral("US"), QStringLiteral("5"),
            QStringLiteral("action"));
    app.add(QStringLiteral("Blade"), 8, 1000, QStringLiteral("?"), QStringLiteral("-"),
            QStringLiteral("Drama"));
    app.add(QStringLiteral("Cube"), 3, 2005, QStringLiteral("?"), QStringLiteral("4.5"),
            QStringLiteral("Action"));
    app.add(QStringLiteral("Alien"), 1, 1999, QStringLiteral("R2"), QStringLiteral("3"),
            QStringLiteral("Drama"));
    // DataChanged is set beforehand, so the test can see that sorting does not clear it.
    app.table().DataChanged = 1;
    // The grid needs one row per movie plus the header row before TulostaLeffat fills it.
    app.form().grid().setRows(app.table().MovieCount + 1);
    app.form().TulostaLeffat();
    const QStringList before = counters(app.form());

    auto* b = app.form().findChild<QPushButton*>(button);
    QVERIFY(b != nullptr);
    QTest::mouseClick(b, Qt::LeftButton);

    QCOMPARE(gridNames(app.form()), expected);
    // Column 0 is renumbered from 1 after the sort rather than moving with the movie. Alien was
    // added fifth yet shows 1 when sorted first.
    QCOMPARE(app.form().grid().TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(counters(app.form()), before);
    QCOMPARE(app.table().DataChanged, qint16(1));
    // An empty log means no question, no file dialog and no end happened.
    QVERIFY(app.desktop.log.isEmpty());
}

void TestForm1Commands::newEmptiesWithoutAsking() {
    CommandsApp app;
    app.add(QStringLiteral("Alien"), 1);
    app.add(QStringLiteral("Brazil"), 8);
    app.table().DataChanged = 1;
    app.form().grid().setRows(3);
    app.form().TulostaLeffat();

    // New, with DataChanged at 1, asks nothing. It empties the table, leaves only the header row
    // and sets all nine counters to 0, while DataChanged stays 1.
    app.form().mnuNewItem->trigger();

    QVERIFY(app.desktop.log.isEmpty());
    QCOMPARE(app.table().MovieCount, qint16(0));
    QCOMPARE(app.form().grid().Rows(), 1);
    QCOMPARE(counters(app.form()), QStringList(9, QStringLiteral("0")));
    QCOMPARE(app.table().DataChanged, qint16(1));
    // The first slot's name is cleared too, not only the count.
    QVERIFY(app.table().MovieName[1].isEmpty());
}

void TestForm1Commands::removeItems_data() {
    // Each remove item's object name, with the format number from 1 to 8 that it removes.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("format");
    QTest::newRow("DVD") << "mnuRemDVD" << 1;
    QTest::newRow("LD") << "mnuRemLD" << 2;
    QTest::newRow("VHS") << "mnuRemVHS" << 3;
    QTest::newRow("VHSC") << "mnuRemVHSC" << 4;
    QTest::newRow("DIVX") << "mnuRemDIVX" << 5;
    QTest::newRow("VCD") << "mnuRemVCD" << 6;
    QTest::newRow("OTHER") << "mnuRemOTHER" << 7;
    QTest::newRow("TV") << "mnuRemTV" << 8;
}

// Every item removes all movies of its format and nothing else, keeps the others' order,
// lists the table and sets the counters; it asks nothing and leaves DataChanged alone.
void TestForm1Commands::removeItems() {
    QFETCH(QString, item);
    QFETCH(int, format);
    CommandsApp app;
    QStringList kept;
    // Two movies of each format, first in rising and then in falling order, so a removal must
    // close gaps in two places and keep the others' order. Names carry the format and the slot, so
    // format 3 gives "f3 #3" and "f3 #14".
    for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1}) {
        const QString name = QStringLiteral("f%1 #%2").arg(f).arg(app.table().MovieCount + 1);
        app.add(name, f);
        if (f != format) {
            kept.append(name);
        }
    }
    app.form().grid().setRows(app.table().MovieCount + 1);
    app.form().TulostaLeffat();

    auto* action = app.form().findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    action->trigger();

    // The triggered item records its format in RemoveFormat.
    QCOMPARE(app.form().RemoveFormat, qint16(format));
    QCOMPARE(gridNames(app.form()), kept);
    // Each of the eight format counters shows 2, except the removed format's at 0. The total is 16
    // less 2, which is 14.
    QStringList expectedCounters(8, QStringLiteral("2"));
    expectedCounters[format - 1] = QStringLiteral("0");
    expectedCounters.append(QStringLiteral("14"));
    QCOMPARE(counters(app.form()), expectedCounters);
    QCOMPARE(app.table().DataChanged, qint16(0));
    QVERIFY(app.desktop.log.isEmpty());
}

void TestForm1Commands::removeEdgeCases() {
    {
        // No DVD: the table stays as it was and is listed again.
        CommandsApp app;
        app.add(QStringLiteral("A"), 3);
        app.add(QStringLiteral("B"), 6);
        app.form().grid().setRows(3);
        app.form().TulostaLeffat();
        app.form().mnuRemDVD->trigger();
        QCOMPARE(gridNames(app.form()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("2"));
    }
    {
        // Only TV recordings: the table is emptied and the TV counter shows 0.
        CommandsApp app;
        app.add(QStringLiteral("A"), 8);
        app.add(QStringLiteral("B"), 8);
        app.form().grid().setRows(3);
        app.form().TulostaLeffat();
        app.form().mnuRemTV->trigger();
        QCOMPARE(app.table().MovieCount, qint16(0));
        // Only the header row remains in the grid.
        QCOMPARE(app.form().grid().Rows(), 1);
        QCOMPARE(app.form().txtTVs->text(), QStringLiteral("0"));
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("0"));
    }
    {
        // VHS, DVD, VCD without the DVD: the VHS in row 1, the VCD in row 2.
        CommandsApp app;
        app.add(QStringLiteral("VHS"), 3);
        app.add(QStringLiteral("DVD"), 1);
        app.add(QStringLiteral("VCD"), 6);
        app.form().grid().setRows(4);
        app.form().TulostaLeffat();
        app.form().mnuRemDVD->trigger();
        QCOMPARE(gridNames(app.form()),
                 (QStringList{QStringLiteral("VHS"), QStringLiteral("VCD")}));
        // The VCD moves from slot 3 to row 2 and is numbered 2, so row numbers follow the
        // compacted table.
        QCOMPARE(app.form().grid().TextMatrix(2, 0), QStringLiteral("2"));
    }
}

// Each scenario for the three ways to end. The movies and dataChanged columns set up the table,
// the answers go to the questions in turn, and expectedLog is what LoggingDesktop must record. In
// the write-failed case the file sits in a folder that does not exist. The log shows only
// movies.kvr, because LoggingDesktop logs dirName of the path.
void TestForm1Commands::endPaths_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("movies");
    QTest::addColumn<int>("dataChanged");
    QTest::addColumn<QList<Desktop::Answer>>("answers");
    // What the save dialog returns: nothing queued, "cancel", or a file name in the test's
    // folder; "old.kvr" exists beforehand.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("ends");

    using A = Desktop::Answer;
    const QString yes = kAskSave + QStringLiteral(" -> Yes");
    const QString no = kAskSave + QStringLiteral(" -> No");
    // The close rows differ only for the empty table: closing ends the program, but Exit does not.
    for (const char* how : {"button", "menu", "close"}) {
        const bool close = QLatin1String(how) == QLatin1String("close");
        // addRow returns a reference to the new data row. The lambda returns its address, so
        // *row(...) << chains the values onto a row named with the way of ending.
        auto row = [how](const char* name) { return &QTest::addRow("%s: %s", how, name); };
        *row("no changes") << how << 1 << 0 << QList<A>{} << ""
                           << QStringList{QStringLiteral("end")} << true;
        *row("No") << how << 1 << 1 << QList<A>{A::No} << ""
                   << QStringList{no, QStringLiteral("end")} << true;
        *row("Yes, saved") << how << 1 << 1 << QList<A>{A::Yes} << "movies.kvr"
                           << QStringList{yes, QStringLiteral("file Save as -> movies.kvr"),
                                          QStringLiteral("end")}
                           << true;
        // Escape or the question's close box, and a cancelled save dialog, go back.
        *row("question cancelled") << how << 1 << 1 << QList<A>{A::Cancel} << ""
                                   << QStringList{kAskSave + QStringLiteral(" -> Cancel")} << false;
        *row("Yes, dialog cancelled")
            << how << 1 << 1 << QList<A>{A::Yes} << "cancel"
            << QStringList{yes, QStringLiteral("file Save as -> cancel")} << false;
        *row("Yes, replace declined") << how << 1 << 1 << QList<A>{A::Yes, A::No} << "old.kvr"
                                      << QStringList{yes, QStringLiteral("file Save as -> old.kvr"),
                                                     QStringLiteral("REPLACE -> No")}
                                      << false;
        *row("Yes, write failed") << how << 1 << 1 << QList<A>{A::Yes} << "no folder/movies.kvr"
                                  << QStringList{yes, QStringLiteral("file Save as -> movies.kvr"),
                                                 QStringLiteral("ask : Path not found")}
                                  << false;
        // New after a change: nothing to save. Exit goes on; closing ends, as nothing is lost.
        *row("Yes, empty table") << how << 0 << 1 << QList<A>{A::Yes} << ""
                                 << (close ? QStringList{yes, QStringLiteral("end")}
                                           : QStringList{yes})
                                 << close;
    }
}

// Exit by the button or the menu and closing the window: each question and answer, the
// save dialog, and the program's end recorded once, with the wheel hook off. When the
// program goes on, the collection is intact and the next attempt asks again.
void TestForm1Commands::endPaths() {
    QFETCH(QString, how);
    QFETCH(int, movies);
    QFETCH(int, dataChanged);
    QFETCH(QList<Desktop::Answer>, answers);
    QFETCH(QString, file);
    QFETCH(QStringList, expectedLog);
    QFETCH(bool, ends);

    CommandsApp app;
    // old.kvr is written before the run and compared afterwards, so no path may overwrite it, not
    // even after the replace question is declined.
    const QString old = app.path(QStringLiteral("old.kvr"));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me\r\n");
    }
    // Names run Alien 0, Alien 1 and so on; a saved file must contain Alien 0.
    for (int i = 0; i < movies; ++i) {
        app.add(QStringLiteral("Alien %1").arg(i));
    }
    app.table().DataChanged = static_cast<qint16>(dataChanged);
    app.form().grid().setRows(app.table().MovieCount + 1);
    app.form().TulostaLeffat();
    app.form().show();
    // On from start-up: a log entry "end" (not "end, wheel hook on") shows it off at the end.
    QVERIFY(app.hookOnAfterLoad);
    // A nullopt file stands for a cancelled save dialog. With no file queued, no dialog is
    // expected.
    app.desktop.answers.append(answers);
    if (file == QLatin1String("cancel")) {
        app.desktop.files << std::nullopt;
    } else if (!file.isEmpty()) {
        app.desktop.files << app.path(file);
    }
    // Turns the REPLACE placeholder into the full replace question. Its text holds the path of
    // old.kvr, known only at run time, and a carriage return between its two sentences.
    for (QString& entry : expectedLog) {
        entry.replace(QLatin1String("REPLACE"), QStringLiteral("ask Save as: File ") + old +
                                                    QStringLiteral(" already exists.\rDo you "
                                                                   "want to replace it?"));
    }

    // close() returns whether the window accepted closing, which must match whether the program
    // ends.
    const bool close = how == QLatin1String("close");
    bool closed = false;
    if (close) {
        closed = app.form().close();
    } else {
        exitBy(app.form(), how);
    }

    QCOMPARE(app.desktop.log, expectedLog);
    QCOMPARE(app.desktop.unexpected, 0);
    // Wherever the save question was asked, it must have the Exit title, Yes and No buttons and
    // the exclamation icon.
    for (const ScriptedDesktop::Message& m : app.desktop.messages) {
        if (m.text == kSaveQuestion) {
            QCOMPARE(m.title, QStringLiteral("Exit"));
            QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
            QCOMPARE(m.icon, Desktop::Icon::Exclamation);
        }
    }
    QCOMPARE(readFile(old), QByteArray("keep me\r\n"));
    const QString savedPath = app.path(QStringLiteral("movies.kvr"));
    // movies.kvr in the test folder exists only in the row that saved to it; the failed write
    // aimed at a folder that does not exist.
    QCOMPARE(QFile::exists(savedPath), file == QLatin1String("movies.kvr"));
    if (QFile::exists(savedPath)) {
        const QByteArray saved = readFile(savedPath);
        QVERIFY(saved.startsWith(QByteArray(kHeader.toLatin1() + "\r\n")));
        QVERIFY(saved.contains("Alien 0"));
    }
    // isEnding and endCalls together show that the end happened exactly once or not at all.
    QCOMPARE(app.form().isEnding(), ends);
    QCOMPARE(app.desktop.endCalls, ends ? 1 : 0);
    if (close) {
        QCOMPARE(closed, ends);
        // A window whose close was accepted is hidden; one whose close was refused stays visible.
        QCOMPARE(app.form().isVisible(), !ends);
    }
    if (ends) {
        return;
    }
    // When the program goes on, the table and DataChanged are as before and QuitAfterSave is back
    // at 0. The next attempt then asks the save question again, and answering No ends the program.
    QCOMPARE(app.table().MovieCount, qint16(movies));
    QCOMPARE(app.table().DataChanged, qint16(1));
    QCOMPARE(app.form().QuitAfterSave, qint16(0));
    app.desktop.answers << Desktop::Answer::No;
    if (close) {
        QVERIFY(app.form().close());
    } else {
        exitBy(app.form(), how);
    }
    // Only the second attempt's entries are compared, after those expected from the first.
    QCOMPARE(app.desktop.log.mid(expectedLog.size()),
             (QStringList{kAskSave + QStringLiteral(" -> No"), QStringLiteral("end")}));
}

void TestForm1Commands::exitSavesToTheCurrentFile_data() {
    // Each of the three ways to end, with the current file writable or not.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("writable");
    for (const char* how : {"button", "menu", "close"}) {
        QTest::addRow("%s: written", how) << how << true;
        QTest::addRow("%s: write failed", how) << how << false;
    }
}

// With a current file, Yes writes over it as File > Save does: no dialog, no replace
// question. A failed write is said and the program goes on with the changes unsaved.
void TestForm1Commands::exitSavesToTheCurrentFile() {
    QFETCH(QString, how);
    QFETCH(bool, writable);

    CommandsApp app;
    const QString current = app.path(QStringLiteral("mine.kvr"));
    app.add(QStringLiteral("Alien"));
    // Writing makes this the current file, so a later Yes writes there with no dialog and no
    // replace question.
    QVERIFY(app.form().collection().write(current));
    QCOMPARE(app.form().collection().currentFile(), current);
    app.add(QStringLiteral("Brazil"));
    app.table().DataChanged = 1;
    // Replacing the file with a folder of the same name makes the later write fail.
    if (!writable) {
        QVERIFY(QFile::remove(current));
        QVERIFY(QDir().mkdir(current));
    }
    app.form().show();
    app.desktop.answers << Desktop::Answer::Yes;

    if (how == QLatin1String("close")) {
        // Closing is accepted only when the write succeeds, since a failed write keeps the program
        // running.
        QCOMPARE(app.form().close(), writable);
    } else {
        exitBy(app.form(), how);
    }

    const QString yes = kAskSave + QStringLiteral(" -> Yes");
    QCOMPARE(app.desktop.log,
             writable ? QStringList({yes, QStringLiteral("end")})
                      : QStringList({yes, QStringLiteral("ask : Path/File access error")}));
    QVERIFY(app.desktop.fileRequests.isEmpty());
    QCOMPARE(app.desktop.unexpected, 0);
    QCOMPARE(app.form().isEnding(), writable);
    // A successful write clears DataChanged; a failed one leaves it at 1.
    QCOMPARE(app.table().DataChanged, qint16(writable ? 0 : 1));
    if (!writable) {
        QCOMPARE(app.form().QuitAfterSave, qint16(0));
    } else {
        const QByteArray saved = readFile(current);
        // The movie written first and the one added later are both in the file, so the whole table
        // was written.
        QVERIFY(saved.contains("Alien") && saved.contains("Brazil"));
    }
}

void TestForm1Commands::exitAfterRemoveAsksNothing() {
    CommandsApp app;
    app.add(QStringLiteral("Alien"), 1);
    app.add(QStringLiteral("Brazil"), 3);
    app.form().grid().setRows(3);
    // Exit right after a removal ends at once, with no save question.
    app.form().mnuRemDVD->trigger();
    app.form().cmdExitBtn_Click();
    QCOMPARE(app.desktop.log, QStringList{QStringLiteral("end")});
}

// Save As ends the program itself when QuitAfterSave is 1; closing does not end it again.
void TestForm1Commands::closeWithQuitAfterSaveEndsOnce() {
    CommandsApp app;
    app.add(QStringLiteral("Alien"));
    app.table().DataChanged = 1;
    // QuitAfterSave is set by hand. The log's single end shows that Save As ended the program and
    // close did not end it a second time.
    app.form().QuitAfterSave = 1;
    app.form().show();
    app.desktop.answers << Desktop::Answer::Yes;
    app.desktop.files << app.path(QStringLiteral("movies.kvr"));
    QVERIFY(app.form().close());
    QCOMPARE(app.desktop.log,
             (QStringList{kAskSave + QStringLiteral(" -> Yes"),
                          QStringLiteral("file Save as -> movies.kvr"), QStringLiteral("end")}));
}

// Once the program is ending, closing the window or Exit asks nothing and ends nothing again.
void TestForm1Commands::closeAfterTheEndAsksNothing() {
    CommandsApp app;
    app.add(QStringLiteral("Alien"));
    app.form().show();
    // The first Exit asks nothing and ends the program, as no change is marked.
    app.form().cmdExitBtn_Click();
    // A change marked after the end must not bring back the question.
    app.table().DataChanged = 1;
    QVERIFY(app.form().close());
    app.form().cmdExitBtn_Click();
    QCOMPARE(app.desktop.log, QStringList{QStringLiteral("end")});
}

void TestForm1Commands::optionsMenuShowsTheDialog() {
    CommandsApp app;
    app.form().show();
    // options() gives the same dialog object each time. A second trigger shows it again rather
    // than making a new one.
    frmOptions* first = &app.form().options();
    QVERIFY(!first->isVisible());
    app.form().mnuOptions->trigger();
    QVERIFY(first->isVisible());
    // The dialog is not modal, so the main window stays usable while it is open.
    QVERIFY(!first->isModal());
    app.form().mnuOptions->trigger();
    QCOMPARE(&app.form().options(), first);
    QVERIFY(first->isVisible());
    QVERIFY(app.desktop.log.isEmpty());
}

// Runs each private slot as a test, with its _data slot, where there is one, supplying the rows.
QTEST_MAIN(TestForm1Commands)
#include "tst_form1_commands.moc"
