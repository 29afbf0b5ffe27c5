// The collection as CSV without a window: the bytes written, the round trip through
// export and import, and what the import makes of malformed or foreign files.
#include "exchange/csv.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using MovieImport::Plan;

namespace {

// What the import makes of a CSV file's bytes for an empty collection.
Plan importOf(const QByteArray& bytes) {
    // Reads the bytes as CSV, lets guessChoices map the header to fields, and plans against an
    // empty table, so no movie already in a collection takes part in the plan.
    const MovieImport::Sheet sheet = MovieImport::readCsv(bytes);
    return MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
}

// The notes as the preview lists them, one a line.
QStringList shownNotes(const QList<MovieImport::Note>& notes) {
    QStringList lines;
    for (const MovieImport::Note& note : notes) {
        // The tests compare these shown texts word for word, so any change to a note's wording or
        // to how it lists its lines fails a comparison.
        lines.append(note.shown());
    }
    return lines;
}

// The UTF-8 byte order mark, which csvImage writes before the header, even for an empty table.
const QByteArray kBom = "\xEF\xBB\xBF";
// The exported header: exportBytes expects every row's values in this order, each row ending in CR
// LF.
const QByteArray kHeader = "No.,Format,Name,Year,Region,Genre,Rating,Comment\r\n";

void addMovie(MovieTable& t, const QString& name, qint16 year, qint16 format, const QString& region,
              const QString& rating, const QString& comment, const QString& genre) {
    // Rows are 1-based: the count is raised first, so the first movie lands at index 1, as
    // difference and the exports' numbering expect.
    const int n = ++t.MovieCount;
    t.MovieName[n] = name;
    t.MovieYear[n] = year;
    t.MovieFormat[n] = format;
    t.MovieRegion[n] = region;
    t.MovieRating[n] = rating;
    t.MovieComment[n] = comment;
    t.MovieGenre[n] = genre;
    // The tally per medium is kept in step with the rows; appendStopsAtCapacity reads it, for
    // example FormatCount[8] for the movies read from a TV column.
    ++t.FormatCount[static_cast<std::size_t>(format)];
}

template <typename T>
const T& pick(QRandomGenerator& rng, const QList<T>& values) {
    // An index drawn evenly from 0 to size - 1; every list passed here has values.
    return values[static_cast<qsizetype>(rng.bounded(static_cast<quint32>(values.size())))];
}

// Texts that break naive CSV and the .kvr file alike: separators, quotes, every line
// break, blanks at the ends, the placeholders, characters Windows-1252 lacks.
QStringList edgeTexts() {
    // Besides separators and line breaks, a text starting with U+FEFF, one like a formula and one
    // like the header must come back unchanged, since roundTrip compares every name and comment
    // exactly.
    return {QStringLiteral("Plain"),
            QStringLiteral("Dogs, Cats"),
            QStringLiteral("a;b"),
            QStringLiteral("\"Quoted\""),
            QStringLiteral("say \"\"hi\"\""),
            QStringLiteral("\""),
            QStringLiteral("two\r\nlines"),
            QStringLiteral("lf\nonly"),
            QStringLiteral("cr\ronly"),
            QStringLiteral("\n"),
            QStringLiteral(" leading"),
            QStringLiteral("trailing "),
            QStringLiteral(" "),
            QStringLiteral("_"),
            QStringLiteral("-"),
            QStringLiteral("under_score"),
            QStringLiteral("tab\there"),
            QStringLiteral("Am\u00e9lie \u00e4\u00f6\u00fc \u20ac"),
            QStringLiteral("\u4e03\u4eba\u306e\u4f8d"),
            QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430 \U0001F3AC"),
            QStringLiteral("\uFEFFmark"),
            QStringLiteral("=1+1"),
            QStringLiteral("No.,Format,Name")};
}

// n movies of edge values. Names are never empty (no way in makes an empty name that an
// import could keep); regions, genres and ratings take the values the program stores.
void fillEdgeValues(MovieTable& t, int n, QRandomGenerator& rng) {
    const QStringList texts = edgeTexts();
    QStringList comments = texts;
    // Only comments may be empty: malformed shows a row with an empty name is left out, so an
    // empty name could not come back.
    comments.append(QString());
    // 1000 is written as an empty year and an empty year reads back as 1000 (exportBytes,
    // foreignFiles); 32767 and -32768 are the qint16 limits, and all must round-trip.
    static const QList<qint16> years = {1000, 0, 1, -5, 1899, 1900, 2002, 32767, -32768};
    // "?" exports as an empty region and an empty region imports as "?"; the others test
    // separators, quotes and blanks at the ends.
    static const QStringList regions = {QStringLiteral("?"),         QStringLiteral("R2"),
                                        QStringLiteral("R2/R4"),     QStringLiteral("a;b"),
                                        QStringLiteral("\"x\""),     QStringLiteral(" FI "),
                                        QStringLiteral("\u00c5land")};
    // "_" exports as an empty genre and reads back as "_", while "-" is written as it stands.
    static const QStringList genres = {QStringLiteral("_"),      QStringLiteral("-"),
                                       QStringLiteral("Sci-Fi"), QStringLiteral("HK Action"),
                                       QStringLiteral("\u00e4"), QStringLiteral("a\"b")};
    // Half steps from 1 to 5 and "-" (written empty); none goes above 5, since malformed shows a
    // rating of 10 puts the whole column on a scale of ten and would halve them.
    static const QStringList ratings = {
        QStringLiteral("-"),   QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"),
        QStringLiteral("2.5"), QStringLiteral("3"), QStringLiteral("3.5"), QStringLiteral("4"),
        QStringLiteral("4.5"), QStringLiteral("5")};
    for (int i = 1; i <= n; ++i) {
        // A name is one edge text or two joined, such as "Plain" followed by "\n". Media stay
        // within 1 to 8: exportBytes writes 9 as a bare number, which malformed shows is read back
        // as Other.
        addMovie(t, pick(rng, texts) + (rng.bounded(2U) ? pick(rng, texts) : QString()),
                 pick(rng, years), static_cast<qint16>(1 + rng.bounded(8U)), pick(rng, regions),
                 pick(rng, ratings), pick(rng, comments), pick(rng, genres));
    }
}

// The first difference between two tables, or an empty text.
QString difference(const MovieTable& a, const MovieTable& b) {
    // Counts are compared first so the row loop reads the same indices in both tables.
    if (a.MovieCount != b.MovieCount) {
        return QStringLiteral("MovieCount %1 != %2").arg(a.MovieCount).arg(b.MovieCount);
    }
    auto row = [](const MovieTable& t, int i) {
        const auto s = static_cast<std::size_t>(i);
        // Each movie as a list of texts, joined with '|' in the message that names the first
        // differing movie.
        return QStringList{t.MovieName[s],
                           QString::number(t.MovieYear[s]),
                           QString::number(t.MovieFormat[s]),
                           t.MovieRegion[s],
                           t.MovieRating[s],
                           t.MovieComment[s],
                           t.MovieGenre[s]};
    };
    for (int i = 1; i <= a.MovieCount; ++i) {
        const QStringList left = row(a, i);
        const QStringList right = row(b, i);
        if (left != right) {
            return QStringLiteral("movie %1: [%2] != [%3]")
                .arg(i)
                .arg(left.join(QLatin1Char('|')), right.join(QLatin1Char('|')));
        }
    }
    // Compared last: appendMovies must leave the tallies per medium as addMovie built them.
    if (a.FormatCount != b.FormatCount) {
        return QStringLiteral("FormatCount differs");
    }
    // An empty text means the tables agree, which roundTrip compares against.
    return QString();
}

}  // namespace

