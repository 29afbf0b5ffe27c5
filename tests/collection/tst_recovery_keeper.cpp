// The recovery copy kept beside the main window: written after a change, gone once nothing
// is unsaved and at the end; at start-up a copy left behind is offered by its collection's
// name, restored as one step that can be undone and of its file, or deleted; a damaged one
// is reported and deleted, one too large or not a file reported and left. A copy that
// cannot be kept is said once; a second keeper of the same copy keeps nothing.

#include "collection/recovery_keeper.h"
#include "database/recovery_copy.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "test_app.h"
#include "test_files.h"

#include <sys/stat.h>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QtTest>

namespace {

// Waits past the interval, then for the writer.
void waitForWrite(RecoveryKeeper& keeper) {
    QTest::qWait(RecoveryKeeper::kIntervalMs + 200);
    keeper.flush();
}

RecoveryCopy leftBehind() {
    RecoveryCopy copy;
    copy.saved = QDateTime(QDate(2026, 12, 13), QTime(6, 30), Qt::UTC);
    copy.movies = {{QStringLiteral("Kept, safe"), 1984, 3, QStringLiteral("R2"),
                    QStringLiteral("4"), QStringLiteral("two\r\nlines"), QStringLiteral("War")},
                   {QStringLiteral("Second"), 1000, 1, QStringLiteral("?"), QStringLiteral("-"),
                    QString(), QStringLiteral("_")}};
    return copy;
}

}  // namespace

class TstRecoveryKeeper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsTheUnsavedCollection();
    void questionNamesTheCollection_data();
    void questionNamesTheCollection();
    void restoreIsOneStepThatCanBeUndone();
    void restoreMakesTheFileCurrent();
    void copyThatCannotBeKeptIsSaidOnce();
    void secondKeeperKeepsNothing();
    void oversizedCopyIsSetAside();
    void notAFileIsLeftAsItIs_data();
    void notAFileIsLeftAsItIs();
    void noDeletesTheCopy();
    void damagedCopyIsReportedAndDeleted();
    void longTextsAreRestoredQuickly();
};

void TstRecoveryKeeper::keepsTheUnsavedCollection() {
    TestApp app;
    const QString path = app.path(QStringLiteral("state/recovery.json"));
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    QCOMPARE(app.desktop.messages.size(), 0);
    // A listing with nothing unsaved writes nothing.
    app.step([&app] { app.addMovie(QStringLiteral("Alien")); }, false);
    waitForWrite(*keeper);
    QVERIFY(!QFile::exists(path));
    app.step();
    waitForWrite(*keeper);
    std::optional<RecoveryCopy> copy = readRecoveryFile(path);
    QVERIFY(copy);
    QVERIFY(copy->movies == recoveryMovies(app.table()));
    QVERIFY(copy->saved.secsTo(QDateTime::currentDateTimeUtc()) < 10);
    // A later change reaches the copy too.
    app.step([&app] { app.addMovie(QStringLiteral("Heat")); });
    waitForWrite(*keeper);
    copy = readRecoveryFile(path);
    QVERIFY(copy && copy->movies.size() == 2);
    // Saved: nothing unsaved, no copy, at once.
    app.desktop.files.enqueue(app.path(QStringLiteral("saved.kvr")));
    app.form().mnuSaveItem->trigger();
    QCOMPARE(app.table().DataChanged, qint16(0));
    keeper->flush();
    QVERIFY(!QFile::exists(path));
    // The normal end takes it away as well.
    app.step();
    waitForWrite(*keeper);
    QVERIFY(QFile::exists(path));
    keeper->finish();
    QVERIFY(!QFile::exists(path));
}

