// Open and Save As through the main window on the scripted desktop: the dialog, the
// questions, every failure message, QuitAfterSave, and the collection left intact by
// every Open that does not succeed.

#include "model/grid_data.h"
#include "platform/runtime_error.h"
#include "test_app.h"
#include "test_files.h"

#include <sys/resource.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <csignal>

namespace {

// Open and Save As must both pass exactly this filter to the file dialog, because every request is
// compared against it whole. If the program's filter text changes, this string must change with
// it.
const QString kFilter = QStringLiteral("Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*");
// This is the whole text of the message an Open with an invalid header must show, and it is
// compared verbatim.
const QString kNotValid = QStringLiteral("!ERROR! This file is not a valid kvr.database");
// Save As must ask exactly this question when a text cannot be stored. The "\r" splits the two
// sentences the way the program writes them, and the comparison is exact.
const QString kLossy = QStringLiteral(
    "Some texts hold characters that a .kvr file cannot store; they will be saved as \"?\".\r"
    "Do you want to save anyway?");

// Everything a user or a later command could see of the collection.
struct Snapshot {
    // Holds MovieCount and DataChanged on one line, then each FormatCount, then one '|'-joined
    // line per table slot.
    QStringList table;
    // Holds the row count and current cell, then every cell's text, picture and alignment, then
    // each row's height.
    QStringList grid;
    // Holds the nine counter labels' texts in a fixed order.
    QStringList counters;
    // The defaulted comparison checks all three lists member by member, so one differing string
    // anywhere makes two snapshots unequal.
    bool operator==(const Snapshot&) const = default;
};

// Flattens everything a user or a later command could see into strings, so one == tells whether an
// operation changed anything at all.
Snapshot snapshot(TestApp& app) {
    Snapshot s;
    MovieTable& t = app.table();
    // Count and DataChanged share a line, so a change to DataChanged alone still breaks equality.
    s.table.append(QStringLiteral("count %1 changed %2").arg(t.MovieCount).arg(t.DataChanged));
    for (qint16 c : t.FormatCount) {
        s.table.append(QString::number(c));
    }
    // Slots 0 to 20, 21 in all, cover slot 0 and the three movies of fillCollection with room past
    // them, so a stray write just beyond the last movie also shows.
    for (int i = 0; i <= 20; ++i) {
        s.table.append(QStringList{t.MovieName[i], QString::number(t.MovieYear[i]),
                                   QString::number(t.MovieFormat[i]), t.MovieRegion[i],
                                   t.MovieRating[i], t.MovieComment[i], t.MovieGenre[i]}
                           .join(QLatin1Char('|')));
    }
    GridData& g = app.form().grid();
    // The current row and column are part of the state, so an operation that only moves the
    // selection is still caught.
    s.grid.append(QStringLiteral("rows %1 current %2,%3").arg(g.Rows()).arg(g.Row()).arg(g.Col()));
    for (int row = 0; row < g.Rows(); ++row) {
        // Every column of every row is taken, including rows beyond the movies, such as a first
        // row that is not a movie.
        for (int col = 0; col < GridData::kCols; ++col) {
            s.grid.append(QStringLiteral("%1|%2|%3")
                              .arg(g.TextMatrix(row, col))
                              .arg(static_cast<int>(g.cellPicture(row, col)))
                              .arg(g.cellAlignment(row, col)));
        }
        // Row heights are recorded after each row's cells, so a height change is caught even when
        // the text stays the same.
        s.grid.append(QString::number(g.RowHeight(row)));
    }
    Form1& f = app.form();
    // The order here is fixed, so equality also requires each label to keep its own value.
    for (QLabel* l : {f.txtDVDs, f.txtLDs, f.txtVHSs, f.txtVHSCs, f.txtDIVXs, f.txtVCDs,
                      f.txtOTHERs, f.txtTVs, f.txtALL}) {
        s.counters.append(l->text());
    }
    return s;
}

// A listed collection of three with unsaved changes.
void fillCollection(TestApp& app) {
    // The three movies hold a comma, an underscore, "?", "-", a blank and empty texts.
    // saveWritesTheNewestVersion shows a save turning these into commas and "-" placeholders in
    // the table.
    app.addMovie(QStringLiteral("Dogs, Cats"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
                 QString(), QStringLiteral("Sci-Fi"));
    app.addMovie(QStringLiteral("Under_score"), 2001, 3, QStringLiteral("?"), QStringLiteral("-"),
                 QStringLiteral("c"), QStringLiteral("_"));
    app.addMovie(QStringLiteral("Third"), 1000, 9, QStringLiteral("R1"), QStringLiteral("2.5"),
                 QStringLiteral(" "), QString());
    // DataChanged is set by hand so the tests can check that Open keeps it at 1 and that a written
    // save clears it to 0.
    app.table().DataChanged = 1;
    // list() is called so the grid and counters show the three movies before any snapshot is taken
    // of them.
    app.list();
}

}  // namespace

// Each slot builds its own TestApp, so no collection, dialog state or scripted answer passes from
// one test to the next. Dialog results come from desktop.files, question answers from
// desktop.answers, and what was shown is read back from fileRequests and messages.
class TestDatabaseGui : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- Open