class TstMovieCsv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportBytes();
    void fieldQuoting_data();
    void fieldQuoting();
    void roundTrip_data();
    void roundTrip();
    void malformed_data();
    void malformed();
    void foreignFiles_data();
    void foreignFiles();
    void readerKeepsAFullCollectionAtMost();
    void appendStopsAtCapacity();
    void unreadableFiles();
    void saveFailsLikeTheOtherSaves();
    void longTexts_data();
    void longTexts();
};

void TstMovieCsv::longTexts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("nextLine");
    // 27 characters repeated 150,000 times, 4,050,000 in all, above the 4,000,000 checked in
    // longTexts.
    const QString words = QStringLiteral("a long title of many words ").repeated(150'000);
    // 27 characters a unit, each holding one CR LF and one lone LF, so 300,000 line breaks fall
    // inside the field.
    const QString quoted =
        QStringLiteral("say \"hi\", then\r\nmore \u00e9t\u00e9 \u263a\n").repeated(150'000);
    QString doubled = quoted;
    // Quotes are doubled as a quoted CSV field writes them; the plan must hold the undoubled text.
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QByteArray header = "Name,Comment\r\n";
    const QByteArray next = "Next,x\r\n";
    // The row after a long one starts where its line breaks say.
    const int lines = 2 + 2 * 150'000 + 1;
    QTest::newRow("plain name") << header + words.toUtf8() + ",short\r\n" + next << words
                                << QStringLiteral("short") << 3;
    QTest::newRow("quoted comment, doubled quotes and line breaks")
        << header + "Long,\"" + doubled.toUtf8() + "\"\r\n" + next << QStringLiteral("Long")
        << quoted << lines;
    // Without a closing quote the rest of the file, "Next,x\r\n" included, belongs to the comment,
    // so only one movie is read and nextLine 0 says so.
    QTest::newRow("quote never closed")
        << header + "Long,\"" + doubled.toUtf8() + next << QStringLiteral("Long")
        << quoted + QString::fromLatin1(next) << 0;
}

// A text of 4 MiB in any field, quoted or not, closed or not, is read whole into the plan
// and its preview, as quickly as any file of its size.
void TstMovieCsv::longTexts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(int, nextLine);
    // Guards that the row really carries a text of at least 4 million characters.
    QVERIFY(std::max(name.size(), comment.size()) >= 4'000'000);
    QElapsedTimer timer;
    timer.start();
    const MovieTable empty;
    const ImportPreviewModel model(MovieImport::readCsv(bytes), empty, kFormatVhs);
    // Asking every cell of the first row makes the preview build what it shows, so the time covers
    // reading, planning and display.
    for (int c = 0; c < model.columnCount(); ++c) {
        (void)model.index(0, c).data();
    }
    const qint64 ms = timer.elapsed();
    const MovieImport::Plan& plan = model.plan();
    // The row after the long one must still be found unless the quote never closes.
    QCOMPARE(plan.movies.size(), nextLine > 0 ? 2 : 1);
    QVERIFY(plan.movies[0].name == name);
    QVERIFY(plan.movies[0].comment == comment);
    if (nextLine > 0) {
        QCOMPARE(plan.movies[1].name, QStringLiteral("Next"));
        QCOMPARE(plan.movies[1].line, nextLine);
    }
    // The run, reading included, must finish within 3 seconds.
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TstMovieCsv::exportBytes() {
    MovieTable t;
    addMovie(t, QStringLiteral("Dogs, Cats"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
             QString(), QStringLiteral("Sci-Fi"));
    addMovie(t, QStringLiteral("Am\u00e9lie \"2\""), 1000, 7, QStringLiteral("?"),
             QStringLiteral("-"), QStringLiteral("line one\r\nline two"), QStringLiteral("_"));
    addMovie(t, QStringLiteral(" x "), 1899, 9, QString(), QStringLiteral("4.5"),
             QStringLiteral("-"), QStringLiteral("-"));
    // Row 1's name is quoted for its comma and its empty comment ends the line. Row 2 shows medium
    // 7 as "other", year 1000, region "?", rating "-" and genre "_" as empty, quotes doubled, é in
    // UTF-8 and a quoted CR LF. Row 3 writes medium 9 as a number and quotes a name with blanks at
    // its ends.
    const QByteArray expected =
        kBom + kHeader + "1,DVD,\"Dogs, Cats\",1979,R2,Sci-Fi,4,\r\n" +
        "2,other,\"Am\xC3\xA9lie \"\"2\"\"\",,,,,\"line one\r\nline two\"\r\n" +
        "3,9,\" x \",1899,,-,4.5,-\r\n";
    QCOMPARE(MovieCsv::csvImage(t), expected);
    // An empty table still gets the mark and the header.
    QCOMPARE(MovieCsv::csvImage(MovieTable()), kBom + kHeader);
}

void TstMovieCsv::fieldQuoting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("field");
    // A field is quoted when it holds the separator, a quote, CR, LF or a blank at either end; a
    // semicolon counts only when it is the separator.
    QTest::newRow("plain") << "abc" << QChar(u',') << "abc";
    QTest::newRow("empty") << "" << QChar(u',') << "";
    QTest::newRow("comma") << "a,b" << QChar(u',') << "\"a,b\"";
    QTest::newRow("semicolon with comma separator") << "a;b" << QChar(u',') << "a;b";
    QTest::newRow("semicolon separator") << "a;b" << QChar(u';') << "\"a;b\"";
    QTest::newRow("quote") << "a\"b" << QChar(u',') << "\"a\"\"b\"";
    QTest::newRow("cr") << "a\rb" << QChar(u',') << "\"a\rb\"";
    QTest::newRow("lf") << "a\nb" << QChar(u',') << "\"a\nb\"";
    QTest::newRow("blank at the start") << " a" << QChar(u',') << "\" a\"";
    QTest::newRow("blank at the end") << "a " << QChar(u',') << "\"a \"";
    QTest::newRow("blank inside") << "a b" << QChar(u',') << "a b";
}

void TstMovieCsv::fieldQuoting() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, field);
    // Room for the worst case: each UTF-16 unit takes at most 3 UTF-8 bytes (a doubled quote takes
    // 2), plus the two enclosing quotes.
    QByteArray written(3 * text.size() + 2, Qt::Uninitialized);
    // writeUtf8Field returns the end of what it wrote, which trims the buffer to the field.
    written.truncate(Csv::writeUtf8Field(written.data(), text, separator) - written.data());
    QCOMPARE(QString::fromUtf8(written), field);
    // What is written reads back as one field of one record.
    QList<Csv::Record> records;
    // The field is read back with a CR LF ending, as a record on its own line.
    Csv::readRecords(QString(field + QStringLiteral("\r\n")), separator, [&](Csv::Record& r) {
        records.append(r);
        return true;
    });
    if (text.isEmpty()) {
        // An empty field makes a blank line, and a blank line gives no record.
        QVERIFY(records.isEmpty());  // a blank line is no record
    } else {
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].fields, QStringList{text});
        QCOMPARE(records[0].fault, QString());
    }
}

