#include "crash_collection.h"
#include "database/database_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class TstCrashSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileSavingLeavesOldOrNewFile();
};

void TstCrashSafety::killedWhileSavingLeavesOldOrNewFile() {
    constexpr int kRounds = 60;
    MovieTable oldTable;
    MovieTable newTable;
    fillCollection(oldTable, 1);
    fillCollection(newTable, 2);
    const QByteArray oldBytes = databaseImage(oldTable).bytes;
    const QByteArray newBytes = databaseImage(newTable).bytes;
    QVERIFY(oldBytes != newBytes);
    QVERIFY(oldBytes.size() > 1000000);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("collection.kvr"));
    // Kills spread over about three saves, however fast this build saves: timed on a save
    // from the table, as the saver makes them, not on the ready bytes.
    QElapsedTimer timer;
    timer.start();
    saveDatabaseFile(path, newTable);
    const int spreadUs = std::max(20000, static_cast<int>(timer.nsecsElapsed() / 1000) * 3);
    QRandomGenerator random(20261212);
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < kRounds; ++round) {
        saveDatabaseFile(path, oldBytes);
        QProcess saver;
        saver.start(QStringLiteral(CRASH_SAVER), {path});
        QVERIFY(saver.waitForStarted());
        QVERIFY(saver.waitForReadyRead(10000));
        QThread::usleep(random.bounded(1, spreadUs));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(10000));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        QVERIFY2(now == oldBytes || now == newBytes,
                 qPrintable(QStringLiteral("round %1: a file of %2 bytes that is neither")
                                .arg(round)
                                .arg(now.size())));
        (now == oldBytes ? sawOld : sawNew)++;
    }
    qInfo("killed %d saves: %d left the old file, %d the new one", kRounds, sawOld, sawNew);
    QVERIFY(sawOld > 0 && sawNew > 0);
    // No kill left a temporary file beside the collection that the next save does not take
    // away: a kill between linking the whole file in and renaming it leaves one.
    saveDatabaseFile(path, oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("collection.kvr")});
}

QTEST_GUILESS_MAIN(TstCrashSafety)
#include "tst_crash_safety.moc"
