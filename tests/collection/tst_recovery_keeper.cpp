// The recovery copy kept beside the main window: written after a change, gone once nothing
// is unsaved and at the end; at start-up a copy left behind is offered, restored as one
// step that can be undone, or deleted; a damaged one is reported and deleted.

#include "collection/recovery_keeper.h"
#include "database/recovery_copy.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "test_app.h"

#include <QAction>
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
    void restoreIsOneStepThatCanBeUndone();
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
             QStringList{RecoveryKeeper::question(2, leftBehind().saved)});
    QVERIFY(app.desktop.messages.constFirst().text.startsWith(
        QStringLiteral("Reelkeep did not close properly. Restore the 2 unsaved movies from ")));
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

QTEST_MAIN(TstRecoveryKeeper)
#include "tst_recovery_keeper.moc"