void TstMovieCsv::roundTrip_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // Counts from 1 to 300 spread over the seeds: seed 1 gives 38, seed 9 gives 333 % 300 + 1
        // = 34.
        QTest::addRow("seed %u", seed) << seed << static_cast<int>(seed * 37 % 300 + 1);
    }
    // One run fills the collection to MovieTable::kCapacity.
    QTest::addRow("full collection") << 99U << int(MovieTable::kCapacity);
}

void TstMovieCsv::roundTrip() {
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QRandomGenerator rng(seed);
    MovieTable original;
    fillEdgeValues(original, count, rng);
    const Plan plan = importOf(MovieCsv::csvImage(original));
    QVERIFY(plan.usable);
    // Every edge value must come back with no problem and no change noted.
    QCOMPARE(shownNotes(plan.problems), QStringList());
    QCOMPARE(shownNotes(plan.changes), QStringList());
    QCOMPARE(plan.movies.size(), count);
    MovieTable imported;
    // appendMovies returns how many movies it took, here all of them.
    QCOMPARE(MovieCsv::appendMovies(imported, plan.movies), count);
    // The imported table is not marked as changed by appending.
    QCOMPARE(imported.DataChanged, qint16(0));
    QCOMPARE(difference(imported, original), QString());
}

void TstMovieCsv::malformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("problems");
    // Six columns with no Comment column; rows may give fewer values.
    const QByteArray h = "Name,Year,Format,Rating,Region,Genre\r\n";
    QTest::newRow("year not a number")
        << h + "Alien,abc,DVD\r\n"
        << QStringList{QStringLiteral("Alien")}
        << QStringList{QStringLiteral("the year is not a number; the movie gets no year: line 2")};
    QTest::newRow("year out of range")
        << h + "Alien,40000,DVD\r\n"
        << QStringList{QStringLiteral("Alien")}
        << QStringList{QStringLiteral("the year is out of range; the movie gets no year: line 2")};
    QTest::newRow("a rating of ten puts the column on a scale of ten")
        << h + "Alien,1979,DVD,4.2\r\nBrazil,1985,VHS,10\r\n"
        << QStringList{QStringLiteral("Alien"), QStringLiteral("Brazil")}
        << QStringList{QStringLiteral("ratings on a scale of 1 to 10 halved: lines 2-3")};
    QTest::newRow("unknown and missing medium")
        << h + "Alien,1979,Blu-ray\r\nBrazil,1985,\r\nCube,1997,9\r\n"
        << QStringList{QStringLiteral("Alien"), QStringLiteral("Brazil"), QStringLiteral("Cube")}
        << QStringList{QStringLiteral("'Blu-ray' read as Other: line 2"),
                       QStringLiteral("no medium given; the movies get VHS: line 3"),
                       QStringLiteral("'9' read as Other: line 4")};
    QTest::newRow("empty name") << h + "Alien,1979,DVD\r\n,1985,VHS\r\n"
                                << QStringList{QStringLiteral("Alien")}
                                << QStringList{QStringLiteral(
                                       "the name is empty; the row is left out: line 3")};
    QTest::newRow("too many values")
        << h + "Alien,1979,DVD,4,R2,Horror,extra\r\n"
        << QStringList{QStringLiteral("Alien")}
        << QStringList{QStringLiteral(
               "more values than the header has columns; the rest are left out: line 2")};
    QTest::newRow("comma in region and genre")
        << h + "Alien,1979,DVD,4,\"R2,R4\",\"Horror,Sci-Fi\"\r\n"
        << QStringList{QStringLiteral("Alien")}
        << QStringList{QStringLiteral("commas in regions become '_': line 2"),
                       QStringLiteral("lists of genres joined with '/': line 2")};
    QTest::newRow("quote never closed")
        << h + "Alien,1979,DVD\r\n\"Brazil,1985,VHS\r\nCube,1997,DVD\r\n"
        << QStringList{QStringLiteral("Alien"),
                       QStringLiteral("Brazil,1985,VHS\r\nCube,1997,DVD\r\n")}
        << QStringList{QStringLiteral(
                           "a quoted value is never closed; the row is read as it stands: line 3"),
                       QStringLiteral("no medium given; the movies get VHS: line 3")};
    QTest::newRow("text after a closing quote")
        << h + "\"Alien\" II,1979,DVD\r\n"
        << QStringList{QStringLiteral("Alien II")}
        << QStringList{QStringLiteral(
               "text follows a closing quote; the row is read as it stands: line 2")};
    QTest::newRow("quote inside a plain value")
        << h + "Ali\"en,1979,DVD\r\n"
        << QStringList{QStringLiteral("Ali\"en")}
        << QStringList{QStringLiteral("a quote stands inside a value that is not quoted; the row "
                                      "is read as it stands: line 2")};
    QTest::newRow("line numbers count quoted line breaks")
        << h + "\"A\nB\",1979,DVD\r\n\r\nCube,x,DVD\r\n"
        << QStringList{QStringLiteral("A\nB"), QStringLiteral("Cube")}
        << QStringList{QStringLiteral("the year is not a number; the movie gets no year: line 5")};
    QTest::newRow("quoted CR LF, lone CR and doubled quotes")
        << h + "\"A\r\nB\rC\"\"D\"\"\",x,DVD\r\nCube,y,DVD\r\n"
        << QStringList{QStringLiteral("A\r\nB\rC\"D\""), QStringLiteral("Cube")}
        << QStringList{
               QStringLiteral("the year is not a number; the movie gets no year: lines 2, 5")};
    QTest::newRow("separators inside quotes do not count")
        << QByteArray("Name,\"a;\"\"b\"\";c\"\r\nAlien,x\r\n")
        << QStringList{QStringLiteral("Alien")}
        << QStringList{QStringLiteral("columns no field takes, left out: 'a;\"b\";c': line 1"),
                       QStringLiteral("no medium given; the movies get VHS: line 2")};
    QTest::newRow("unknown and doubled columns")
        << QByteArray("Title,Director,Name,Year\r\nAlien,Scott,Other,1979\r\n")
        << QStringList{QStringLiteral("Alien")}
        << QStringList{
               QStringLiteral("columns no field takes, left out: 'Director', 'Name': line 1"),
               QStringLiteral("no medium given; the movies get VHS: line 2")};
    QTest::newRow("no name column")
        << QByteArray("Year,Format\r\n1979,DVD\r\n") << QStringList()
        << QStringList{
               QStringLiteral("no column is called Name or Title; nothing is imported: line 1")};
    QTest::newRow("empty file") << QByteArray() << QStringList()
                                << QStringList{
                                       QStringLiteral("the file is empty; nothing is imported")};
    QTest::newRow("only blank lines")
        << QByteArray("\r\n\n\r") << QStringList()
        << QStringList{QStringLiteral("the file is empty; nothing is imported")};
    QTest::newRow("binary junk")
        << QByteArray("\x00\xff\x01\"\x80", 5) << QStringList()
        << QStringList{
               QStringLiteral("no column is called Name or Title; nothing is imported: line 1")};
}

