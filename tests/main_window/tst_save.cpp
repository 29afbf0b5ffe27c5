/*
 * Checks the Save command of the main window against a scripted desktop. File dialogs are answered
 * from the queue app.desktop.files and questions from app.desktop.answers, so each queue must be
 * filled before the action that will ask. Each test then checks the bytes on disk, the count of
 * file requests and the DataChanged flag, which goes to 0 only when a write succeeds.
 */
#include "collection/collection.h"
#include "database/database_writer.h"
#include "model/grid_data.h"
#include "test_app.h"
#include "test_files.h"
#include "widgets/recent_menu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

namespace {

// The question expected when a text holds a character the file cannot store. The "\r" between the
// two sentences is part of the expected text.
const QString kLossy = QStringLiteral(
    "Some texts hold characters that a .kvr file cannot store; they will be saved as \"?\".\r"
    "Do you want to save anyway?");

// Writes a one-movie file with saveDatabaseFile so a test can open it. FormatCount[1] is set to 1
// to match the movie's format value, 1, so the counters read from the file agree with its
// contents.
void writeCollection(const QString& path, const QString& name) {
    MovieTable t;
    t.MovieCount = 1;
    t.setMovie(1, Movie{name, 1999, 1, QStringLiteral("R2"), QStringLiteral("4"),
                        QStringLiteral("-"), QStringLiteral("Drama")});
    t.FormatCount[1] = 1;
    saveDatabaseFile(path, t);
}

}  // namespace

class TestSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileMenuHasSaveBeforeSaveAs();
    void firstSaveAsksThenWritesTheSameFile();
    void savesTheFileOpened();
    void noCurrentFileAfterNewOrUndoneOpen_data();
    void noCurrentFileAfterNewOrUndoneOpen();
    void lossyAndFailedSavesKeepTheChanges();
};

void TestSave::fileMenuHasSaveBeforeSaveAs() {
    TestApp app;
    Form1& f = app.form();
    const QList<QAction*> items = f.mnuFile->actions();
    const auto at = items.indexOf(f.saveAction);
    // indexOf gives -1 when Save is missing; requiring more than 1 also keeps the at - 2 index
    // below in range.
    QVERIFY(at > 1);
    // New, Open, Open Recent, Save, Save As...
    QCOMPARE(items[at - 2], f.mnuOpenItem);
    QCOMPARE(items[at - 1], f.recentMenu->menuAction());
    QCOMPARE(items[at + 1], f.mnuSaveItem);
    QCOMPARE(f.saveAction->text(), QStringLiteral("Save"));
    QCOMPARE(f.saveAction->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(f.mnuSaveItem->text(), QStringLiteral("&Save As..."));
}

// With no current file Save is Save As; after that it writes the same file with no dialog
// and no question, and the flag goes to 0 each time.
void TestSave::firstSaveAsksThenWritesTheSameFile() {
    TestApp app;
    Form1& f = app.form();
    app.addMovie(QStringLiteral("Alien"));
    app.table().DataChanged = 1;
    app.list();
    // The path is queued before the trigger because, with no current file, Save takes exactly one
    // answer from the dialog titled "Save as".
    const QString path = app.path(QStringLiteral("movies.kvr"));
    app.desktop.files << path;
    f.saveAction->trigger();
    QCOMPARE(app.desktop.fileRequests.size(), 1);
    QCOMPARE(app.desktop.fileRequests[0].title, QStringLiteral("Save as"));
    QCOMPARE(app.table().DataChanged, qint16(0));
    QVERIFY(readFile(path).contains("Alien"));

    app.addMovie(QStringLiteral("Brazil"));
    app.table().DataChanged = 1;
    f.saveAction->trigger();
    // The count stays at 1, so the second Save opened no dialog.
    QCOMPARE(app.desktop.fileRequests.size(), 1);
    QVERIFY(app.desktop.messages.isEmpty());
    QCOMPARE(app.desktop.unexpected, 0);
    QCOMPARE(app.table().DataChanged, qint16(0));
    // The file equals the image of the whole current table, so Save rewrote it rather than
    // appending Brazil.
    QCOMPARE(readFile(path), databaseImage(app.table()).bytes);
    // The only .kvr file in the folder is the one written, so no second file is left beside it.
    QCOMPARE(QDir(app.dir()).entryList({QStringLiteral("*.kvr")}, QDir::Files),
             QStringList{QStringLiteral("movies.kvr")});
}

void TestSave::savesTheFileOpened() {
    TestApp app;
    Form1& f = app.form();
    const QString path = app.path(QStringLiteral("opened.kvr"));
    writeCollection(path, QStringLiteral("Solaris"));
    app.desktop.files << path;
    f.mnuOpenItem->trigger();
    QCOMPARE(f.collection().currentFile(), path);
    app.table().MovieName[1] = QStringLiteral("Stalker");
    app.table().DataChanged = 1;
    f.saveAction->trigger();
    // The one request is the Open's; Save asked for nothing.
    QCOMPARE(app.desktop.fileRequests.size(), 1);
    QVERIFY(readFile(path).contains("Stalker"));
    QCOMPARE(app.table().DataChanged, qint16(0));
    // An empty collection is not written, as with Save As.
    f.mnuRemDVD->trigger();
    f.saveAction->trigger();
    QVERIFY(readFile(path).contains("Stalker"));
    // No dialog is opened for the empty collection either.
    QCOMPARE(app.desktop.fileRequests.size(), 1);
}

void TestSave::noCurrentFileAfterNewOrUndoneOpen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("New") << "New";
    QTest::newRow("Open undone") << "undo";
    QTest::newRow("New undone") << "undo New";
}

