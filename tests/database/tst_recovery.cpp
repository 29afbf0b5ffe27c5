// The recovery copy: every text survives the round trip whole; a damaged copy is refused,
// never half read; restoring it makes its movies the collection with DataChanged 1. What
// start-up finds at its path, and the lock that makes it one running copy's.

#include "database/recovery_copy.h"
#include "model/movie_table.h"

#include <sys/stat.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

RecoveryCopy sampleCopy() {
    RecoveryCopy copy;
    copy.saved = QDateTime(QDate(2026, 12, 13), QTime(6, 30), Qt::UTC);
    copy.file = QStringLiteral("/home/me/My Films/movies, \"old\" été.kvr");
    copy.movies = {
        {QStringLiteral("Dogs, Cats_"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
         QStringLiteral("line one\r\nline two\nthree\r"), QStringLiteral("Sci-Fi")},
        {QStringLiteral("東京物語 🎬"), -32768, 32767, QStringLiteral("?"), QStringLiteral("-"),
         QString(), QStringLiteral("_")},
        {QString(), 0, 0, QString(), QString(), QStringLiteral("\"quoted\" \\ back\tslash"),
         QStringLiteral(" ")},
    };
    return copy;
}

}  // namespace

class TstRecovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripKeepsEveryText();
    void damagedCopyIsRefused_data();
    void damagedCopyIsRefused();
    void copyOfAnEarlierVersionHasNoFile();
    void restoreReplacesTheCollection();
    void longTextsAreKeptWhole();
    void realCopiesStayFarBelowTheBound();
    void whatStartUpFinds_data();
    void whatStartUpFinds();
    void lockIsOneHoldersAtATime();
};

void TstRecovery::roundTripKeepsEveryText() {
    const RecoveryCopy copy = sampleCopy();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state/reelkeep/recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(copy)));
    const std::optional<RecoveryCopy> read = readRecoveryFile(path);
    QVERIFY(read);
    QCOMPARE(read->saved, copy.saved);
    QCOMPARE(read->file, copy.file);
    QVERIFY(read->movies == copy.movies);
    // A collection never saved: no file in the copy, none read back.
    RecoveryCopy unnamed = copy;
    unnamed.file.clear();
    QVERIFY(!recoveryImage(unnamed).contains("\"file\""));
    QCOMPARE(readRecovery(recoveryImage(unnamed))->file, QString());
}

void TstRecovery::damagedCopyIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = recoveryImage(sampleCopy());
    auto edited = [&good](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("not JSON") << QByteArray("kvr.database10b2\r\n");
    QTest::newRow("another kind") << edited("reelkeep recovery", "something else");
    QTest::newRow("another version") << edited("\"version\":1", "\"version\":2");
    QTest::newRow("no time") << edited("2026-12-13T06:30:00Z", "yesterday");
    QTest::newRow("year past 16 bits") << edited("1979", "40000");
    QTest::newRow("year past 64 bits") << edited("1979", "3e116");
    QTest::newRow("year not whole") << edited("1979", "1979.5");
    QTest::newRow("year as text") << edited("1979", "\"1979\"");
    QTest::newRow("name as number") << edited("\"Dogs, Cats_\"", "7");
    QTest::newRow("six values") << edited(",\"Sci-Fi\"]", "]");
    QTest::newRow("file as number") << edited("\"/home/me/My Films", "7,\"x\":\"");
    QByteArray tooMany =
        "{\"kind\":\"reelkeep recovery\",\"version\":1,"
        "\"saved\":\"2026-12-13T06:30:00Z\",\"movies\":[";
    for (int i = 0; i <= MovieTable::kCapacity; ++i) {
        tooMany += QByteArray(i == 0 ? "" : ",") + "[\"a\",1,1,\"?\",\"-\",\"\",\"_\"]";
    }
    QTest::newRow("10001 movies") << tooMany + "]}";
}

void TstRecovery::damagedCopyIsRefused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!readRecovery(bytes));
}

void TstRecovery::restoreReplacesTheCollection() {
    MovieTable table;
    for (int i = 1; i <= 5; ++i) {
        table.setMovie(i, {QStringLiteral("Old %1").arg(i), 2000, 3, QStringLiteral("?"),
                           QStringLiteral("-"), QString(), QStringLiteral("_")});
    }
    table.MovieCount = 5;
    table.recountFormats();
    const RecoveryCopy copy = sampleCopy();
    restoreRecovery(table, copy);
    QCOMPARE(table.MovieCount, qint16(3));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(table.movie(i) == copy.movies[static_cast<std::size_t>(i - 1)]);
    }
    QVERIFY(table.movie(4) == Movie{});
    QVERIFY(table.movie(5) == Movie{});
    QCOMPARE(table.FormatCount[1], qint16(1));
    QCOMPARE(table.FormatCount[3], qint16(0));
    // Unsaved or not is the collection's to say.
    QCOMPARE(table.DataChanged, qint16(0));
    // What the copy keeps of a table is its movies, in order.
    QVERIFY(recoveryMovies(table) == copy.movies);
}