void TstMovieCsv::malformed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, problems);
    const Plan plan = importOf(bytes);
    QStringList read;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        read.append(m.name);
    }
    QCOMPARE(read, names);
    // Problems come before changes, and the two lists are compared as one text.
    QCOMPARE((shownNotes(plan.problems) + shownNotes(plan.changes)).join(QLatin1Char('\n')),
             problems.join(QLatin1Char('\n')));
    // A plan is usable exactly when some movie was read.
    QCOMPARE(plan.usable, !names.isEmpty());
}

void TstMovieCsv::foreignFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("genre");
    QTest::newRow("UTF-8 without the mark")
        << QByteArray("Name,Format\nAm\xC3\xA9lie,DVD\n") << "Am\u00e9lie" << 1000 << 1 << "-"
        << ""
        << "?"
        << "_";
    // Bytes that are not UTF-8 are read as Windows-1252, as the expected é and € show; LD is
    // medium 2.
    QTest::newRow("Windows-1252") << QByteArray("Name;Format\r\nAm\xE9lie \x80;LD\r\n")
                                  << "Am\u00e9lie \u20ac" << 1000 << 2 << "-"
                                  << ""
                                  << "?"
                                  << "_";
    QTest::newRow("semicolons, other header names, any case")
        << QByteArray("TITLE;medium;Notes;YEAR;Reg.\r\n\"Heat; the cut\";vhs-copy;a, b;1995;R2\r\n")
        << "Heat; the cut" << 1995 << 4 << "-"
        << "a, b"
        << "R2"
        << "_";
    QTest::newRow("medium by code, Media, Comments, blanks around numbers")
        << QByteArray(
               "Title,Media,Year,Rating,Comments,Genre\r\nBrazil, 5 , 1985 , 4.5 ,x,Drama\r\n")
        << "Brazil" << 1985 << 5 << "4.5"
        << "x"
        << "?"
        << "Drama";
    QTest::newRow("mark and semicolons, the labels of the dialogs")
        << QByteArray("\xEF\xBB\xBFName;Format\r\nX;Other CD\r\n") << "X" << 1000 << 7 << "-"
        << ""
        << "?"
        << "_";
}

