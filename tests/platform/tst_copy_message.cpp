// The message a later copy of the program sends the running one: read as it arrives, taken
// only whole, and refused at the first byte that cannot belong to one, within fixed bounds.

#include "platform/copy_message.h"

#include <QtTest>

using CopyMessage::Status;

namespace {

// Every well-formed message starts with kHead, the magic followed by a newline. The "truncated"
// rows below are built from prefixes of it.
const QByteArray kHead = CopyMessage::kMagic.toByteArray() + '\n';

// Builds a whole message: the head, then each path as its own line, then one more '\n'. That empty
// line marks the end. For example, message({"/a.kvr"}) is head + "/a.kvr\n\n", and message({}) is
// the head plus a single blank line, which carries no paths at all.
QByteArray message(const QList<QByteArray>& lines) {
    QByteArray bytes = kHead;
    for (const QByteArray& line : lines) {
        bytes.append(line).append('\n');
    }
    return bytes.append('\n');
}

// Gives count distinct absolute ASCII paths, "/movies/0.kvr", "/movies/1.kvr" and so on. It is
// used to reach kMaxPaths exactly and to go one past it.
QList<QByteArray> manyPaths(int count) {
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i) {
        lines.append("/movies/" + QByteArray::number(i) + ".kvr");
    }
    return lines;
}

}  // namespace

// Each private slot is one test, and each *_data slot supplies the rows for the slot of the same
// name without the suffix.
class TstCopyMessage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void everyCutOfAGoodMessageWaitsForTheRest();
    void formatRoundTrip_data();
    void formatRoundTrip();
    void formatRefusesWhatCannotBeCarried_data();
    void formatRefusesWhatCannotBeCarried();
};

void TstCopyMessage::parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QStringList>("paths");
    // longest is '/' followed by kMaxPathBytes - 1 letters, so it is exactly kMaxPathBytes bytes.
    // Adding one more 'a' gives the overlong rows.
    const QByteArray longest = '/' + QByteArray(CopyMessage::kMaxPathBytes - 1, 'a');

    QTest::newRow("one file") << message({"/home/u/movies.kvr"}) << Status::Complete
                              << QStringList{QStringLiteral("/home/u/movies.kvr")};
    QTest::newRow("no file: come to the front") << message({}) << Status::Complete << QStringList{};
    QTest::newRow("UTF-8 names and blanks")
        << message({"/home/u/Elokuvat ja sarjat/äö €.kvr", "/tmp/list.csv"}) << Status::Complete
        << QStringList{QStringLiteral("/home/u/Elokuvat ja sarjat/äö €.kvr"),
                       QStringLiteral("/tmp/list.csv")};
    // The expected list is made by joining and splitting the same ASCII paths, since Latin-1
    // decoding leaves ASCII unchanged.
    QTest::newRow("as many paths as allowed")
        << message(manyPaths(CopyMessage::kMaxPaths)) << Status::Complete
        << QString::fromLatin1(manyPaths(CopyMessage::kMaxPaths).join('\n')).split(u'\n');
    QTest::newRow("the longest path")
        << message({longest}) << Status::Complete << QStringList{QString::fromLatin1(longest)};

    // A prefix that could still grow into a message is Incomplete, and it yields no paths until
    // the end line arrives.
    QTest::newRow("nothing yet") << QByteArray() << Status::Incomplete << QStringList{};
    QTest::newRow("truncated in the magic")
        << kHead.first(5) << Status::Incomplete << QStringList{};
    QTest::newRow("truncated in a path")
        << kHead + "/home/u/mov" << Status::Incomplete << QStringList{};
    QTest::newRow("truncated before the end") << kHead + "/a.kvr\n"
                                              << Status::Incomplete << QStringList{};

    QTest::newRow("no magic") << QByteArray("/home/u/movies.kvr\n\n") << Status::Refused
                              << QStringList{};
    // The first line is checked as a whole against the magic. A similar head with another version
    // is refused, not taken.
    QTest::newRow("another version")
        << QByteArray("Reelkeep files 2\n/a.kvr\n\n") << Status::Refused << QStringList{};
    QTest::newRow("garbage at once")
        << QByteArray("GET / HTTP/1.1") << Status::Refused << QStringList{};
    QTest::newRow("too many paths")
        << message(manyPaths(CopyMessage::kMaxPaths + 1)) << Status::Refused << QStringList{};
    QTest::newRow("overlong line") << message({longest + 'a'}) << Status::Refused << QStringList{};
    // This is refused before any line break arrives, so the length bound is enforced while a line
    // is still open.
    QTest::newRow("overlong line still arriving")
        << kHead + longest + 'a' << Status::Refused << QStringList{};
    QTest::newRow("relative path") << message({"movies.kvr"}) << Status::Refused << QStringList{};
    QTest::newRow("not UTF-8") << message({"/home/u/\xff\xfe.kvr"}) << Status::Refused
                               << QStringList{};
    QTest::newRow("a NUL in a path")
        << message({QByteArray("/a\0b", 4)}) << Status::Refused << QStringList{};
    // The blank end line must be the last byte. Anything after it refuses the whole message.
    QTest::newRow("bytes after the end") << message({"/a.kvr"}) + "/b.kvr\n"
                                         << Status::Refused << QStringList{};
    // Head plus kMaxBytes newlines is more than kMaxBytes in total. Its first '\n' already ends
    // the message, so the remainder is also trailing bytes; either way the result must be Refused.
    QTest::newRow("more than any message")
        << kHead + QByteArray(CopyMessage::kMaxBytes, '\n') << Status::Refused << QStringList{};
}

