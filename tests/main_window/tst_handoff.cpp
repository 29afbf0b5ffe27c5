// Files from outside the program: named on the command line, or handed over by a later copy
// to the running one. A collection opens as Open opens it, as one undoable step; a movie
// list opens in the import preview; anything that cannot be opened is said with its name,
// and is looked at before it is read, so a FIFO or a device never holds the program. Files
// handed over while a modal window is open wait for it; once the program is ending they
// are dropped.

#include "exchange_dialogs/import_preview.h"
#include "test_app.h"
#include "test_files.h"
#include "widgets/recent_menu.h"

#include <sys/stat.h>

#include <QDialog>
#include <QDir>
#include <QtTest>

namespace {

const QString kCollection = QStringLiteral(REELKEEP_TEST_DATA "/e2e_collection.kvr");
const QByteArray kCsv = "Name,Year\r\nHeat,1995\r\nRonin,1998\r\n";

QString named(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open \"%1\": %2").arg(path, reason);
}

ImportPreview* preview(Form1& form) {
    return form.findChild<ImportPreview*>(QStringLiteral("ImportPreview"));
}

// A collection of one movie, with unsaved changes, for a file from outside to replace.
void oneMovie(TestApp& app) {
    app.step([&app] { app.addMovie(QStringLiteral("Kept")); });
    app.list();
}

}  // namespace

class TstHandoff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handedCollectionOpensAsOneUndoableStep();
    void handedMovieListOpensThePreview_data();
    void handedMovieListOpensThePreview();
    void filesWaitWhileAModalWindowIsOpen();
    void filesAreDroppedOnceTheProgramEnds();
    void failuresNameTheFile_data();
    void failuresNameTheFile();
    void uncheckedCopiesAreSaidOnce();
};

void TstHandoff::handedCollectionOpensAsOneUndoableStep() {
    TestApp app;
    oneMovie(app);
    app.form().takeFiles({kCollection});
    QCOMPARE(app.table().MovieCount, 9);
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Alien"));
    QCOMPARE(app.form().txtALL->text(), QStringLiteral("9"));
    QCOMPARE(app.form().collection().currentFile(), kCollection);
    QCOMPARE(app.form().fileMemory().recentFiles().value(0), kCollection);
    // As Open: no dialog, no question.
    QCOMPARE(app.desktop.messages.size(), 0);
    QCOMPARE(app.desktop.fileRequests.size(), 0);
    QCOMPARE(app.form().undoAction->text(), QStringLiteral("&Undo Open"));
    app.form().undo();
    QCOMPARE(app.table().MovieCount, 1);
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Kept"));
    QVERIFY(app.form().waitingFiles().isEmpty());
}

// A list is told by its extension, or by a zip archive's first bytes whatever its name.
void TstHandoff::handedMovieListOpensThePreview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CSV") << "list.csv" << kCsv;
    QTest::newRow("text") << "list.TXT" << kCsv;
    QTest::newRow("tab-separated") << "list.tsv" << QByteArray("Name\tYear\r\nHeat\t1995\r\n");
    QTest::newRow("a zip archive named .kvr") << "workbook.kvr" << QByteArray("PK\x03\x04rest");
}

void TstHandoff::handedMovieListOpensThePreview() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestApp app;
    oneMovie(app);
    const QString path = app.path(name);
    writeFile(path, bytes);
    app.form().takeFiles({path});
    // Never "not a valid database": the preview opens, with its own notes on what it read.
    QVERIFY(preview(app.form()) != nullptr);
    QVERIFY(preview(app.form())->isVisible());
    QCOMPARE(app.desktop.messages.size(), 0);
    preview(app.form())->reject();
    QCOMPARE(app.table().MovieCount, 1);
    QCOMPARE(app.form().collection().currentFile(), QString());
}

void TstHandoff::filesWaitWhileAModalWindowIsOpen() {
    TestApp app;
    oneMovie(app);
    const QString csv = app.path(QStringLiteral("list.csv"));
    writeFile(csv, kCsv);
    QDialog modal(&app.form());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QApplication::activeModalWidget() == &modal);
    app.form().takeFiles({kCollection, csv});
    QCOMPARE(app.table().MovieCount, 1);
    QCOMPARE(app.form().waitingFiles(), (QStringList{kCollection, csv}));
    QTest::qWait(300);
    QCOMPARE(app.table().MovieCount, 1);
    modal.close();
    // The collection opens, then the list's preview, itself modal, in turn.
    QTRY_COMPARE(app.table().MovieCount, 9);
    QTRY_VERIFY(preview(app.form()) != nullptr);
    QVERIFY(app.form().waitingFiles().isEmpty());
    QCOMPARE(app.desktop.messages.size(), 0);
    preview(app.form())->reject();
}

void TstHandoff::filesAreDroppedOnceTheProgramEnds() {
    TestApp app;
    oneMovie(app);
    QDialog modal(&app.form());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    app.form().takeFiles({kCollection});
    app.form().endProgram();
    modal.close();
    app.form().takeFiles({kCollection});
    QTest::qWait(400);
    QCOMPARE(app.table().MovieCount, 1);
    QVERIFY(app.form().waitingFiles().isEmpty());
}

void TstHandoff::failuresNameTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.kvr"
                             << "File not found";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file";
    QTest::newRow("a FIFO") << "fifo.kvr"
                            << "it is not a regular file";
    QTest::newRow("a device") << "/dev/zero"
                              << "it is not a regular file";
    QTest::newRow("no collection") << "notes.kvr"
                                   << "!ERROR! This file is not a valid kvr.database";
}

// The command line and a hand-over open through the same function; the collection stays.
void TstHandoff::failuresNameTheFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    TestApp app;
    oneMovie(app);
    const QString path = QDir::isAbsolutePath(name) ? name : app.path(name);
    QVERIFY(QDir().mkpath(app.path(QStringLiteral("folder"))));
    QCOMPARE(::mkfifo(QFile::encodeName(app.path(QStringLiteral("fifo.kvr"))).constData(), 0600),
             0);
    writeFile(app.path(QStringLiteral("notes.kvr")), "shopping list\r\n");
    app.form().openFromOutside(path);
    QCOMPARE(app.desktop.messageTexts(), QStringList{named(path, reason)});
    QCOMPARE(app.table().MovieCount, 1);
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Kept"));
    QVERIFY(preview(app.form()) == nullptr);
}

void TstHandoff::uncheckedCopiesAreSaidOnce() {
    ScriptedDesktop desktop;
    desktop.lockFailure = QStringLiteral("/run/user/1000: Read-only file system");
    TestApp app(desktop, TestApp::kAllColumns, false);
    QVERIFY(app.form().Form_Load());
    // Said after start-up, not in its middle.
    QCOMPARE(desktop.messages.size(), 0);
    QTRY_COMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text,
             QStringLiteral("Reelkeep could not check whether another copy is running "
                            "(/run/user/1000: Read-only file system). Unsaved work of this "
                            "copy is protected only if no other copy runs."));
    QTest::qWait(50);
    QCOMPARE(desktop.messages.size(), 1);
}

QTEST_MAIN(TstHandoff)
#include "tst_handoff.moc"