void TstMovieCsv::foreignFiles() {
    QFETCH(QByteArray, bytes);
    const Plan plan = importOf(bytes);
    // Only problems must be absent here; changes are not checked.
    QCOMPARE(shownNotes(plan.problems), QStringList());
    QCOMPARE(plan.movies.size(), 1);
    const MovieCsv::ImportedMovie& m = plan.movies.first();
    QTEST(m.name, "name");
    QTEST(int(m.year), "year");
    QTEST(int(m.format), "format");
    QTEST(m.rating, "rating");
    QTEST(m.comment, "comment");
    QTEST(m.region, "region");
    QTEST(m.genre, "genre");
}

void TstMovieCsv::readerKeepsAFullCollectionAtMost() {
    QByteArray bytes = "Name\r\n";
    // 25 rows more than a full collection; the expected last name, "Movie 10000", is the capacity
    // the test assumes.
    for (int i = 1; i <= MovieTable::kCapacity + 25; ++i) {
        bytes += "Movie " + QByteArray::number(i) + "\r\n";
    }
    const Plan plan = importOf(bytes);
    QCOMPARE(plan.movies.size(), MovieTable::kCapacity);
    // Rows past the capacity are counted rather than read into the plan.
    QCOMPARE(plan.moviesNotKept, 25);
    QCOMPARE(plan.movies.last().name, QStringLiteral("Movie 10000"));
    // Notes are bounded too: every row below has the same fault, said once with its lines.
    QByteArray bad = "Name,Year,Format\r\n";
    for (int i = 0; i < MovieTable::kCapacity; ++i) {
        bad += "x,y,DVD\r\n";
    }
    const Plan badPlan = importOf(bad);
    QCOMPARE(shownNotes(badPlan.problems),
             QStringList{QStringLiteral("the year is not a number; the movie gets no year: lines "
                                        "2-10001")});
}