// A copy written before copies named their file still reads, as a new collection's.
void TstRecovery::copyOfAnEarlierVersionHasNoFile() {
    const std::optional<RecoveryCopy> read = readRecovery(
        "{\"kind\":\"reelkeep recovery\",\"version\":1,"
        "\"saved\":\"2026-12-13T06:30:00Z\",\"movies\":["
        "[\"Alien\",1979,1,\"R2\",\"4\",\"\",\"Sci-Fi\"]]}");
    QVERIFY(read);
    QCOMPARE(read->file, QString());
    QCOMPARE(read->movies.size(), std::size_t(1));
    QCOMPARE(read->movies[0].name, QStringLiteral("Alien"));
}

// Texts of 4 MiB with every character JSON escapes are kept, read back and restored
// whole, in a time in proportion to them.
void TstRecovery::longTextsAreKeptWhole() {
    const QString text =
        QStringLiteral("\"quoted\" \\ back\tslash\r\nline \u00e9t\u00e9 \U0001F3AC\u0001 ")
            .repeated(130'000);
    RecoveryCopy copy = sampleCopy();
    copy.movies[0].name = text;
    copy.movies[1].comment = text;
    copy.movies[2].genre = text;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.json"));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(saveRecoveryFile(path, recoveryImage(copy)));
    const std::optional<RecoveryCopy> read = readRecoveryFile(path);
    QVERIFY(read);
    MovieTable table;
    restoreRecovery(table, *read);
    const qint64 ms = timer.elapsed();
    QVERIFY(recoveryMovies(table) == copy.movies);
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

// A full collection with long texts in every movie, every character two bytes or more,
// makes a copy far below the bound above which start-up sets a copy aside unread.
void TstRecovery::realCopiesStayFarBelowTheBound() {
    const QString accented = QStringLiteral("é");
    RecoveryCopy copy = sampleCopy();
    copy.movies.assign(
        MovieTable::kCapacity,
        Movie{accented.repeated(250), 1984, 3, accented.repeated(20), accented.repeated(20),
              accented.repeated(1000), accented.repeated(60)});
    const qsizetype size = recoveryImage(copy).size();
    qInfo("10000 movies of 1350 characters: a copy of %lld bytes", static_cast<long long>(size));
    QVERIFY(size * 2 < kRecoveryMostBytes);
}

void TstRecovery::whatStartUpFinds_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("staysThere");
    QTest::newRow("nothing") << "" << int(FoundRecovery::Kind::None) << false;
    QTest::newRow("a copy") << "copy" << int(FoundRecovery::Kind::Copy) << true;
    QTest::newRow("a damaged copy") << "damaged" << int(FoundRecovery::Kind::Damaged) << true;
    QTest::newRow("one byte past the bound")
        << "large" << int(FoundRecovery::Kind::TooLarge) << false;
    QTest::newRow("a folder") << "folder" << int(FoundRecovery::Kind::NotAFile) << true;
    QTest::newRow("a pipe") << "pipe" << int(FoundRecovery::Kind::NotAFile) << true;
}

// The finding leaves the copy for the keeper to keep or delete, moves one too large aside
// unread, and leaves a folder or a pipe as it is (a pipe never opened: that would wait).
void TstRecovery::whatStartUpFinds() {
    QFETCH(QString, made);
    QFETCH(int, kind);
    QFETCH(bool, staysThere);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.json"));
    const QByteArray native = QFile::encodeName(path);
    QFile file(path);
    if (made == u"copy" || made == u"damaged" || made == u"large") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray image = recoveryImage(sampleCopy());
        file.write(made == u"damaged" ? image.left(20) : image);
        // Sparse: the bound is passed without writing 64 MB.
        QVERIFY(made != u"large" || file.resize(kRecoveryMostBytes + 1));
        file.close();
    } else if (made == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("recovery.json")));
    } else if (made == u"pipe") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    }
    const FoundRecovery found = findRecovery(path);
    QCOMPARE(int(found.kind), kind);
    QCOMPARE(QFileInfo::exists(path), staysThere);
    QCOMPARE(found.copy.has_value(), made == u"copy");
    if (made == u"copy") {
        QCOMPARE(found.copy->file, sampleCopy().file);
    }
    if (made == u"large") {
        QCOMPARE(found.setAside->bytes, kRecoveryMostBytes + 1);
        QCOMPARE(found.setAside->movedTo, path + QStringLiteral(".too-large"));
        QCOMPARE(QFileInfo(found.setAside->movedTo).size(), kRecoveryMostBytes + 1);
    }
    QCOMPARE(found.what, made == u"folder" ? QStringLiteral("a folder")
                         : made == u"pipe" ? QStringLiteral("a pipe")
                                           : QString());
}

// flock holds per open file, so two locks in one process conflict as two programs would;
// the lock ends with its holder. A folder that is a file gives no lock at all.
void TstRecovery::lockIsOneHoldersAtATime() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state/recovery.json"));
    {
        RecoveryLock first(path);
        QCOMPARE(first.state(), RecoveryLock::State::Held);
        RecoveryLock second(path);
        QCOMPARE(second.state(), RecoveryLock::State::HeldElsewhere);
    }
    RecoveryLock again(path);
    QCOMPARE(again.state(), RecoveryLock::State::Held);
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    RecoveryLock none(dir.filePath(QStringLiteral("file/recovery.json")));
    QCOMPARE(none.state(), RecoveryLock::State::Unavailable);
    QVERIFY(!none.failure().isEmpty());
}

QTEST_GUILESS_MAIN(TstRecovery)
#include "tst_recovery.moc"