// Both status and paths are compared, so an Incomplete or Refused parse must return an empty path
// list.
void TstCopyMessage::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    QFETCH(QStringList, paths);
    const CopyMessage::Parsed parsed = CopyMessage::parse(bytes);
    QCOMPARE(parsed.status, status);
    QCOMPARE(parsed.paths, paths);
}

// The socket hands the bytes over in any pieces: no cut of a good message is refused or
// taken before its end.
void TstCopyMessage::everyCutOfAGoodMessageWaitsForTheRest() {
    // "äö" is two bytes per letter in UTF-8, so some cuts split a character. Those must still be
    // Incomplete: a line is judged only once it is whole.
    const QByteArray whole = message({"/home/u/movies.kvr", "/home/u/äö.csv"});
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QCOMPARE(CopyMessage::parse(whole.first(cut)).status, Status::Incomplete);
    }
    // Only the whole message, ending in its blank line, is Complete.
    QCOMPARE(CopyMessage::parse(whole).status, Status::Complete);
}

void TstCopyMessage::formatRoundTrip_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("one") << QStringList{QStringLiteral("/home/u/movies.kvr")};
    QTest::newRow("names of any script")
        << QStringList{QStringLiteral("/tmp/фильмы.kvr"), QStringLiteral("/tmp/映画 list.csv")};
}

// format's output must be accepted by parse and must give back the same paths in the same order,
// including names outside Latin-1.
void TstCopyMessage::formatRoundTrip() {
    QFETCH(QStringList, paths);
    const std::optional<QByteArray> bytes = CopyMessage::format(paths);
    QVERIFY(bytes);
    const CopyMessage::Parsed parsed = CopyMessage::parse(*bytes);
    QCOMPARE(parsed.status, Status::Complete);
    QCOMPARE(parsed.paths, paths);
}

// Each row breaks a rule that parse enforces. A relative path, a '\n' that would end the line
// early, kMaxPathBytes + 1 ASCII characters, and kMaxPaths + 1 paths (the loop runs while i <=
// kMaxPaths).
void TstCopyMessage::formatRefusesWhatCannotBeCarried_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("relative") << QStringList{QStringLiteral("movies.kvr")};
    QTest::newRow("a line break in the name") << QStringList{QStringLiteral("/tmp/a\nb.kvr")};
    QTest::newRow("longer than a path")
        << QStringList{QLatin1Char('/') + QString(CopyMessage::kMaxPathBytes, QLatin1Char('a'))};
    QStringList many;
    for (int i = 0; i <= CopyMessage::kMaxPaths; ++i) {
        many.append(QStringLiteral("/tmp/%1.kvr").arg(i));
    }
    QTest::newRow("too many") << many;
}

void TstCopyMessage::formatRefusesWhatCannotBeCarried() {
    QFETCH(QStringList, paths);
    // For input it cannot carry, format returns an empty optional rather than bytes that parse
    // would then refuse.
    QVERIFY(!CopyMessage::format(paths));
}

QTEST_GUILESS_MAIN(TstCopyMessage)
#include "tst_copy_message.moc"