void TstMovieCsv::appendStopsAtCapacity() {
    MovieTable t;
    // The table is left two places short of capacity.
    for (int i = 0; i < MovieTable::kCapacity - 2; ++i) {
        addMovie(t, QStringLiteral("m"), 1000, 1, QStringLiteral("?"), QStringLiteral("-"),
                 QString(), QStringLiteral("_"));
    }
    const Plan plan = importOf(QByteArray("Name,Format\r\na,TV\r\nb,TV\r\nc,TV\r\n"));
    // Of three movies, two fit.
    QCOMPARE(MovieCsv::fittingCount(t, 3), 2);
    // a and b are appended and c is dropped, so the last slot holds b.
    QCOMPARE(MovieCsv::appendMovies(t, plan.movies), 2);
    QCOMPARE(t.MovieCount, qint16(MovieTable::kCapacity));
    QCOMPARE(t.MovieName[MovieTable::kCapacity], QStringLiteral("b"));
    // Both appended TV movies are tallied under medium 8.
    QCOMPARE(t.FormatCount[8], qint16(2));
    // A full table takes nothing and stays unchanged.
    QCOMPARE(MovieCsv::appendMovies(t, plan.movies), 0);
    QCOMPARE(t.DataChanged, qint16(0));
    QCOMPARE(t.FormatCount[8], qint16(2));
}

void TstMovieCsv::unreadableFiles() {
    QTemporaryDir dir;
    for (const auto& [path, number] :
         {std::pair{dir.filePath(QStringLiteral("missing.csv")), kErrFileNotFound},
          std::pair{dir.path(), kErrPathFileAccess}}) {
        try {
            MovieImport::readFile(path);
            QFAIL("no failure");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), number);
        }
    }
}

void TstMovieCsv::saveFailsLikeTheOtherSaves() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movies.csv"));
    MovieTable t;
    addMovie(t, QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
             QString(), QStringLiteral("Horror"));
    MovieCsv::saveCsvFile(path, t);
    const MovieImport::Sheet sheet = MovieImport::readFile(path);
    // The saved file read back and planned against the same table finds Alien as a duplicate of
    // movie 1.
    QCOMPARE(MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), t).duplicateOf,
             QList<int>{1});
    try {
        // Saving into a folder that does not exist fails with kErrPathNotFound.
        MovieCsv::saveCsvFile(dir.filePath(QStringLiteral("no/such/folder.csv")), t);
        QFAIL("no failure");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), kErrPathNotFound);
    }
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstMovieCsv)
#include "tst_movie_csv.moc"