    void openReadsAndLists() {
        // Five movies are loaded before opening a file of four, so slot 5 shows whether a movie
        // left over from the old collection is cleared.
        TestApp app;
        fillCollection(app);
        app.addMovie(QStringLiteral("Fourth"));
        app.addMovie(QStringLiteral("Fifth"));
        app.list();
        const QString path = app.path(QStringLiteral("three.kvr"));
        writeFile(path, fixture("db_version3.kvr"));
        app.desktop.files.enqueue(path);
        // This goes through the menu action rather than mnuOpenItem_Click, so the action's
        // connection to the handler is exercised too.
        app.form().mnuOpenItem->trigger();

        QCOMPARE(app.desktop.fileRequests.size(), 1);
        const Desktop::FileRequest& r = app.desktop.fileRequests.first();
        QVERIFY(!r.save);
        QCOMPARE(r.title, QStringLiteral("Open File"));
        QCOMPARE(r.filter, kFilter);
        QVERIFY(app.desktop.messages.isEmpty());

        MovieTable& t = app.table();
        QCOMPARE(t.MovieCount, qint16(4));
        QCOMPARE(t.MovieName[1], QStringLiteral("Dogs, Cats"));
        QCOMPARE(t.MovieGenre[2], QStringLiteral("_"));
        QCOMPARE(t.MovieComment[2], QStringLiteral("a,b"));
        QCOMPARE(t.MovieName[5], QString());  // the old fifth movie is cleared
        QCOMPARE(t.DataChanged, qint16(1));   // Open keeps DataChanged
        GridData& g = app.form().grid();
        // The grid has one row more than the four movies, and the current cell ends on the last
        // row at column 6.
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(4, 2), QStringLiteral("\u00c9t\u00e9 \u20ac"));
        QCOMPARE(g.TextMatrix(2, 5), QString());
        QCOMPARE(g.cellAlignment(3, 2), qint16(0));
        // A listed row gets height 240.
        QCOMPARE(g.RowHeight(4), 240);
        QCOMPARE(g.Row(), 4);
        QCOMPARE(g.Col(), 6);
        Form1& f = app.form();
        // The counters are compared as one list so a mismatch shows all six together. VHS is 0
        // because none of the four movies has that format.
        QCOMPARE((QStringList{f.txtDVDs->text(), f.txtVHSCs->text(), f.txtVCDs->text(),
                              f.txtOTHERs->text(), f.txtVHSs->text(), f.txtALL->text()}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("4")}));
    }

    // A file holding only a header empties the collection: the count drops to 0, the grid to its
    // single row, and the counters to "0", with no message.
    void openHeaderOnlyEmptiesTheCollection() {
        TestApp app;
        fillCollection(app);
        const QString path = app.path(QStringLiteral("empty.kvr"));
        writeFile(path, fixture("db_header_only.kvr"));
        app.desktop.files.enqueue(path);
        app.form().mnuOpenItem_Click();
        QCOMPARE(app.table().MovieCount, qint16(0));
        QCOMPARE(app.form().grid().Rows(), 1);
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("0"));
        QCOMPARE(app.form().txtDVDs->text(), QStringLiteral("0"));
        QVERIFY(app.desktop.messages.isEmpty());
    }

    // Both CancelError states are run, because Save As leaves CancelError on and the next Open
    // must still treat cancelling as doing nothing.
    void openCancelledLeavesAll_data() {
        QTest::addColumn<bool>("cancelError");
        QTest::newRow("CancelError off") << false;
        QTest::newRow("CancelError left on by Save As") << true;
    }
    void openCancelledLeavesAll() {
        QFETCH(bool, cancelError);
        TestApp app;
        fillCollection(app);
        app.form().CommonDialog1.CancelError = cancelError;
        // The dialog's FileName is set here to prove that Open reuses the name the dialog last
        // held.
        app.form().CommonDialog1.FileName = QStringLiteral("/some/where.kvr");
        const Snapshot before = snapshot(app);
        // An empty optional makes the scripted dialog return as cancelled.
        app.desktop.files.enqueue(std::nullopt);
        app.form().mnuOpenItem_Click();
        QVERIFY(app.desktop.messages.isEmpty());
        QVERIFY(snapshot(app) == before);
        // Open gives the dialog no name of its own: it starts with the one it last held.
        QCOMPARE(app.desktop.fileRequests.first().fileName, QStringLiteral("/some/where.kvr"));
    }

    // Every Open that fails leaves the collection as it was: table, counters, grid and
    // DataChanged, never a half-read or lost collection; it says why in the failure's own
    // words (75 says nothing).
    void openFailureLeavesAll_data() {
        // bytes is written to f.kvr only; name picks the file that is opened; an empty message
        // means no message may appear.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // This is the header line that Open accepts; each row appends records after it.
        const QByteArray h3 = "kvr.database10b2\r\n";
        QByteArray full = h3;
        // Writes 10001 records (i from 0 to 10000), one more than the table holds, so reading the
        // last one raises "Subscript out of range".
        for (int i = 0; i <= 10000; ++i) {
            full += "1,m,2000,R2,4,c,g\r\n";
        }
        QTest::newRow("invalid header")
            << fixture("db_header_trailing_blank.kvr") << "f.kvr" << kNotValid;
        QTest::newRow("empty file") << QByteArray() << "f.kvr"
                                    << "Input past end of file";
        // The file ends in the middle of the second record's fields.
        QTest::newRow("ends inside a record") << h3 + "1,a,2000,R2,4,c,g\r\n2,b,2000"
                                              << "f.kvr"
                                              << "Input past end of file";
        // The second record has "x" where the number is read.
        QTest::newRow("type mismatch") << h3 + "1,a,2000,R2,4,c,g\r\nx,b,2000,R2,4,c,g"
                                       << "f.kvr"
                                       << "Type mismatch";
        // The year 32768 is one past the largest qint16, 32767.
        QTest::newRow("overflow") << h3 + "1,a,2000,R2,4,c,g\r\n1,b,32768,R2,4,c,g"
                                  << "f.kvr"
                                  << "Overflow";
        QTest::newRow("10001st record") << full << "f.kvr"
                                        << "Subscript out of range";
        // No file is written for this name, so the open finds nothing there.
        QTest::newRow("missing file") << QByteArray() << "missing.kvr"
                                      << "File not found";
        QTest::newRow("missing folder") << QByteArray() << "nowhere/missing.kvr"
                                        << "Path not found";
        // folder.kvr is a directory created in every row; opening it must fail without any
        // message.
        QTest::newRow("a folder (75, silent)") << QByteArray() << "folder.kvr" << QString();
    }
    void openFailureLeavesAll() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, message);
        TestApp app;
        fillCollection(app);
        // The folder is made in every row so the "a folder" row finds it; the other rows never
        // open it.
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.kvr")));
        if (name == u"f.kvr") {
            writeFile(app.path(name), bytes);
        }
        const Snapshot before = snapshot(app);
        app.desktop.files.enqueue(app.path(name));
        app.form().mnuOpenItem->trigger();
        // Exactly one message with the expected text must appear, or none at all when the message
        // is empty.
        QCOMPARE(app.desktop.messageTexts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            const ScriptedDesktop::Message& m = app.desktop.messages.first();
            // A failure is shown with an OK button, no icon and an empty title, unlike the
            // questions Save As asks.
            QCOMPARE(m.buttons, Desktop::Buttons::Ok);
            QCOMPARE(m.icon, Desktop::Icon::None);
            QCOMPARE(m.title, QString());
        }
        QVERIFY(snapshot(app) == before);
    }

    void openUnreadableFileIsSilent() {
        TestApp app;
        fillCollection(app);
        const QString path = app.path(QStringLiteral("locked.kvr"));
        writeFile(path, fixture("db_version3.kvr"));
        // Clearing all permissions makes the file unreadable for an ordinary user; root still
        // reads it, hence the skip.
        QFile::setPermissions(path, QFileDevice::Permissions());
        if (QFile(path).open(QIODevice::ReadOnly)) {
            QSKIP("this user reads every file (root)");
        }
        const Snapshot before = snapshot(app);
        app.desktop.files.enqueue(path);
        app.form().mnuOpenItem_Click();
        QVERIFY(app.desktop.messages.isEmpty());
        QVERIFY(snapshot(app) == before);
    }

    // --- Save As

    void saveWritesTheNewestVersion() {
        TestApp app;
        fillCollection(app);
        const QString path = app.path(QStringLiteral("movies.kvr"));
        app.desktop.files.enqueue(path);
        // The Save menu item opens Save As, so this checks the menu wiring as well as the save.
        app.form().mnuSaveItem->trigger();

        QCOMPARE(app.desktop.fileRequests.size(), 1);
        const Desktop::FileRequest& r = app.desktop.fileRequests.first();
        QVERIFY(r.save);
        QCOMPARE(r.title, QStringLiteral("Save as"));
        QCOMPARE(r.filter, kFilter);
        // Save As offers ".kvr" as the starting name, which dotfileIsNotReplacedWithoutTheQuestion
        // relies on.
        QCOMPARE(r.fileName, QStringLiteral(".kvr"));
        QVERIFY(app.desktop.messages.isEmpty());
        // Save As leaves CancelError on, which is why openCancelledLeavesAll also runs with it on.
        QVERIFY(app.form().CommonDialog1.CancelError);

        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.startsWith(fixture("db_worked_example.kvr")));
        // Four CRLF pairs mean one header line plus one line for each of the three movies.
        QCOMPARE(bytes.count("\r\n"), 4);
        // The file keeps the underscore, while the table checked below shows a comma in its place.
        QVERIFY(bytes.contains("Under_score"));
        MovieTable& t = app.table();
        QCOMPARE(t.DataChanged, qint16(0));
        // What the file now holds shows in the table: underscores as commas, placeholders.
        QCOMPARE(t.MovieName[2], QStringLiteral("Under,score"));
        QCOMPARE(t.MovieComment[1], QStringLiteral("-"));
        QCOMPARE(t.MovieComment[3], QStringLiteral("-"));
        QCOMPARE(t.MovieGenre[3], QStringLiteral("-"));
        // QuitAfterSave was 0, so a written save must not end the program.
        QCOMPARE(app.desktop.endCalls, 0);

        // The next Open starts with the name Save As left in the dialog, and reads it back.
        app.desktop.files.enqueue(path);
        app.form().mnuOpenItem_Click();
        // The next Open request carries the full path that Save As chose.
        QCOMPARE(app.desktop.fileRequests.last().fileName, path);
        QCOMPARE(t.MovieCount, qint16(3));
        QCOMPARE(t.MovieName[2], QStringLiteral("Under,score"));
        // Read back from the file, the third movie's genre is "_", where the table showed "-"
        // before this Open.
        QCOMPARE(t.MovieGenre[3], QStringLiteral("_"));
    }

    void saveOutcomes_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("cancel");
        // Each value is cast back to Desktop::Answer and queued in order, one per question Save As
        // asks.
        QTest::addColumn<QList<int>>("answers");  // Desktop::Answer values, in order
        QTest::addColumn<bool>("lossy");
        QTest::addColumn<int>("quitAfterSave");
        QTest::addColumn<int>("outcome");  // Form1::SaveOutcome
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("ends");
        using O = Form1::SaveOutcome;
        // These are the int values of Desktop::Answer that the answers column carries.
        const int yes = 6;
        const int no = 7;
        // Converts a SaveOutcome to int so it fits the int data column.
        auto o = [](O x) { return static_cast<int>(x); };
        // Columns in order: exists, cancel, answers, lossy, quitAfterSave, outcome, questions
        // asked, file written, end calls.
        QTest::newRow("new file") << false << false << QList<int>{} << false << 0 << o(O::Written)
                                  << 0 << true << 0;
        QTest::newRow("new file, exit")
            << false << false << QList<int>{} << false << 1 << o(O::Written) << 0 << true << 1;
        QTest::newRow("cancel") << false << true << QList<int>{} << false << 0 << o(O::Cancelled)
                                << 0 << false << 0;
        // A cancelled dialog on the way out goes back to the program.
        QTest::newRow("cancel, exit")
            << false << true << QList<int>{} << false << 1 << o(O::Cancelled) << 0 << false << 0;
        // An existing file makes Save As ask first whether to replace it.
        QTest::newRow("replace yes")
            << true << false << QList<int>{yes} << false << 0 << o(O::Written) << 1 << true << 0;
        QTest::newRow("replace no")
            << true << false << QList<int>{no} << false << 0 << o(O::Declined) << 1 << false << 0;
        QTest::newRow("replace no, exit")
            << true << false << QList<int>{no} << false << 1 << o(O::Declined) << 1 << false << 0;
        QTest::newRow("lossy yes")
            << false << false << QList<int>{yes} << true << 0 << o(O::Written) << 1 << true << 0;
        QTest::newRow("lossy no") << false << false << QList<int>{no} << true << 0 << o(O::Declined)
                                  << 1 << false << 0;
        QTest::newRow("lossy no, exit")
            << false << false << QList<int>{no} << true << 1 << o(O::Declined) << 1 << false << 0;
        // When both questions apply, the replace question comes first and the lossy one second,
        // and the program ends only after both are answered Yes.
        QTest::newRow("replace yes, lossy yes, exit")
            << true << false << QList<int>{yes, yes} << true << 1 << o(O::Written) << 2 << true
            << 1;
        QTest::newRow("replace yes, lossy no") << true << false << QList<int>{yes, no} << true << 0
                                               << o(O::Declined) << 2 << false << 0;
    }
    void saveOutcomes() {
        QFETCH(bool, exists);
        QFETCH(bool, cancel);
        QFETCH(QList<int>, answers);
        QFETCH(bool, lossy);
        QFETCH(int, quitAfterSave);
        QFETCH(int, outcome);
        QFETCH(int, questions);
        QFETCH(bool, written);
        QFETCH(int, ends);

        TestApp app;
        fillCollection(app);
        if (lossy) {
            // This character cannot be stored in a .kvr file, so it triggers the lossy question
            // and is written as "?".
            app.table().MovieComment[2] = QStringLiteral("smile \u263a");
        }
        const QString path = app.path(QStringLiteral("movies.kvr"));
        const QByteArray old = "kvr.database10b2\r\n";
        if (exists) {
            writeFile(path, old);
        }
        for (int a : answers) {
            app.desktop.answers.enqueue(static_cast<Desktop::Answer>(a));
        }
        // A path answers the dialog; an empty optional cancels it.
        app.desktop.files.enqueue(cancel ? std::optional<QString>() : std::optional<QString>(path));
        const Snapshot before = snapshot(app);
        app.form().QuitAfterSave = static_cast<qint16>(quitAfterSave);

        // saveAs is called directly so its return value can be compared with the expected outcome.
        QCOMPARE(static_cast<int>(app.form().saveAs()), outcome);

        QCOMPARE(app.desktop.messages.size(), questions);
        QCOMPARE(app.desktop.unexpected, 0);
        for (int q = 0; q < questions; ++q) {
            const ScriptedDesktop::Message& m = app.desktop.messages.at(q);
            // The first question is the replace question only when the file already existed;
            // otherwise it is the lossy one.
            const bool replaceQuestion = exists && q == 0;
            QCOMPARE(m.text,
                     replaceQuestion
                         ? QStringLiteral("File ") + path +
                               QStringLiteral(" already exists.\rDo you want to replace it?")
                         : kLossy);
            QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
            QCOMPARE(m.icon, Desktop::Icon::Exclamation);
            QCOMPARE(m.title, QStringLiteral("Save as"));
        }
        const QByteArray now = readFile(path);
        if (written) {
            QVERIFY(now.startsWith(fixture("db_worked_example.kvr")));
            QCOMPARE(now.contains("smile ?"), lossy);
            QCOMPARE(app.table().DataChanged, qint16(0));
        } else {
            // With no file there, readFile gives "<unreadable>", so this also proves that a
            // declined or cancelled save created no file.
            QCOMPARE(now, exists ? old : QByteArray("<unreadable>"));
            QVERIFY(snapshot(app) == before);  // nothing written, nothing changed
        }
        QCOMPARE(app.desktop.endCalls, ends);
        // isEnding must agree with the desktop's count of end calls.
        QCOMPARE(app.form().isEnding(), ends == 1);
        // QuitAfterSave goes back to 0 whenever Save As returns without ending the program.
        QCOMPARE(app.form().QuitAfterSave, qint16(ends == 1 ? 1 : 0));
        // Hidden files are counted too, so a temporary file left beside movies.kvr would raise the
        // count above 1.
        QCOMPARE(QDir(app.dir())
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(QStringLiteral("movies"))
                     .size(),
                 (exists || written) ? 1 : 0);
    }

    // With an empty collection Save As returns NothingToSave before opening any dialog, and it
    // still resets QuitAfterSave to 0.
    void saveNothingToSave() {
        TestApp app;
        app.form().QuitAfterSave = 1;
        QCOMPARE(app.form().saveAs(), Form1::SaveOutcome::NothingToSave);
        QVERIFY(app.desktop.fileRequests.isEmpty());
        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(app.desktop.endCalls, 0);
        QCOMPARE(app.form().QuitAfterSave, qint16(0));
    }

    // A failed save is reported in its own words, 75 included, writes nothing over the
    // file that was there, keeps DataChanged and never ends the program.
    void saveFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Unlike Open, Save As reports a folder in its path with the message "Path/File access
        // error".
        QTest::newRow("a folder") << "folder.kvr"
                                  << "Path/File access error";
        QTest::newRow("missing folder") << "nowhere/movies.kvr"
                                        << "Path not found";
    }
    void saveFailures() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TestApp app;
        fillCollection(app);
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.kvr")));
        const Snapshot before = snapshot(app);
        // QuitAfterSave is set to 1 so the test shows that a failure neither ends the program nor
        // leaves the flag set.
        app.form().QuitAfterSave = 1;
        app.desktop.files.enqueue(app.path(name));
        QCOMPARE(app.form().saveAs(), Form1::SaveOutcome::Failed);
        QCOMPARE(app.desktop.messageTexts(), QStringList{message});
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        QCOMPARE(m.buttons, Desktop::Buttons::Ok);
        QCOMPARE(m.icon, Desktop::Icon::None);
        QCOMPARE(m.title, QString());
        QVERIFY(snapshot(app) == before);
        QCOMPARE(app.desktop.endCalls, 0);
        QCOMPARE(app.form().QuitAfterSave, qint16(0));
    }

    // A save that fails half-way (here: the file may not grow past 64 bytes, as on a full
    // disk) leaves the file that was there untouched and reports the failure.
    void interruptedSaveKeepsTheOldFile() {
        TestApp app;
        fillCollection(app);
        const QString path = app.path(QStringLiteral("movies.kvr"));
        const QByteArray good = fixture("db_version3.kvr");
        writeFile(path, good);
        const Snapshot before = snapshot(app);
        // The file already exists, so the replace question must be answered Yes to reach the
        // write.
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        app.desktop.files.enqueue(path);
        // With SIGXFSZ ignored, writing past the size limit fails with an error instead of killing
        // the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        // The current limit is saved so it can be restored right after saveAs.
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // 64 bytes is less than the new file needs, so the write fails partway through.
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
        const Form1::SaveOutcome outcome = app.form().saveAs();
        // The limit is restored before any check, because a failed QCOMPARE returns at once and
        // would leave the limit on the rest of the run.
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(outcome, Form1::SaveOutcome::Failed);
        QCOMPARE(app.desktop.messageTexts().last(), QStringLiteral("Device I/O error"));
        QCOMPARE(readFile(path), good);
        // Only movies.kvr remains, so no partly written file is left beside it.
        QCOMPARE(
            QDir(app.dir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("movies")),
            QStringList{QStringLiteral("movies.kvr")});
        QVERIFY(snapshot(app) == before);
    }

    void saveIntoReadOnlyFolderKeepsTheOldFile() {
        TestApp app;
        fillCollection(app);
        const QString folder = app.path(QStringLiteral("locked"));
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("locked")));
        const QString path = folder + QStringLiteral("/movies.kvr");
        writeFile(path, "kvr.database10b2\r\n");
        // With read and execute only, the old file can still be read, but nothing can be created
        // or renamed in the folder.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // If the probe can be created, this user ignores folder permissions (root), and the test
        // cannot show anything.
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into every folder (root)");
        }
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        app.desktop.files.enqueue(path);
        QCOMPARE(app.form().saveAs(), Form1::SaveOutcome::Failed);
        // Write access is restored before the checks, since a failing check returns at once and
        // would otherwise leave the folder unwritable.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(app.desktop.messageTexts().last(), QStringLiteral("Path/File access error"));
        QCOMPARE(readFile(path), QByteArray("kvr.database10b2\r\n"));
        // The failed save leaves DataChanged at 1.
        QCOMPARE(app.table().DataChanged, qint16(1));
    }

    void laterMenuSaveDoesNotEndAfterDeclinedExit() {
        TestApp app;
        fillCollection(app);
        const QString path = app.path(QStringLiteral("movies.kvr"));
        writeFile(path, "old");
        // Answering No to the replace question declines the save with QuitAfterSave set; the flag
        // must not carry over to the next save.
        app.form().QuitAfterSave = 1;
        app.desktop.files.enqueue(path);
        app.desktop.answers.enqueue(Desktop::Answer::No);
        QCOMPARE(app.form().saveAs(), Form1::SaveOutcome::Declined);
        app.desktop.files.enqueue(path);
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        app.form().mnuSaveItem->trigger();
        // The header followed by the first record shows the menu save did write, and no end call
        // shows the earlier exit request was dropped.
        QVERIFY(readFile(path).startsWith("kvr.database10b2\r\n 1 "));
        QCOMPARE(app.desktop.endCalls, 0);
    }

    void dotfileIsNotReplacedWithoutTheQuestion() {
        TestApp app;
        fillCollection(app);
        // ".kvr" is the starting name Save As offers, and a file of exactly that name must still
        // trigger the replace question.
        const QString path = app.path(QStringLiteral(".kvr"));
        writeFile(path, "precious");
        app.desktop.files.enqueue(path);
        app.desktop.answers.enqueue(Desktop::Answer::No);
        QCOMPARE(app.form().saveAs(), Form1::SaveOutcome::Declined);
        QCOMPARE(readFile(path), QByteArray("precious"));
    }
};

// QTEST_MAIN creates the application object that the form's widgets need before any test runs.
QTEST_MAIN(TestDatabaseGui)
#include "tst_database_gui.moc"
