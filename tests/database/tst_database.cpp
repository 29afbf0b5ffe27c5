// The database file without a window: the reader of all three versions, the writer of the
// newest one byte for byte, round trips, whole-file fixtures, hostile input, CheckFile.

#include "database/check_file.h"
#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "failing_device.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/movie_table.h"
#include "movie_tables.h"
#include "platform/cp1252.h"
#include "platform/runtime_error.h"
#include "platform/text_writer.h"
#include "test_files.h"
#include "trickle_device.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <future>
#include <utility>

namespace {

// The version-3 header line with its CR LF: the tests put it in front of record bytes, and it is
// the whole image of an empty table.
const QByteArray kH3 = "kvr.database10b2\r\n";

// Files may grow to `bytes` at most while it lives: a write past that fails as on a full
// disk, for root too.
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit of this process; the hard limit and the previous soft
    // limit are kept in old_.
    explicit FileSizeLimit(rlim_t bytes) {
        // By default a write past the limit raises SIGXFSZ, which ends the process; ignored, the
        // write fails with an error instead, which the save then reports.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the old limit back at scope end. Because a try block holds the object, the limit is
    // lifted during unwinding, before the checks after the catch run.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

// A movie given in the order of a record's fields.
Movie record(int format, const QString& name, int year, const QString& region,
             const QString& rating, const QString& comment, const QString& genre) {
    // Takes the format first, as a record line orders its fields, while Movie's members begin with
    // the name, as the braced list shows.
    return {name, static_cast<qint16>(year), static_cast<qint16>(format), region, rating, comment,
            genre};
}

// One line per movie, "format|name|year|region|rating|comment|genre", control characters
// spelt out so failures read well.
QString dump(const OpenedCollection& c) {
    QStringList lines;
    for (const Movie& m : c.movies) {
        lines.append(QStringList{QString::number(m.format), m.name, QString::number(m.year),
                                 m.region, m.rating, m.comment, m.genre}
                         .join(QLatin1Char('|')));
    }
    // The tab replacement runs on the joined text, so a tab in any field shows as "<TAB>".
    return lines.join(QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1String("<TAB>"));
}

// The error number a read throws, or 0.
int readError(const QByteArray& bytes, OpenedCollection* out = nullptr) {
    // A read that finds no valid header throws nothing and gives 0 here; `out` is only written
    // when the read succeeds, and exceptions other than RuntimeError pass through.
    try {
        OpenedCollection c = readDatabase(QByteArrayView(bytes));
        if (out != nullptr) {
            *out = std::move(c);
        }
        return 0;
    } catch (const RuntimeError& e) {
        return e.number();
    }
}

// What a read gives, as the reading rules' table states it: "error N", "invalid" or the
// dump of the movies.
QString outcome(const std::function<OpenedCollection()>& read) {
    // Tells three outcomes apart, so one table row can expect an error, an invalid header or
    // movies, whether the bytes come from a buffer or a device.
    try {
        const OpenedCollection c = read();
        return c.valid ? dump(c) : QStringLiteral("invalid");
    } catch (const RuntimeError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

// Runs `work` on a thread and gives up on the whole program when it takes more than
// `seconds`: a reader that waits on a pipe would otherwise hang the test run.
template <typename Work>
auto withinSeconds(int seconds, Work work) {
    // std::launch::async runs `work` on its own thread now. qFatal ends the whole program on a
    // timeout, because the future's destructor would otherwise wait for the stuck thread.
    auto result = std::async(std::launch::async, std::move(work));
    if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        qFatal("still reading after %d s", seconds);
    }
    // get() hands back the result or rethrows what `work` threw.
    return result.get();
}

// ru_maxrss is the process's peak resident size so far, in kilobytes on Linux. It never falls, so
// a difference between two calls shows only growth past the earlier peak.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// --- The exchanges the file format makes, worked out by hand, for the round trip.

// A text item as the file holds it: "," as "_", CR and LF as blanks, a code point that
// Windows-1252 lacks as "?".
QString asWritten(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        // A surrogate pair becomes one code point, so a character beyond U+FFFF yields one "?",
        // not two. A lone surrogate is looked up on its own.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        // The order of the tests matters: the comma and the line ends are exchanged before the
        // code-page lookup.
        if (cp == U',') {
            out += u'_';
        } else if (cp == U'\r' || cp == U'\n') {
            out += u' ';
        } else if (cp1252ByteFor(cp) < 0) {
            out += u'?';
        } else {
            // Any code point that has a Windows-1252 byte lies below U+FFFF, so one UTF-16 unit
            // holds it.
            out += QChar(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The reader drops the blanks around a field.
QString trimmedBlanks(const QString& s) {
    // Only the blank counts, so tabs and line ends stay; e.g. "  a b  " gives "a b" and "\ta"
    // stays as it is.
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s[a] == u' ') {
        ++a;
    }
    while (b > a && s[b - 1] == u' ') {
        --b;
    }
    return s.mid(a, b - a);
}

// True for the empty string too, since all_of over no characters holds.
bool blanksOnly(const QString& s) {
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
}

// Models what a record gives back after one write and one read, with format and year unchanged. In
// the name, "," is written as "_" and every "_" is read back as ",", so "A_B, C" returns as "A,B,
// C". Region and rating keep the "_", so "R2,R4" returns as "R2_R4".
Movie expectedAfterRoundTrip(const Movie& m) {
    Movie e = m;
    e.name = trimmedBlanks(asWritten(m.name)).replace(u'_', u',');
    e.region = trimmedBlanks(asWritten(m.region));
    e.rating = trimmedBlanks(asWritten(m.rating));
    // An empty comment, or one made of a single blank, CR or LF, reads back empty.
    if (m.comment.size() <= 1 && blanksOnly(m.comment)) {
        e.comment = QString();
    } else {
        e.comment = trimmedBlanks(asWritten(m.comment));
        // The "-" test runs after trimming, so "  -  " reads back empty as well; any other comment
        // gets its underscores back as commas.
        e.comment = e.comment == u"-" ? QString() : e.comment.replace(u'_', u',');
    }
    // An empty or blanks-only genre reads back as "_".
    if (blanksOnly(m.genre)) {
        e.genre = QStringLiteral("_");
    } else {
        e.genre = trimmedBlanks(asWritten(m.genre));
        // A genre of "-" also reads back as "_", as the "dash placeholders" reading row expects.
        if (e.genre == u"-") {
            e.genre = QStringLiteral("_");
        }
    }
    return e;
}

// The pieces include the field separator, the escape "_", "-", quotes, tab, every line end,
// characters with and without Windows-1252 bytes, a lone high surrogate, NUL and header-like text.
QString randomText(QRandomGenerator& rng) {
    static const QStringList pieces = {
        QStringLiteral(" "),      QStringLiteral(","),          QStringLiteral("_"),
        QStringLiteral("-"),      QStringLiteral("\""),         QStringLiteral("\t"),
        QStringLiteral("\r"),     QStringLiteral("\n"),         QStringLiteral("\r\n"),
        QStringLiteral("a"),      QStringLiteral("Zz"),         QStringLiteral("0"),
        QStringLiteral("?"),      QStringLiteral("\u00e9"),     QStringLiteral("\u20ac"),
        QStringLiteral("\u0081"), QStringLiteral("\u009d"),     QStringLiteral("\u00ff"),
        QStringLiteral("\u263a"), QStringLiteral("\U0001F600"), QString(QChar(0xD800)),
        QString(QChar(0)),        QStringLiteral("#NULL#"),     QStringLiteral("kvr.database")};
    // Out of 20 kinds: kind 0 gives no piece, kind 1 one piece, kind 2 200 to 999 pieces, and the
    // other seventeen 1 to 15 pieces. The length counts pieces, not characters.
    const int kind = rng.bounded(20);
    int length = kind == 0   ? 0
                 : kind == 1 ? 1
                 : kind == 2 ? 200 + rng.bounded(800)
                             : rng.bounded(1, 16);
    QString s;
    while (length-- > 0) {
        s += pieces[rng.bounded(static_cast<int>(pieces.size()))];
    }
    return s;
}

int random16(QRandomGenerator& rng) {
    // Values at the ends of the 16-bit range and around small numbers, drawn in one case out of
    // three.
    static const int edges[] = {-32768, -32767, -1, 0, 1, 8, 9, 10, 1000, 1899, 1900, 32767};
    // bounded(-32768, 32768) excludes its upper end, so the other draws cover the whole qint16
    // range from -32768 to 32767.
    return rng.bounded(3) == 0 ? edges[rng.bounded(static_cast<int>(std::size(edges)))]
                               : rng.bounded(-32768, 32768);
}

// Each QVERIFY2 returns only from this function on failure, so the caller must test
// QTest::currentTestFailed itself.
void compareMovies(const Movie& got, const Movie& want, int i) {
    const QByteArray where = QByteArray::number(i);
    QVERIFY2(got.format == want.format, where);
    // For text fields the message shows the read and the expected text side by side, as UTF-8.
    const auto both = [&where](const QString& read, const QString& written) -> QByteArray {
        return where + ": " + read.toUtf8() + " / " + written.toUtf8();
    };
    QVERIFY2(got.name == want.name, both(got.name, want.name));
    QVERIFY2(got.year == want.year, where);
    QVERIFY2(got.region == want.region, where);
    QVERIFY2(got.rating == want.rating, where);
    QVERIFY2(got.comment == want.comment, both(got.comment, want.comment));
    QVERIFY2(got.genre == want.genre, both(got.genre, want.genre));
}

// The table of tests/data/db_saved_edge_values.kvr.
void putEdgeValues(MovieTable& t) {
    // Format 1 with a comma in the name and no comment; the worked-example test uses this same
    // record.
    tables::append(t, record(1, QStringLiteral("Dogs, Cats"), 1979, QStringLiteral("R2"),
                             QStringLiteral("4"), QString(), QStringLiteral("Sci-Fi")));
    // Commas in name, region and rating, a lone-blank comment and an empty genre; they read back
    // as "A,B, C", "R2_R4", "4_5", an empty comment and "_".
    tables::append(t, record(8, QStringLiteral("A_B, C"), -5, QStringLiteral("R2,R4"),
                             QStringLiteral("4,5"), QStringLiteral(" "), QString()));
    // The 16-bit extremes, an empty region and rating, a CR LF inside the comment, which reads
    // back as two blanks, and a blanks-only genre, which reads back as "_".
    tables::append(t, record(-32768, QStringLiteral("Fourteen chars"), 32767, QString(), QString(),
                             QStringLiteral("line\r\nbreak"), QStringLiteral("   ")));
    // A "-" comment reads back empty, and the CR in the genre reads back as a blank, giving "Drama
    // X".
    tables::append(
        t, record(0, QStringLiteral("A very long title that runs on"), 0, QStringLiteral("?"),
                  QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Drama\rX")));
    tables::append(t, record(7, QStringLiteral("\tTab \"quoted\""), 1000, QStringLiteral("\u00dc"),
                             QStringLiteral("5"), QStringLiteral("\"quoted\""),
                             QStringLiteral("Com\u00e9die")));
    // The letters, the euro sign and the per-mille sign have bytes, but the smiley, the emoji and
    // the lone surrogate each read back as one "?". The genre holds the five characters kept for
    // the undefined bytes and reads back unchanged.
    tables::append(t, record(2, QStringLiteral("Am\u00e9lie \u20ac \u263a"), 2001,
                             QStringLiteral("R2"), QStringLiteral("3.5"),
                             QStringLiteral("na\u00efve \u2030 \U0001F600") + QChar(0xD800),
                             QStringLiteral("\u0081\u008d\u008f\u0090\u009d")));
}

}  // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- Writing

    void workedExampleLine() {
        MovieTable t;
        tables::append(t, record(1, QStringLiteral("Dogs, Cats"), 1979, QStringLiteral("R2"),
                                 QStringLiteral("4"), QString(), QStringLiteral("Sci-Fi")));
        const DatabaseImage image = databaseImage(t);
        QCOMPARE(image.bytes, fixture("db_worked_example.kvr"));
        QVERIFY(!image.lossy);
        const QList<QByteArray> lines = image.bytes.split('\n');
        QCOMPARE(lines.at(1).size(), 174 + 1);  // and its CR
        // The writer leaves the table as it was.
        QCOMPARE(t.MovieName[1], QStringLiteral("Dogs, Cats"));
        QCOMPARE(t.MovieComment[1], QString());
    }

    void workedExampleReadsBack() {
        // The fixture's "_" in the name reads back as a comma, and FormatCount[1] counts the one
        // format-1 record.
        const OpenedCollection c = readDatabase(QByteArrayView(fixture("db_worked_example.kvr")));
        QVERIFY(c.valid);
        QCOMPARE(c.version, 3);
        QCOMPARE(dump(c), QStringLiteral("1|Dogs, Cats|1979|R2|4||Sci-Fi"));
        QCOMPARE(c.FormatCount[1], qint16(1));
    }

    // Every rule of the record line at once: zones after short, exact and long items,
    // integers of both signs and extremes, escapes, placeholders, faults 3, 7 and 8, and
    // Windows-1252 with its five undefined bytes.
    void edgeValuesByteForByte() {
        MovieTable t;
        putEdgeValues(t);
        const DatabaseImage image = databaseImage(t);
        QCOMPARE(image.bytes, fixture("db_saved_edge_values.kvr"));
        // Lossy because the sixth record holds characters that Windows-1252 has no byte for.
        QVERIFY(image.lossy);
    }

    void lossyOnlyForCharactersTheCodePageLacks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lossy");
        QTest::newRow("ascii") << QStringLiteral("plain") << false;
        // These characters have Windows-1252 bytes even though most lie above U+00FF.
        QTest::newRow("latin") << QStringLiteral("\u00e9\u00ff\u20ac\u2030\u0178") << false;
        QTest::newRow("undefined bytes")
            << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << false;
        // In Windows-1252 byte 0x80 holds the euro sign, so U+0080 has no byte, unlike U+0081,
        // U+008D, U+008F, U+0090 and U+009D.
        QTest::newRow("C1 control with no byte") << QStringLiteral("\u0080") << true;
        QTest::newRow("smiley") << QStringLiteral("\u263a") << true;
        QTest::newRow("pair") << QStringLiteral("\U0001F600") << true;
        QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) << true;
    }
    void lossyOnlyForCharactersTheCodePageLacks() {
        QFETCH(QString, text);
        QFETCH(bool, lossy);
        // Tries each of the five text fields in turn, so no field is left out of the lossy check;
        // both the whole image and the streamed writer must agree on it.
        for (int field = 0; field < 5; ++field) {
            MovieTable t;
            tables::append(
                t, record(1, QStringLiteral("n"), 2000, QStringLiteral("R2"), QStringLiteral("4"),
                          QStringLiteral("c"), QStringLiteral("g")));
            QString* fields[] = {&t.MovieName[1], &t.MovieRegion[1], &t.MovieRating[1],
                                 &t.MovieComment[1], &t.MovieGenre[1]};
            *fields[field] = QStringLiteral("x") + text;
            QCOMPARE(databaseImage(t).lossy, lossy);
            QBuffer streamed;
            streamed.open(QIODevice::WriteOnly);
            QCOMPARE(writeDatabase(t, streamed), lossy);
        }
    }

    // An empty table writes the header line and no record line.
    void emptyTableIsHeaderOnly() {
        MovieTable t;
        QCOMPARE(databaseImage(t).bytes, QByteArray("kvr.database10b2\r\n"));
    }

    // The table after the exchanges, as shown by these checks: underscores in name and comment
    // become commas, and an empty or lone-blank comment becomes "-", as does an empty or
    // blanks-only genre. Region, rating and other texts stay, e.g. the two-blank comment of row 8
    // and the " -" genre.
    void savedExchangesOnTheTable() {
        MovieTable t;
        putEdgeValues(t);
        tables::append(t, record(1, QStringLiteral("x"), 1, QString(), QString(),
                                 QStringLiteral("a_b, c"), QStringLiteral("_")));
        tables::append(t, record(1, QStringLiteral("x"), 1, QString(), QString(),
                                 QStringLiteral("  "), QStringLiteral(" -")));
        // Set beforehand, so the last check shows the exchanges leave the flag as they found it.
        t.DataChanged = 1;
        applySavedExchanges(t);
        QCOMPARE(t.MovieName[1], QStringLiteral("Dogs, Cats"));
        QCOMPARE(t.MovieComment[1], QStringLiteral("-"));
        QCOMPARE(t.MovieName[2], QStringLiteral("A,B, C"));
        QCOMPARE(t.MovieRegion[2], QStringLiteral("R2,R4"));  // region and rating keep their texts
        QCOMPARE(t.MovieComment[2], QStringLiteral("-"));
        QCOMPARE(t.MovieGenre[2], QStringLiteral("-"));
        QCOMPARE(t.MovieGenre[3], QStringLiteral("-"));
        QCOMPARE(t.MovieComment[3], QStringLiteral("line\r\nbreak"));
        QCOMPARE(t.MovieComment[4], QStringLiteral("-"));
        QCOMPARE(t.MovieComment[7], QStringLiteral("a,b, c"));
        QCOMPARE(t.MovieGenre[7], QStringLiteral("_"));
        QCOMPARE(t.MovieComment[8], QStringLiteral("  "));
        QCOMPARE(t.MovieGenre[8], QStringLiteral(" -"));
        QCOMPARE(t.DataChanged, qint16(1));  // the command sets it, not the exchanges
    }

    void writeToDeviceChecksEveryWrite() {
        MovieTable t;
        putEdgeValues(t);
        const QByteArray whole = databaseImage(t).bytes;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeDatabase(t, buffer);
        QCOMPARE(buffer.data(), whole);

        // The checks show the device accepts exactly the first 100 bytes and fails the write after
        // them; the writer then throws, and no byte is skipped or repeated before the failure.
        FailingDevice failing(100);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, writeDatabase(t, failing));
        QCOMPARE(failing.written, whole.left(100));
    }

    void saveIsAtomic() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("movies.kvr"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kvr.database10b2\r\nold\r\n");
        old.close();

        // Passes raw bytes, so any content can be saved; afterwards only the target is left in the
        // folder, with no temporary file beside it.
        saveDatabaseFile(target, "new bytes");
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new bytes"));
        file.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("movies.kvr")});

        try {
            // Saving into a folder that does not exist fails with a path error.
            saveDatabaseFile(dir.filePath(QStringLiteral("no folder/movies.kvr")), "x");
            QFAIL("saved into a missing folder");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrPathNotFound);
        }
        // A write that fails half-way (the disk full) leaves the old file and no other.
        try {
            // Four bytes cannot hold 100000, so the write fails part-way; the limit is lifted when
            // the try block is left.
            const FileSizeLimit limit(4);
            saveDatabaseFile(target, QByteArray(100000, 'x'));
            QFAIL("wrote past the limit");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrDeviceIO);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("movies.kvr")});
        // Saving over a folder fails with an access error.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kvr")));
        try {
            saveDatabaseFile(dir.filePath(QStringLiteral("folder.kvr")), "x");
            QFAIL("saved over a folder");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrPathFileAccess);
            QCOMPARE(e.description(), QStringLiteral("Path/File access error"));
        }
        // None of the three failed saves touched the file written before them.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new bytes"));
    }

    // --- Reading

    void versionFixtures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("movies");
        // Versions 1 and 2 keep "_" in the name ("Alien_Resurrection"). Version 1 records have
        // five fields, so comment and genre read back empty, and format 9 is read as it stands.
        QTest::newRow("version 1") << "db_version1.kvr" << 1
                                   << "1|Alien_Resurrection|1997|R2|4||\n3|Blade "
                                      "Runner|1982|?|-||\n9|Odd One|1000|?|2.5||";
        // Version-2 records carry a comment but no genre, and their "_" stays as well.
        QTest::newRow("version 2") << "db_version2.kvr" << 2
                                   << "2|The_Abyss|1989|R1|4.5|Special_edition|\n5|Memento|2000|R2|"
                                      "5||\n8|News|1000|?|-|recorded from TV|";
        // Only version 3 turns "_" into "," in the name and comment ("a,b" in the second record);
        // it reads integers down to -12 and up to 32767.
        QTest::newRow("version 3")
            << "db_version3.kvr" << 3
            << "1|Dogs, Cats|1979|R2|4||Sci-Fi\n4|Copy|1990|R0|3|a,b|_\n6|Cheap|-12|?|1.5|x|_\n"
               "7|\u00c9t\u00e9 \u20ac|32767|\u00dc|-|na\u00efve \u2030|Com\u00e9die";
        QTest::newRow("header only") << "db_header_only.kvr" << 3 << "";
        // A header line with no line end reads as version 2 with no movies.
        QTest::newRow("header without line end") << "db_header_no_line_end.kvr" << 2 << "";
        // LF-only and CR-only files read the same as CR LF files.
        QTest::newRow("LF line ends")
            << "db_header_lf.kvr" << 3 << "1|Lf|2001|R2|4|c|Drama\n2|Lf two|2002|R1|5||_";
        QTest::newRow("CR line ends")
            << "db_header_cr.kvr" << 3 << "1|Cr|2001|R2|4|c|Drama\n2|Cr two|2002|R1|5||_";
        // The bytes written from putEdgeValues read back with the exchanges applied, the same
        // texts expectedAfterRoundTrip models.
        QTest::newRow("saved edge values")
            << "db_saved_edge_values.kvr" << 3
            << "1|Dogs, Cats|1979|R2|4||Sci-Fi\n8|A,B, C|-5|R2_R4|4_5||_\n-32768|Fourteen "
               "chars|32767|||line  break|_\n"
               "0|A very long title that runs on|0|?|-||Drama X\n7|<TAB>Tab "
               "\"quoted\"|1000|\u00dc|5|\"quoted\"|Com\u00e9die\n"
               "2|Am\u00e9lie \u20ac ?|2001|R2|3.5|na\u00efve \u2030 "
               "??|\u0081\u008d\u008f\u0090\u009d";
    }
    void versionFixtures() {
        QFETCH(QString, file);
        QFETCH(int, version);
        QFETCH(QString, movies);
        const OpenedCollection c =
            readDatabase(QByteArrayView(fixture(file.toLatin1().constData())));
        QVERIFY(c.valid);
        QCOMPARE(c.version, version);
        QCOMPARE(dump(c), movies);
    }

    // The header must match exactly: a blank before or after it or another case makes it invalid.
    void invalidHeaders_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("trailing blank") << "db_header_trailing_blank.kvr";
        QTest::newRow("upper case") << "db_header_upper_case.kvr";
        QTest::newRow("leading blank") << "db_header_leading_blank.kvr";
    }
    void invalidHeaders() {
        QFETCH(QString, file);
        // An invalid header is no error: the read returns, marked invalid and with no movies.
        QCOMPARE(readError(fixture(file.toLatin1().constData())), 0);
        const OpenedCollection c =
            readDatabase(QByteArrayView(fixture(file.toLatin1().constData())));
        QVERIFY(!c.valid);
        QVERIFY(c.movies.empty());
    }

    void formatCounts() {
        const OpenedCollection c = readDatabase(QByteArrayView(fixture("db_version1.kvr")));
        // The fixture holds formats 1, 3 and 9; only slots 1 and 3 count one each.
        const std::array<qint16, 11> want = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        QCOMPARE(c.FormatCount, want);  // code 9 is read and counted nowhere
    }

    // Each row: the bytes after the header "kvr.database10b2" CR LF (or a whole file when
    // it starts with "!"), and the movies read or "error N".
    void readingRules_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        auto row = [](const char* name, const QByteArray& body, const QString& result) {
            QTest::newRow(name) << body << result;
        };
        // "!" marks a whole file, here one with no byte at all, which fails as input past the end.
        row("empty file", "!", QStringLiteral("error 62"));
        // Blanks and line ends after the last record start no record.
        row("blank tail", "1,a,2000,R2,4,c,g\r\n  \r\n\r\n \n\r   ",
            QStringLiteral("1|a|2000|R2|4|c|g"));
        row("last record without line end", "1,a,2000,R2,4,c,g",
            QStringLiteral("1|a|2000|R2|4|c|g"));
        row("blank fields", "1,,2000, ,   ,  ,x", QStringLiteral("1||2000||||x"));
        row("blanks around fields", "   1   ,  a b  ,  2000  ,R2 ,4 ,c ,g   \r\n",
            QStringLiteral("1|a b|2000|R2|4|c|g"));
        // Line ends before a field's text are skipped like blanks.
        row("line ends in front of fields", "1,\r\na,\n\n2000\r\nR2,4,c,\r\n\r\ng\r\n",
            QStringLiteral("1|a|2000|R2|4|c|g"));
        row("long fields with runs of blanks",
            "1,          a    b         c          ,2000,R2,4,c,gggggggggggggggg g                "
            " ",
            QStringLiteral("1|a    b         c|2000|R2|4|c|gggggggggggggggg g"));
        // The CR after "2000" ends that field, so the fields after it shift and a type mismatch
        // results.
        row("a line end ends a field", "1,a,2000\r,R2,4,c,g", QStringLiteral("error 13"));
        row("mixed line ends", "1,a,1,r,4,c,g\r2,b,2,r,4,c,g\n3,c,3,r,4,c,g\r\n",
            QStringLiteral("1|a|1|r|4|c|g\n2|b|2|r|4|c|g\n3|c|3|r|4|c|g"));
        // Quotes are not special in any field; they stay part of the text, and a lone quote does
        // not join the comma behind it.
        row("quote is text", "1,\"quoted\",2000,\"R2\",4,\"c\",\"g\"",
            QStringLiteral("1|\"quoted\"|2000|\"R2\"|4|\"c\"|\"g\""));
        row("lone quote is text", "1,\"a,2000,R2,4,c,g", QStringLiteral("1|\"a|2000|R2|4|c|g"));
        row("tab is text", "1,\ta\t,2000,R2,4,c,g", QStringLiteral("1|<TAB>a<TAB>|2000|R2|4|c|g"));
        // Blanks around an integer are dropped, but a tab is not a blank there.
        row("tab is no blank in an integer", "\t1,a,2000,R2,4,c,g", QStringLiteral("error 13"));
        // Only the name and comment turn "_" into ","; region, rating and genre keep it.
        row("underscores of version 3", "1,a_b,2000,R_2,4_5,c_d,g_h",
            QStringLiteral("1|a,b|2000|R_2|4_5|c,d|g_h"));
        // "-" is kept as the name, region and rating, while the comment reads back empty and the
        // genre as "_".
        row("dash placeholders", "1,-,2000,-,-,-,-", QStringLiteral("1|-|2000|-|-||_"));
        row("dash with blanks", "1,a,2000,R2,4,  -  ,  -  ", QStringLiteral("1|a|2000|R2|4||_"));
        // Leading zeros are accepted, and "-0" reads as 0.
        row("leading zeros", "007,a,-0,R2,4,c,g", QStringLiteral("7|a|0|R2|4|c|g"));
        row("16-bit extremes", "-32768,a,32767,R2,4,c,g",
            QStringLiteral("-32768|a|32767|R2|4|c|g"));
        // 32768 and -32769 lie one past each end of the 16-bit range and fail as an overflow, as
        // does a far longer number.
        row("overflow", "32768,a,2000,R2,4,c,g", QStringLiteral("error 6"));
        row("negative overflow", "1,a,-32769,R2,4,c,g", QStringLiteral("error 6"));
        row("long number", "1,a,99999999999999999999999999999999,R2,4,c,g",
            QStringLiteral("error 6"));
        // An integer must be digits with an optional leading minus: empty text, a lone minus, a
        // plus sign, an inner blank, a decimal point or trailing letters fail as a type mismatch.
        row("empty integer", ",a,2000,R2,4,c,g", QStringLiteral("error 13"));
        row("minus alone", "-,a,2000,R2,4,c,g", QStringLiteral("error 13"));
        row("plus sign", "+1,a,2000,R2,4,c,g", QStringLiteral("error 13"));
        row("inner blank", "1 2,a,2000,R2,4,c,g", QStringLiteral("error 13"));
        row("decimal", "1.5,a,2000,R2,4,c,g", QStringLiteral("error 13"));
        row("digits then letters", "1,a,99999x,R2,4,c,g", QStringLiteral("error 13"));
        // A file that ends before a record's seventh field, even after its last comma and some
        // blanks, fails as input past the end.
        row("ends inside a record", "1,a,2000", QStringLiteral("error 62"));
        row("ends after a comma", "1,a,2000,R2,4,c,", QStringLiteral("error 62"));
        row("ends after a comma and blanks", "1,a,2000,R2,4,c,  \r\n ", QStringLiteral("error 62"));
        row("second record cut short", "1,a,2000,R2,4,c,g\r\n2,b", QStringLiteral("error 62"));
        row("extra field shifts into the next record", "1,a,2000,R2,4,c,g,x\r\n",
            QStringLiteral("error 13"));
        // Reading stops at the first failing record; the one after it is not read.
        row("record after a failure is not read", "x,a,2000,R2,4,c,g\r\n1,b,2000,R2,4,c,g",
            QStringLiteral("error 13"));
        // The length is given because the literal holds a NUL byte, which the name keeps.
        row("nul bytes", QByteArray("1,a\0b,2000,R2,4,c,g", 19),
            QStringLiteral("1|a") + QChar(0) + QStringLiteral("b|2000|R2|4|c|g"));
        row("version 1", "!kvr.database\r\n1,a_b,2000,R2,4\r\n2,c,2001,R1,5",
            QStringLiteral("1|a_b|2000|R2|4||\n2|c|2001|R1|5||"));
        // Under the version-1 header only five fields make a record, so "c" starts the next one as
        // its format and fails as a type mismatch.
        row("version 1 reads a longer record as two", "!kvr.database\r\n1,a,2000,R2,4,c,g\r\n",
            QStringLiteral("error 13"));
        row("version 2", "!kvr.database10b\r\n1,a_b,2000,R2,4,-\r\n2,c,2001,R1,5,c_d",
            QStringLiteral("1|a_b|2000|R2|4||\n2|c|2001|R1|5|c_d|"));
        // A version-2 record needs six fields, so a five-field line followed by the end fails as
        // input past the end.
        row("version 2 cut short", "!kvr.database10b\r\n1,a,2000,R2,4\r\n",
            QStringLiteral("error 62"));
        // A header of blanks and a header line with a record on it are both invalid rather than
        // errors.
        row("header of blanks", "!   \r\n", QStringLiteral("invalid"));
        row("header with a record and no line end", "!kvr.database10b2 1,a,2000,R2,4,c,g",
            QStringLiteral("invalid"));
    }
    void readingRules() {
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        // "!" rows are whole files; every other row gets the version-3 header in front.
        const QByteArray bytes = body.startsWith('!') ? body.mid(1) : kH3 + body;
        QCOMPARE(outcome([&] { return readDatabase(QByteArrayView(bytes)); }), result);
        // From a file the input comes in pieces: wherever they are cut, the same result.
        for (const qint64 step : {1, 2, 3, 7}) {
            TrickleDevice device(bytes, step);
            QCOMPARE(outcome([&] { return readDatabase(device); }), result);
        }
    }

    void errorDescriptions() {
        const std::pair<QByteArray, QString> cases[] = {
            {"", QStringLiteral("Input past end of file")},
            {kH3 + "1,a", QStringLiteral("Input past end of file")},
            {kH3 + "x,a,1,r,4,c,g", QStringLiteral("Type mismatch")},
            {kH3 + "1,a,40000,r,4,c,g", QStringLiteral("Overflow")},
        };
        for (const auto& [bytes, description] : cases) {
            try {
                readDatabase(QByteArrayView(bytes));
                QFAIL("read");
            } catch (const RuntimeError& e) {
                QCOMPARE(e.description(), description);
            }
        }
    }

    void capacity() {
        QByteArray bytes = kH3;
        for (int i = 0; i < MovieTable::kCapacity; ++i) {
            bytes += "1,m,2000,R2,4,c,g\r\n";
        }
        // Trailing empty and blank lines after the last allowed record are no extra record.
        const QByteArray full = bytes + "\r\n   \r\n";
        OpenedCollection c;
        QCOMPARE(readError(full, &c), 0);
        QCOMPARE(c.movies.size(), std::size_t(10000));
        QCOMPARE(c.FormatCount[1], qint16(10000));
        try {
            // `bytes` has no trailing blank lines, so the added record directly follows the last
            // one the table can hold.
            readDatabase(QByteArray(bytes + "1,m,2000,R2,4,c,g\r\n"));
            QFAIL("read a 10001st record");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrSubscriptOutOfRange);
            QCOMPARE(e.description(), QStringLiteral("Subscript out of range"));
        }
    }

    void lineOfMegabytes() {
        const QByteArray name(8 * 1024 * 1024, 'n');
        OpenedCollection c;
        // An 8 MiB name is read whole, and the record after it, without a line end, is still read.
        QCOMPARE(readError(kH3 + "1," + name + ",2000,R2,4,c,g\r\n2,b,1,r,4,c,g", &c), 0);
        QCOMPARE(c.movies.size(), std::size_t(2));
        QCOMPARE(c.movies[0].name.size(), name.size());
        // A header line of megabytes is simply not a header.
        QVERIFY(!readDatabase(QByteArray(QByteArray(4 * 1024 * 1024, 'k') + "\r\n")).valid);
        // Megabytes of blanks and line ends after the header: no record.
        QCOMPARE(
            readError(kH3 + QByteArray(4 * 1024 * 1024, ' ') + QByteArray(1024 * 1024, '\n'), &c),
            0);
        QVERIFY(c.movies.empty());
    }

    // A text of 4 MiB in any field is written and read back whole, in a time and memory
    // in proportion to it.
    void longTextsRoundTrip_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("name") << 0;
        QTest::newRow("region") << 1;
        QTest::newRow("comment") << 3;
        QTest::newRow("genre") << 4;
    }
    void longTextsRoundTrip() {
        QFETCH(int, field);
        // The phrase is 20 characters, so 210000 repeats make 4.2 million characters; it holds no
        // comma, underscore, end blank or character without a byte, so it must come back
        // identical.
        const QString text = QStringLiteral("a long long text \u00e9t\u00e9").repeated(210'000);
        Movie movie = record(1, QStringLiteral("n"), 2000, QStringLiteral("R2"),
                             QStringLiteral("4"), QStringLiteral("c"), QStringLiteral("g"));
        QString* const texts[] = {&movie.name, &movie.region, &movie.rating, &movie.comment,
                                  &movie.genre};
        *texts[field] = text;
        MovieTable t;
        t.setMovie(1, movie);
        t.MovieCount = 1;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.kvr"));
        // Taken before the save so that only growth caused by this save and read is measured.
        const long peakBefore = peakKilobytes();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(saveDatabaseFile(path, t));
        OpenedCollection opened = readDatabaseFile(path);
        const qint64 ms = timer.elapsed();
        QCOMPARE(opened.movies.size(), std::size_t(1));
        QVERIFY(opened.movies[0] == movie);
        // The save and the read together must take less than 3 seconds.
        QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        // The text, its file and what is read back: a few times 12 MiB at most.
        QCOMPARE_LT(peakKilobytes() - peakBefore, 100 * 1024);
    }

    // Any byte but the field and line ends survives Open and Save As unchanged.
    void everyByteRoundTrips() {
        // Every byte but comma, CR and LF, framed by "x" so the reader's blank trimming never
        // reaches the blank or the other bytes; the text is long, so no placeholder rule applies
        // to it.
        QByteArray text = "x";
        for (int b = 0; b < 256; ++b) {
            if (b != ',' && b != '\r' && b != '\n') {
                text += static_cast<char>(b);
            }
        }
        text += 'x';
        // Builds the record line with the writer's own header and zones, so re-saving what is read
        // must give these exact bytes.
        TextWriter w;
        w.bytes(kHeaderVersion3);
        w.endLine();
        // The integers carry blanks on both sides, which the reader drops and the writer's zones
        // put back.
        const QByteArray items[] = {" 1 ", ",",  text, ",",  " 2000 ", ",", text,
                                    ",",   text, ",",  text, ",",      text};
        for (std::size_t i = 0; i < std::size(items); ++i) {
            if (i > 0) {
                w.nextZone();
            }
            w.bytes(items[i]);
        }
        w.endLine();
        const QByteArray file = w.data();
        OpenedCollection c = readDatabase(QByteArrayView(file));
        QCOMPARE(c.movies.size(), std::size_t(1));
        MovieTable t;
        // The read movies go into a table, from which databaseImage writes them again.
        replaceTable(t, std::move(c));
        const DatabaseImage again = databaseImage(t);
        QCOMPARE(again.bytes, file);
        QVERIFY(!again.lossy);
    }

    void readFromDevice() {
        QByteArray bytes = fixture("db_version3.kvr");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // The version-3 fixture holds four records, as in versionFixtures.
        QCOMPARE(readDatabase(buffer).movies.size(), std::size_t(4));
    }

    void readFileFailures() {
        QTemporaryDir dir;
        // A missing file, a missing folder and a folder given as the file each fail with their own
        // number.
        const std::pair<QString, int> cases[] = {
            {dir.filePath(QStringLiteral("missing.kvr")), kErrFileNotFound},
            {dir.filePath(QStringLiteral("no folder/missing.kvr")), kErrPathNotFound},
            {dir.path(), kErrPathFileAccess},
        };
        for (const auto& [path, number] : cases) {
            try {
                readDatabaseFile(path);
                QFAIL(qPrintable(path));
            } catch (const RuntimeError& e) {
                QCOMPARE(e.number(), number);
            }
        }
    }

    // Open never waits on what is not a regular file and never reads one without end; a
    // file of any size that is no collection fails after its first bytes.
    void openIsBounded_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("result");
        auto row = [](const char* name, const char* kind, const char* result) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(result);
        };
        // A folder, a pipe with no writer and the two devices all fail with the same number that
        // readFileFailures expects for a folder.
        row("folder", "folder", "error 75");
        row("named pipe without a writer", "fifo", "error 75");
        row("/dev/zero", "/dev/zero", "error 75");
        row("/dev/null", "/dev/null", "error 75");
        // A 2 GB file of zero bytes has no header and reads as invalid; after a header, the first
        // zero bytes fail as a type mismatch.
        row("sparse 2 GB file", "sparse", "invalid");
        row("header, then 2 GB of zero bytes", "header+sparse", "error 13");
    }
    void openIsBounded() {
        QFETCH(QString, kind);
        QFETCH(QString, result);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("movies.kvr"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("movies.kvr")));
        } else if (kind == QLatin1String("fifo")) {
            // No writer ever opens the pipe; opening it for reading would wait for one, which the
            // 10 second guard below turns into a fatal failure.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind.startsWith(QLatin1Char('/'))) {
            // Device rows use the device path itself instead of the temporary file.
            path = kind;
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind.startsWith(QLatin1String("header"))) {
                file.write(kH3);
            }
            // resize extends the file without writing data, so the 2 GB are zero bytes that need
            // no disk space.
            QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024));
        }
        const long peakBefore = peakKilobytes();
        QElapsedTimer timer;
        timer.start();
        const QString got =
            withinSeconds(10, [&] { return outcome([&] { return readDatabaseFile(path); }); });
        QCOMPARE(got, result);
        // Each case must finish in less than a second and raise the peak memory by less than 10
        // MiB.
        QCOMPARE_LT(timer.elapsed(), 1000);
        QCOMPARE_LT(peakKilobytes() - peakBefore, 10 * 1024);
    }

    // A file of more records than the table holds fails with 9 once it reaches the
    // 10001st, having read little more than those records: an endless input proves it.
    void endlessRecordsStopAtTheCapacity() {
        const QByteArray record = "1,m,2000,R2,4,c,g\r\n";
        bool first = true;
        // An input without end: each call serves 1000 more records, and std::exchange makes only
        // the first batch start with the header.
        TrickleDevice device(QByteArray(), 64 * 1024, [&] {
            const QByteArray batch = record.repeated(1000);
            return std::exchange(first, false) ? kH3 + batch : batch;
        });
        const QString got =
            withinSeconds(10, [&] { return outcome([&] { return readDatabase(device); }); });
        QCOMPARE(got, QStringLiteral("error 9"));
        // Allows the header, 10001 records and 512 KiB of read-ahead beyond them.
        QCOMPARE_LE(device.served(), kH3.size() + 10001 * record.size() + 512 * 1024);
    }

    // --- Round trips

    void roundTripGeneratedCollections_data() {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds keep every run's collections the same.
        for (quint32 seed : {1u, 2u, 3u, 42u, 2024u}) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }
    void roundTripGeneratedCollections() {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        MovieTable t;
        std::vector<Movie> movies;
        // bounded(400) gives 0 to 399, so 1 to 400 movies.
        const int count = 1 + rng.bounded(400);
        for (int i = 0; i < count; ++i) {
            // Drawn in the order of a record's fields.
            const int format = random16(rng);
            const QString name = randomText(rng);
            const int year = random16(rng);
            const QString region = randomText(rng);
            const QString rating = randomText(rng);
            const QString comment = randomText(rng);
            // The genre's text is drawn last, inside the call, keeping the field order.
            const Movie m = record(format, name, year, region, rating, comment, randomText(rng));
            tables::append(t, m);
            movies.push_back(m);
        }
        const DatabaseImage image = databaseImage(t);
        QBuffer streamed;
        streamed.open(QIODevice::WriteOnly);
        // Streaming and the whole image must agree on both the bytes and the lossy flag.
        QCOMPARE(writeDatabase(t, streamed), image.lossy);
        QCOMPARE(streamed.data(), image.bytes);
        OpenedCollection c;
        const int error = readError(image.bytes, &c);
        QCOMPARE(error, 0);
        QVERIFY(c.valid);
        QCOMPARE(c.movies.size(), movies.size());
        for (int i = 0; i < count; ++i) {
            compareMovies(c.movies[static_cast<std::size_t>(i)],
                          expectedAfterRoundTrip(movies[static_cast<std::size_t>(i)]), i + 1);
            // Stops at the first mismatch, since compareMovies returns from itself only.
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // The exchanges are made once: what was read back writes and reads back unchanged.
        MovieTable again;
        // Writing what was read and reading that again must change nothing: the exchanges are
        // applied once, on the first save.
        replaceTable(again, std::move(c));
        const QByteArray second = databaseImage(again).bytes;
        MovieTable third;
        replaceTable(third, readDatabase(QByteArrayView(second)));
        QCOMPARE(databaseImage(third).bytes, second);
    }

    void roundTripFullTable() {
        MovieTable t;
        for (int i = 0; i < MovieTable::kCapacity; ++i) {
            // Formats run from 0 to 10, and every name holds a comma and an underscore.
            tables::append(t, record(i % 11, QStringLiteral("Movie, number_%1").arg(i),
                                     1900 + i % 200, QStringLiteral("R2"), QStringLiteral("4.5"),
                                     i % 3 == 0 ? QString() : QStringLiteral("c"),
                                     i % 2 == 0 ? QStringLiteral("_") : QStringLiteral("Drama")));
        }
        const QByteArray image = databaseImage(t).bytes;
        const OpenedCollection c = readDatabase(QByteArrayView(image));
        QCOMPARE(c.movies.size(), std::size_t(10000));
        // The underscore written in the name reads back as a comma, "number_9999" giving
        // "number,9999".
        QCOMPARE(c.movies[9999].name, QStringLiteral("Movie, number,9999"));
        // Saved a few records at a time, the file holds the same bytes as the image.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.kvr"));
        saveDatabaseFile(path, t);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), image);
        file.close();
        // A disk that fills up half-way through leaves that file as it was, and no other.
        try {
            // Half the image holds the header-only save of an empty table, but not the full one
            // that follows, which fails part-way.
            const FileSizeLimit limit(image.size() / 2);
            saveDatabaseFile(path, MovieTable());
            saveDatabaseFile(path, t);
            QFAIL("wrote past the limit");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrDeviceIO);
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file keeps the header-only image of the empty table saved before the failure.
        QCOMPARE(file.readAll(), QByteArray(kHeaderVersion3) + "\r\n");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("full.kvr")});
    }

    // --- Replacing the table

    void replaceTableClearsTheOldCollection() {
        MovieTable t;
        for (int i = 0; i < 5; ++i) {
            tables::append(
                t, record(3, QStringLiteral("old"), 1999, QStringLiteral("R2"), QStringLiteral("4"),
                          QStringLiteral("c"), QStringLiteral("g")));
        }
        // Slot 7 lies above both the old and the new count.
        t.MovieName[7] = QStringLiteral("leftover above MovieCount");
        t.FormatCount = {4, 1, 2, 5, 0, 0, 0, 0, 0, 9, 10};
        t.DataChanged = 1;
        replaceTable(t, readDatabase(QByteArrayView(fixture("db_version2.kvr"))));
        QCOMPARE(t.MovieCount, qint16(3));
        // Only formats 1 to 8 are recounted from the fixture's formats 2, 5 and 8; slots 0, 9 and
        // 10 keep their old values.
        const std::array<qint16, 11> counts = {4, 0, 1, 0, 0, 1, 0, 0, 1, 9, 10};
        QCOMPARE(t.FormatCount, counts);
        QCOMPARE(t.MovieName[1], QStringLiteral("The_Abyss"));
        // Version-2 records have no genre, so it is empty here, not "_".
        QCOMPARE(t.MovieGenre[1], QString());
        // Slots 4 and 5 held old movies above the new count and are cleared in every field.
        for (int i = 4; i <= 5; ++i) {
            QVERIFY(t.MovieName[i].isEmpty() && t.MovieYear[i] == 0 && t.MovieFormat[i] == 0 &&
                    t.MovieRegion[i].isEmpty() && t.MovieRating[i].isEmpty() &&
                    t.MovieComment[i].isEmpty() && t.MovieGenre[i].isEmpty());
        }
        // A slot above the old count is left untouched, and the changed flag keeps its value.
        QCOMPARE(t.MovieName[7], QStringLiteral("leftover above MovieCount"));
        QCOMPARE(t.DataChanged, qint16(1));
    }

    void formatOpenedRowsLaysOutTheGrid() {
        GridData g;
        g.setRows(30);
        g.setTextMatrix(0, 2, QStringLiteral("Name"));
        g.setTextMatrix(5, 2, QStringLiteral("old text"));
        g.setRow(5);
        g.setCol(1);
        g.setCellPicture(Picture::Format3);
        int resets = 0;
        connect(&g, &GridData::reset, this, [&resets] { ++resets; });
        // For 10 rows the grid gets the header row plus 10, with one reset signal; the header text
        // stays, while the text and pictures of the old rows are cleared.
        formatOpenedRows(g, 10);
        QCOMPARE(resets, 1);
        QCOMPARE(g.Rows(), 11);
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Name"));
        QCOMPARE(g.TextMatrix(5, 2), QString());
        QCOMPARE(g.cellPicture(5, 1), Picture::None);
        for (int row = 1; row <= 10; ++row) {
            for (int col = 0; col < GridData::kCols; ++col) {
                // In every new row column 1 is aligned with kAlignGeneral and every other column
                // has alignment 0.
                QCOMPARE(g.cellAlignment(row, col), col == 1 ? GridData::kAlignGeneral : qint16(0));
            }
            QCOMPARE(g.RowHeight(row), 240);
        }
        // With no movies only the header row remains, with its text.
        formatOpenedRows(g, 0);
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Name"));
    }

    // --- CheckFile

    void checkFile() {
        QTemporaryDir dir;
        auto touch = [&dir](const char* name) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch("movies.kvr");
        touch(".kvr");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kvr")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")),
                            dir.filePath(QStringLiteral("dangling.kvr"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("folder.kvr")),
                            dir.filePath(QStringLiteral("to-folder.kvr"))));
        // An existing file gives -1, even with a name that is only the extension, and so does a
        // link whose target is gone.
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral("movies.kvr"))), qint16(-1));
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral(".kvr"))), qint16(-1));
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral("dangling.kvr"))), qint16(-1));
        // A missing file, a folder, a link to a folder and an empty path give 0.
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral("missing.kvr"))), qint16(0));
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral("folder.kvr"))), qint16(0));
        QCOMPARE(CheckFile(dir.filePath(QStringLiteral("to-folder.kvr"))), qint16(0));
        QCOMPARE(CheckFile(QString()), qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