void TstRecoveryKeeper::restoreIsOneStepThatCanBeUndone() {
    TestApp app;
    app.addMovie(QStringLiteral("Open before"));
    app.list();
    const QString path = app.path(QStringLiteral("recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(leftBehind())));
    app.desktop.answers.enqueue(Desktop::Answer::Yes);
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    QCOMPARE(app.desktop.messageTexts(),
             QStringList{RecoveryKeeper::question(QString(), 2, leftBehind().saved)});
    QVERIFY(recoveryMovies(app.table()) == leftBehind().movies);
    QCOMPARE(app.table().DataChanged, qint16(1));
    QCOMPARE(app.form().txtALL->text(), QStringLiteral("2"));
    QCOMPARE(app.form().undoAction->text(), QStringLiteral("&Undo Restore"));
    // Still unsaved: the copy stays, now of this run.
    keeper->flush();
    QVERIFY(QFile::exists(path));
    app.form().undoAction->trigger();
    QCOMPARE(app.table().MovieCount, qint16(1));
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Open before"));
}

void TstRecoveryKeeper::noDeletesTheCopy() {
    TestApp app;
    const QString path = app.path(QStringLiteral("recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(leftBehind())));
    // Escape answers neither: the question stays until Yes or No.
    app.desktop.answers.enqueue(Desktop::Answer::Cancel);
    app.desktop.answers.enqueue(Desktop::Answer::No);
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    keeper->flush();
    QCOMPARE(app.desktop.messages.size(), 2);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(app.table().MovieCount, qint16(0));
    QCOMPARE(app.table().DataChanged, qint16(0));
}

void TstRecoveryKeeper::damagedCopyIsReportedAndDeleted() {
    TestApp app;
    const QString path = app.path(QStringLiteral("recovery.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(recoveryImage(leftBehind()).left(40));
    file.close();
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    keeper->flush();
    QCOMPARE(app.desktop.messageTexts(), QStringList{RecoveryKeeper::kDamaged});
    QCOMPARE(app.desktop.messages.constFirst().buttons, Desktop::Buttons::Ok);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(app.table().MovieCount, qint16(0));
}

// A copy whose texts run to 4 MiB is restored, listed and painted at once, and kept again
// whole.
void TstRecoveryKeeper::longTextsAreRestoredQuickly() {
    RecoveryCopy copy = leftBehind();
    const QString text =
        QStringLiteral("kept, \"whole\"\r\nwith \u00e9t\u00e9 \U0001F3AC ").repeated(170'000);
    copy.movies[0].name = text;
    copy.movies[1].comment = text;
    TestApp app;
    app.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.form()));
    const QString path = app.path(QStringLiteral("recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(copy)));
    app.desktop.answers.enqueue(Desktop::Answer::Yes);
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    QElapsedTimer timer;
    timer.start();
    keeper->start();
    (void)app.form().MSFlexGrid1->grab();
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QVERIFY(recoveryMovies(app.table()) == copy.movies);
    QVERIFY(app.form().grid().TextMatrix(1, kColName) == text);
    waitForWrite(*keeper);
    const std::optional<RecoveryCopy> kept = readRecoveryFile(path);
    QVERIFY(kept && kept->movies == copy.movies);
}

void TstRecoveryKeeper::questionNamesTheCollection_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("movies");
    QTest::addColumn<QString>("named");
    QTest::newRow("never saved") << QString() << 2 << "a new collection (2 movies)";
    QTest::newRow("one movie") << "/home/me/movies.kvr" << 1 << "movies.kvr (1 movie)";
    QTest::newRow("folders left out")
        << "/home/me/My Films/old, new.kvr" << 10000 << "old, new.kvr (10000 movies)";
    QTest::newRow("none left") << "/m.kvr" << 0 << "m.kvr (0 movies)";
}

void TstRecoveryKeeper::questionNamesTheCollection() {
    QFETCH(QString, file);
    QFETCH(int, movies);
    QFETCH(QString, named);
    const QDateTime saved(QDate(2026, 12, 13), QTime(6, 30), Qt::LocalTime);
    QCOMPARE(RecoveryKeeper::question(file, movies, saved.toUTC()),
             QStringLiteral("Reelkeep did not close properly. Restore your unsaved changes to ") +
                 named + QStringLiteral(" from 2026-12-13 06:30?"));
}

// Yes brings the collection back as its file's, still unsaved: Save writes it there without
// asking for a name, and makes the file again when it is gone.
void TstRecoveryKeeper::restoreMakesTheFileCurrent() {
    TestApp app;
    RecoveryCopy copy = leftBehind();
    copy.file = app.path(QStringLiteral("movies.kvr"));
    const QString path = app.path(QStringLiteral("recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(copy)));
    app.desktop.answers.enqueue(Desktop::Answer::Yes);
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    QVERIFY(app.desktop.messages.constFirst().text.contains(
        QStringLiteral(" to movies.kvr (2 movies) from ")));
    QCOMPARE(app.form().collection().currentFile(), copy.file);
    QCOMPARE(app.table().DataChanged, qint16(1));
    // The copy kept from now on names the file too.
    app.step([&app] { app.addMovie(QStringLiteral("Third")); });
    waitForWrite(*keeper);
    QCOMPARE(readRecoveryFile(path)->file, copy.file);
    app.form().saveAction->trigger();
    QCOMPARE(app.desktop.messageTexts().size(), 1);
    QCOMPARE(app.table().DataChanged, qint16(0));
    QVERIFY(QFile::exists(app.path(QStringLiteral("movies.kvr"))));
    TestApp reopened;
    QVERIFY(reopened.form().collection().open(copy.file));
    QCOMPARE(reopened.table().MovieCount, qint16(3));
    QCOMPARE(reopened.table().MovieName[3], QStringLiteral("Third"));
    keeper->finish();
}

// A state folder that is a file: nothing can be kept, and that is said once, whatever
// follows.
void TstRecoveryKeeper::copyThatCannotBeKeptIsSaidOnce() {
    TestApp app;
    writeFile(app.path(QStringLiteral("state")), "a file");
    const QString path = app.path(QStringLiteral("state/recovery.json"));
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    QCOMPARE(app.desktop.messages.size(), 0);
    QTRY_COMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message said = app.desktop.messages.constFirst();
    QVERIFY2(said.text.startsWith(QStringLiteral("Unsaved changes cannot be kept for recovery: ") +
                                  app.path(QStringLiteral("state")) +
                                  QStringLiteral(" cannot be written (")),
             qPrintable(said.text));
    QVERIFY(said.text.endsWith(QStringLiteral("). Save your work often.")));
    QCOMPARE(said.buttons, Desktop::Buttons::Ok);
    QCOMPARE(said.icon, Desktop::Icon::Exclamation);
    app.step([&app] { app.addMovie(QStringLiteral("Alien")); });
    waitForWrite(*keeper);
    QCOMPARE(app.desktop.messages.size(), 1);
    keeper->finish();
}

// Two running copies of one copy: the second never reads, writes or deletes it, and says so
// once; the first keeps it as before, and once it is gone the lock is free again.
void TstRecoveryKeeper::secondKeeperKeepsNothing() {
    TestApp first;
    TestApp second;
    const QString path = first.path(QStringLiteral("state/recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(leftBehind())));
    first.desktop.answers.enqueue(Desktop::Answer::Yes);
    auto* keeper = new RecoveryKeeper(first.form().collection(), first.desktop, path);
    keeper->start();
    QCOMPARE(first.desktop.messages.size(), 1);

    auto* other = new RecoveryKeeper(second.form().collection(), second.desktop, path);
    other->start();
    QTRY_COMPARE(second.desktop.messageTexts(),
                 QStringList{RecoveryKeeper::keptElsewhere(first.path(QStringLiteral("state")))});
    QCOMPARE(second.desktop.messages.constFirst().icon, Desktop::Icon::Exclamation);
    second.step([&second] { second.addMovie(QStringLiteral("Other")); });
    waitForWrite(*keeper);
    other->finish();
    QCOMPARE(second.desktop.messages.size(), 1);
    const std::optional<RecoveryCopy> kept = readRecoveryFile(path);
    QVERIFY(kept && kept->movies == leftBehind().movies);

    keeper->finish();
    QVERIFY(!QFile::exists(path));
    TestApp third;
    auto* next = new RecoveryKeeper(third.form().collection(), third.desktop, path);
    next->start();
    QTest::qWait(50);
    QCOMPARE(third.desktop.messages.size(), 0);
    next->finish();
}

void TstRecoveryKeeper::oversizedCopyIsSetAside() {
    TestApp app;
    const QString path = app.path(QStringLiteral("recovery.json"));
    writeSparseFile(path, kRecoveryMostBytes + 1);
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    const QString aside = path + QStringLiteral(".too-large");
    QCOMPARE(app.desktop.messageTexts(),
             QStringList{QStringLiteral("The recovery copy of an earlier session was too large "
                                        "to be one (65 MB) and has been set aside as ") +
                         aside + QStringLiteral(".")});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QFileInfo(aside).size(), kRecoveryMostBytes + 1);
    keeper->finish();
}

void TstRecoveryKeeper::notAFileIsLeftAsItIs_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder") << true;
    QTest::newRow("a pipe") << false;
}

// Reported as what it is and left; the copy that cannot then be written is said once.
void TstRecoveryKeeper::notAFileIsLeftAsItIs() {
    QFETCH(bool, folder);
    TestApp app;
    const QString path = app.path(QStringLiteral("recovery.json"));
    if (folder) {
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("recovery.json")));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    auto* keeper = new RecoveryKeeper(app.form().collection(), app.desktop, path);
    keeper->start();
    QCOMPARE(app.desktop.messageTexts(),
             QStringList{path +
                         (folder ? QStringLiteral(" is a folder") : QStringLiteral(" is a pipe")) +
                         QStringLiteral(", not a recovery copy; it has been left as it is.")});
    for (const char* name : {"Alien", "Heat"}) {
        app.step([&app, name] { app.addMovie(QLatin1String(name)); });
        waitForWrite(*keeper);
    }
    QTRY_COMPARE(app.desktop.messages.size(), 2);
    QTest::qWait(50);
    QCOMPARE(app.desktop.messages.size(), 2);
    QVERIFY(app.desktop.messages[1].text.startsWith(
        QStringLiteral("Unsaved changes cannot be kept for recovery: ")));
    QCOMPARE(QFileInfo(path).isDir(), folder);
    QVERIFY(QFileInfo::exists(path));
    keeper->finish();
    QVERIFY(QFileInfo::exists(path));
}

QTEST_MAIN(TstRecoveryKeeper)
#include "tst_recovery_keeper.moc"
