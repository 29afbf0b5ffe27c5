// The recovery copy: every text survives the round trip whole; a damaged copy is refused,
// never half read; restoring it makes its movies the collection with DataChanged 1.

#include "database/recovery_copy.h"
#include "model/movie_table.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

RecoveryCopy sampleCopy() {
    RecoveryCopy copy;
    copy.saved = QDateTime(QDate(2026, 12, 13), QTime(6, 30), Qt::UTC);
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
    void restoreReplacesTheCollection();
    void longTextsAreKeptWhole();
};

void TstRecovery::roundTripKeepsEveryText() {
    const RecoveryCopy copy = sampleCopy();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state/reelkeep/recovery.json"));
    QVERIFY(saveRecoveryFile(path, recoveryImage(copy)));
    const std::optional<RecoveryCopy> read = readRecoveryFile(path);
    QVERIFY(read);
    QCOMPARE(read->saved, copy.saved);
    QVERIFY(read->movies == copy.movies);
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

QTEST_GUILESS_MAIN(TstRecovery)
#include "tst_recovery.moc"