// Once the collection shown is not the one of the current file, Save asks where to write:
// it never puts one collection into another's file.
void TestSave::noCurrentFileAfterNewOrUndoneOpen() {
    QFETCH(QString, how);
    TestApp app;
    Form1& f = app.form();
    app.addMovie(QStringLiteral("Alien"));
    app.list();
    const QString path = app.path(QStringLiteral("opened.kvr"));
    writeCollection(path, QStringLiteral("Solaris"));
    app.desktop.files << path;
    f.mnuOpenItem->trigger();
    if (how == QLatin1String("New")) {
        f.mnuNewItem->trigger();
        app.addMovie(QStringLiteral("Brazil"));
    } else if (how == QLatin1String("undo")) {
        f.undoAction->trigger();
    } else {
        f.mnuNewItem->trigger();
        f.undoAction->trigger();
    }
    QCOMPARE(f.collection().currentFile(), QString());
    // A dialog answered with no file; the save that asks for it must then write nothing.
    app.desktop.files << std::nullopt;
    f.saveAction->trigger();
    // Two requests: one for the Open and one for this Save, which asked because no current file
    // was left.
    QCOMPARE(app.desktop.fileRequests.size(), 2);
    QVERIFY(readFile(path).contains("Solaris"));
}

void TestSave::lossyAndFailedSavesKeepTheChanges() {
    TestApp app;
    Form1& f = app.form();
    const QString folder = app.path(QStringLiteral("sub"));
    QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("sub")));
    const QString path = folder + QStringLiteral("/opened.kvr");
    writeCollection(path, QStringLiteral("Solaris"));
    app.desktop.files << path;
    f.mnuOpenItem->trigger();
    const QByteArray before = readFile(path);

    // The smiley character cannot be stored in the file. Answering No to the question must leave
    // both the file bytes and the flag unchanged.
    app.table().MovieComment[1] = QStringLiteral("smile \u263a");
    app.table().DataChanged = 1;
    app.desktop.answers << Desktop::Answer::No;
    f.saveAction->trigger();
    QCOMPARE(app.desktop.messageTexts(), QStringList{kLossy});
    QCOMPARE(readFile(path), before);
    QCOMPARE(app.table().DataChanged, qint16(1));

    // A plain comment gets past the character question, so the second Save reaches the write
    // itself.
    app.table().MovieComment[1] = QStringLiteral("plain");
    // Removing the folder makes the write fail.
    QVERIFY(QDir(folder).removeRecursively());
    f.saveAction->trigger();
    QCOMPARE(app.desktop.messages.size(), 2);
    QCOMPARE(app.desktop.messages[1].text, QStringLiteral("Path not found"));
    QCOMPARE(app.table().DataChanged, qint16(1));
    // A failed write reports the error and keeps the flag at 1; it does not fall back to a Save As
    // dialog.
    QCOMPARE(app.desktop.fileRequests.size(), 1);
}

QTEST_MAIN(TestSave)
#include "tst_save.moc"
