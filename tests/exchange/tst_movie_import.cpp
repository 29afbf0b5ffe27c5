// Movie lists from other programs, without a window: the column finder, the values read on
// their scales and mapped, the notes said once per cause, the movies already in the
// collection, the update of a collection from its own edited export, and the formula guard.
#include "collection/collection.h"
#include "exchange/csv.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/movie_table.h"
#include "movie_tables.h"

#include <QTemporaryDir>
#include <QtTest>

using MovieImport::Field;
using MovieImport::Plan;

// Registers Field with Qt's meta-type system so QList<Field> can serve as a QTest data column in
// columnFinder_data.
Q_DECLARE_METATYPE(MovieImport::Field)

namespace {

// A movie with no region, comment and, unless given, no rating and genre.
void addMovie(MovieTable& t, const QString& name, qint16 year, qint16 format,
              const QString& rating = QStringLiteral("-"),
              const QString& genre = QStringLiteral("_")) {
    // The region is always "?" and the comment empty, which is why rows() of imported movies with
    // no region column also show "?".
    tables::append(t, Movie{name, year, format, QStringLiteral("?"), rating, QString(), genre});
}

// Reads the bytes, lets guessChoices pick the columns, and builds the plan against the given
// collection. With the default empty collection, no row can be a duplicate and the file can never
// be read as an update.
Plan planOf(const QByteArray& csv, const MovieTable& collection = MovieTable()) {
    const MovieImport::Sheet sheet = MovieImport::readCsv(csv);
    return MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet, &collection), collection);
}

// One note a line, so a failing comparison shows them all.
QString shown(const QList<MovieImport::Note>& notes) {
    QStringList lines;
    for (const MovieImport::Note& n : notes) {
        lines.append(n.shown());
    }
    return lines.join(QLatin1Char('\n'));
}

// Joins expected note texts the same way shown() joins real ones, so each comparison is string
// against string and a mismatch prints every line.
QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// name|year|format|region|genre|rating|comment
QString row(const MovieCsv::ImportedMovie& m) {
    // Year and format are printed as numbers, so a movie given no year shows the 1000 that the
    // value tests expect, e.g. "A|1000|1|?|_|-|".
    return QStringList{
        m.name,   QString::number(m.year), QString::number(m.format), m.region, m.genre, m.rating,
        m.comment}
        .join(QLatin1Char('|'));
}

// Keeps plan order, so the comparisons also check that movies come out in file order.
QStringList rows(const QList<MovieCsv::ImportedMovie>& movies) {
    QStringList list;
    for (const MovieCsv::ImportedMovie& m : movies) {
        list.append(row(m));
    }
    return list;
}

}  // namespace

// QtTest runs each private slot as a test; a slot with a matching _data slot runs once per data
// row.
class TstMovieImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formulaGuard_data();
    void formulaGuard();
    void columnFinder_data();
    void columnFinder();
    void siteExport();
    void europeanCsv();
    void values_data();
    void values();
    void notesSayEachCauseOnce();
    void malformed_data();
    void malformed();
    void tooManyRows();
    void duplicates();
    void update();
    void updateIsOneUndoStep();
    void linesText_data();
    void linesText();
    void movieListsToldFromCollections_data();
    void movieListsToldFromCollections();
};

// From the cases: a text starting with =, +, -, @, tab or CR is guarded unless it reads as a plain
// number ("-1", "+2.5") or is a lone sign. "-1,5" is guarded because its comma keeps it from being
// a number. A leading apostrophe is guarded only when a guarded text follows it ("'=1+2"), so
// "'Til Death" stays as it is.
void TstMovieImport::formulaGuard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("guarded");
    const std::pair<const char*, bool> cases[] = {
        {"=1+2", true},        {"=HYPERLINK(\"http://x\")", true},
        {"+49 30 1234", true}, {"-x", true},
        {"@SUM(A1)", true},    {"\tTab", true},
        {"\rCR", true},        {"-1", false},
        {"+2.5", false},       {"-", false},
        {"=", false},          {"007", false},
        {"Alien", false},      {"'Til Death", false},
        {"'=1+2", true},       {"''=x", true},
        {"", false},           {"a=b", false},
        {"-1,5", true},
    };
    // Each row is named after its own text; the empty case gets an empty row name.
    for (const auto& [text, guarded] : cases) {
        QTest::newRow(text) << QString::fromUtf8(text) << guarded;
    }
}

// The guard goes on exactly what a spreadsheet would compute, and every text comes back
// from Reelkeep's own CSV as it was, apostrophes of its own included.
void TstMovieImport::formulaGuard() {
    QFETCH(QString, text);
    QFETCH(bool, guarded);
    QCOMPARE(MovieImport::needsFormulaGuard(text), guarded);
    MovieTable t;
    // An empty name would make the row be left out on import, so the empty case takes "x" as its
    // name and keeps the empty text in the comment.
    addMovie(t, text.isEmpty() ? QStringLiteral("x") : text, 1999, 1);
    // Table columns are indexed from 1; the first movie is at index 1.
    t.MovieComment[1] = text;
    const QByteArray csv = MovieCsv::csvImage(t);
    // The buffer has room for three UTF-8 bytes per UTF-16 unit with bytes to spare. It is then
    // cut to the end pointer that writeUtf8Field returns.
    QByteArray field(4 + 3 * text.size() + 2, '\0');
    // The expected field is the text with one apostrophe in front when guarded, quoted as the CSV
    // writer would quote it.
    const QString written = guarded ? QLatin1Char('\'') + text : text;
    field.truncate(Csv::writeUtf8Field(field.data(), written) - field.data());
    // Comment is the last column of the export, so its field sits between a comma and the CRLF
    // line end.
    QVERIFY(csv.contains(QByteArray("," + field + "\r\n")));
    // Reading the export back must strip the guard apostrophe again: the comment must equal the
    // text exactly, including any apostrophes the text had itself.
    const Plan plan = planOf(csv);
    QCOMPARE(plan.movies.size(), 1);
    QCOMPARE(plan.movies[0].name, t.MovieName[1]);
    QCOMPARE(plan.movies[0].comment, text);
}

void TstMovieImport::columnFinder_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<Field>>("fields");
    using F = Field;
    // The "No." column is ignored and "Format" maps to Medium.
    QTest::newRow("Reelkeep's own")
        << QByteArray("No.,Format,Name,Year,Region,Genre,Rating,Comment")
        << QList<F>{F::Ignored, F::Medium, F::Name,   F::Year,
                    F::Region,  F::Genre,  F::Rating, F::Comment};
    // Only "Your Rating" becomes Rating; the site's average, "Original Title" and the other site
    // columns are ignored.
    QTest::newRow("a ratings export")
        << QByteArray(
               "Const,Your Rating,Date Rated,Title,Original Title,URL,Title Type,IMDb "
               "Rating,Runtime (mins),Year,Genres,Num Votes,Release Date,Directors")
        << QList<F>{F::Ignored, F::Rating,  F::Ignored, F::Name,    F::Ignored,
                    F::Ignored, F::Ignored, F::Ignored, F::Ignored, F::Year,
                    F::Genre,   F::Ignored, F::Ignored, F::Ignored};
    QTest::newRow("German") << QByteArray("Titel;Jahr;Bewertung;Bemerkung;Datentr\xC3\xA4ger")
                            << QList<F>{F::Name, F::Year, F::Rating, F::Comment, F::Medium};
    QTest::newRow("French, accents and case")
        << QByteArray(
               "TITRE,Ann\xC3\xA9"
               "e,Genre,Commentaire,Support")
        << QList<F>{F::Name, F::Year, F::Genre, F::Comment, F::Medium};
    QTest::newRow("Spanish") << QByteArray(
                                    "T\xC3\xADtulo,A\xC3\xB1o,G\xC3\xA9nero,Valoraci\xC3\xB3n")
                             << QList<F>{F::Name, F::Year, F::Genre, F::Rating};
    QTest::newRow("Italian") << QByteArray("Titolo,Anno,Genere,Voto,Commento")
                             << QList<F>{F::Name, F::Year, F::Genre, F::Rating, F::Comment};
    QTest::newRow("Dutch") << QByteArray("Titel,Jaar,Genre,Beoordeling,Opmerkingen")
                           << QList<F>{F::Name, F::Year, F::Genre, F::Rating, F::Comment};
    QTest::newRow("Swedish") << QByteArray("Titel,\xC3\x85r,Genre,Betyg,Kommentar")
                             << QList<F>{F::Name, F::Year, F::Genre, F::Rating, F::Comment};
    QTest::newRow("Finnish") << QByteArray("Nimi,Vuosi,Lajityyppi,Arvosana,Kommentti,Tallenne")
                             << QList<F>{F::Name,   F::Year,    F::Genre,
                                         F::Rating, F::Comment, F::Medium};
    // "Release Date" is taken as Year only because no Year column exists; in the ratings export
    // above it is ignored.
    QTest::newRow("a release date when there is no year")
        << QByteArray("Name,Release Date,Notes,Media")
        << QList<F>{F::Name, F::Year, F::Comment, F::Medium};
    // When two columns claim one field, the first wins: "Title" loses to "Name", and the second
    // "Year" is ignored.
    QTest::newRow("the second of a field is ignored")
        << QByteArray("Name,Title,Year,Year") << QList<F>{F::Name, F::Ignored, F::Year, F::Ignored};
    // "Average Rating" is ignored even though it comes before "Rating".
    QTest::newRow("a site's average is no rating")
        << QByteArray("Title,Average Rating,Rating") << QList<F>{F::Name, F::Ignored, F::Rating};
}

void TstMovieImport::columnFinder() {
    QFETCH(QByteArray, header);
    QFETCH(QList<Field>, fields);
    // A header line alone, with no data rows, is enough for the column guess.
    const MovieImport::Sheet sheet = MovieImport::readCsv(QByteArray(header + "\r\n"));
    QCOMPARE(MovieImport::guessChoices(sheet).columns, fields);
}

// A movie site's ratings export: ten-point ratings halved, genre lists joined, the
// average and the site's own columns left out once, every movie on the chosen medium.
void TstMovieImport::siteExport() {
    // Worked ratings from the ten-point column: 9 gives 4.5, 7 gives 3.5, 10 gives 5, 4 gives 2. A
    // 1 comes out as 1 with no note of its own. The Fellowship's six genres are cut at the last
    // whole genre: "Action/Adventure/Drama/Fantasy/Family" is 37 characters, and "/Romance" would
    // pass 40.
    const QByteArray csv =
        "Const,Your Rating,Date Rated,Title,URL,Title Type,IMDb Rating,Runtime (mins),Year,"
        "Genres,Num Votes,Release Date\n"
        "tt0078748,9,2020-01-02,Alien,https://x/tt0078748/,movie,8.5,117,1979,\"Horror, "
        "Sci-Fi\",900000,1979-05-25\n"
        "tt0088846,7,2020-01-02,Brazil,https://x/,movie,7.9,132,1985,\"Comedy, Drama, "
        "Sci-Fi\",200000,1985-02-20\n"
        "tt0118715,10,2020-01-03,The Big Lebowski,https://x/,movie,8.1,117,1998,\"Comedy, "
        "Crime\",800000,1998-03-06\n"
        "tt0120737,1,2020-01-04,The Fellowship,https://x/,movie,8.8,178,2001,\"Action, "
        "Adventure, Drama, Fantasy, Family, Romance\",1900000,2001-12-19\n"
        "tt0000001,4,2020-01-05,Carmencita,https://x/,short,5.7,1,1894,\"Documentary, "
        "Short\",2000,1894-03-10\n";
    const MovieImport::Sheet sheet = MovieImport::readCsv(csv);
    MovieImport::Choices choices = MovieImport::guessChoices(sheet);
    // The guessed choices can be changed before makePlan. Medium 5 is what the note calls DivX,
    // and every movie gets it.
    choices.defaultMedium = 5;
    const Plan plan = MovieImport::makePlan(sheet, choices, MovieTable());
    // Usable but no update, since an empty collection has no numbers to match.
    QVERIFY(plan.usable);
    QVERIFY(!plan.update);
    QCOMPARE(rows(plan.movies),
             (QStringList{QStringLiteral("Alien|1979|5|?|Horror/Sci-Fi|4.5|"),
                          QStringLiteral("Brazil|1985|5|?|Comedy/Drama/Sci-Fi|3.5|"),
                          QStringLiteral("The Big Lebowski|1998|5|?|Comedy/Crime|5|"),
                          QStringLiteral("The Fellowship|2001|5|?|Action/Adventure/Drama/"
                                         "Fantasy/Family|1|"),
                          QStringLiteral("Carmencita|1894|5|?|Documentary/Short|2|")}));
    QCOMPARE(shown(plan.changes),
             joined({
                 QStringLiteral("ratings on a scale of 1 to 10 halved: lines 2-6"),
                 QStringLiteral("lists of genres joined with '/': lines 2-6"),
                 QStringLiteral("no medium given; the movies get DivX: lines 2-6"),
                 QStringLiteral("genre lists cut to 40 characters, whole genres kept: line 5"),
             }));
    // The site's average gets its own note, separate from the one listing the columns no field
    // takes. Title, Your Rating, Year and Genres are all taken.
    QCOMPARE(shown(plan.problems),
             joined({QStringLiteral("'IMDb Rating' is a site's average, not your rating; "
                                    "left out: line 1"),
                     QStringLiteral("columns no field takes, left out: 'Const', 'Date "
                                    "Rated', 'URL', 'Title Type', 'Runtime (mins)', 'Num "
                                    "Votes', 'Release Date': line 1")}));
}

// Semicolons, Windows-1252, German headers and decimal commas.
void TstMovieImport::europeanCsv() {
    // Single bytes outside UTF-8 must be read as Windows-1252; the expected names show the decoded
    // characters, with the euro sign from byte 0x80. Decimal commas give 4.5 and 3, and
    // "12.05.1981" gives the year 1981.
    const QByteArray csv =
        "Titel;Jahr;Bewertung;Medium;Bemerkung\r\n"
        "Die Bl\xFC"
        "chertrommel;1979;4,5;DVD;Sch\xF6n \x80\r\n"
        "Lola rennt;1998;3,0;Blu-ray;\r\n"
        "Das Boot;12.05.1981;2;VHS-Kopie;\r\n";
    const Plan plan = planOf(csv);
    // With no region or genre column, movies get "?" and "_". "DVD" maps to 1; "Blu-ray" and
    // "VHS-Kopie" map to 7, labelled Other.
    QCOMPARE(
        rows(plan.movies),
        (QStringList{QStringLiteral("Die Bl\u00fcchertrommel|1979|1|?|_|4.5|Sch\u00f6n \u20ac"),
                     QStringLiteral("Lola rennt|1998|7|?|_|3|"),
                     QStringLiteral("Das Boot|1981|7|?|_|2|")}));
    QCOMPARE(shown(plan.changes), joined({QStringLiteral("'Blu-ray' read as Other: line 3"),
                                          QStringLiteral("years taken from dates: line 4"),
                                          QStringLiteral("'VHS-Kopie' read as Other: line 4")}));
    // All five headers are taken, so nothing is left out and no problem is noted.
    QVERIFY(plan.problems.isEmpty());
}

void TstMovieImport::values_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("problems");
    // Cells may stop before the header does. A row short of values raises no note, and the missing
    // year, rating, genre and region read as 1000, "-", "_" and "?".
    const QByteArray h = "Name,Medium,Rating,Year,Genre,Region\n";
    QTest::newRow("a rating of 0.5 becomes the lowest")
        << h << QByteArray("A,DVD,0.5") << "A|1000|1|?|_|1|"
        << QStringList{QStringLiteral("ratings below 1 become 1, the lowest: line 2")}
        << QStringList();
    // 4.2 rounds to 4, the nearest half step, and that rounding is noted as a change.
    QTest::newRow("a rating rounded to its half step")
        << h << QByteArray("A,DVD,4.2") << "A|1000|1|?|_|4|"
        << QStringList{QStringLiteral("ratings rounded to the nearest half step: line 2")}
        << QStringList();
    // A row of star symbols is read as 3.5 with no note at all.
    QTest::newRow("stars") << h << QByteArray("A,DVD,\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xC2\xBD")
                           << "A|1000|1|?|_|3.5|" << QStringList() << QStringList();
    // A rating of 0 means "no rating" ("-") and is not noted, unlike 0.5, which is raised to 1.
    QTest::newRow("no rating") << h << QByteArray("A,DVD,0") << "A|1000|1|?|_|-|" << QStringList()
                               << QStringList();
    // A rating that cannot be read is a problem, not a change; the movie keeps "-".
    QTest::newRow("a rating of no scale")
        << h << QByteArray("A,DVD,good") << "A|1000|1|?|_|-|" << QStringList()
        << QStringList{QStringLiteral("the rating is not on a scale of 0.5 to 5 or 1 to 10; the "
                                      "movie gets no rating: line 2")};
    // A year that is not a number and a year out of range are problems with different texts, and
    // both leave the year at 1000.
    QTest::newRow("a year that is no year")
        << h << QByteArray("A,DVD,,soon") << "A|1000|1|?|_|-|" << QStringList()
        << QStringList{QStringLiteral("the year is not a number; the movie gets no year: line 2")};
    QTest::newRow("a year out of range")
        << h << QByteArray("A,DVD,,40000") << "A|1000|1|?|_|-|" << QStringList()
        << QStringList{QStringLiteral("the year is out of range; the movie gets no year: line 2")};
    // The quotes keep the date's comma inside one cell; the year 1979 is taken from the written
    // date.
    QTest::newRow("a year from a written date")
        << h << QByteArray("A,DVD,,\"May 25, 1979\"") << "A|1979|1|?|_|-|"
        << QStringList{QStringLiteral("years taken from dates: line 2")} << QStringList();
    QTest::newRow("a comma in a region")
        << h << QByteArray("A,DVD,,,,\"R2,R4\"") << "A|1000|1|R2_R4|_|-|"
        << QStringList{QStringLiteral("commas in regions become '_': line 2")} << QStringList();
    QTest::newRow("genres split by bars")
        << h << QByteArray("A,DVD,,,Horror|Sci-Fi") << "A|1000|1|?|Horror/Sci-Fi|-|"
        << QStringList{QStringLiteral("lists of genres joined with '/': line 2")} << QStringList();
    // Only lists are cut at 40 characters; one long genre stays whole and gets no note.
    QTest::newRow("a long single genre stays whole")
        << h << QByteArray("A,DVD,,,Science fiction and fantasy of the seventies and eighties")
        << "A|1000|1|?|Science fiction and fantasy of the seventies and eighties|-|"
        << QStringList() << QStringList();
    // Media by the table of words.
    const std::pair<const char*, const char*> media[] = {
        {"dvd", "1"},     {"LaserDisc", "2"},    {"LD", "2"},
        {"vhs", "3"},     {"VHS copy", "4"},     {"VHS-Copy", "4"},
        {"VCD", "6"},     {"DivX", "5"},         {"file", "5"},
        {"Digital", "5"}, {"MKV", "5"},          {"mp4", "5"},
        {"TV", "8"},      {"TV recording", "8"}, {"Blu-ray", "7"},
        {"4K", "7"},      {"Betamax", "7"},      {"2", "2"},
        {"Others", "7"},
    };
    for (const auto& [word, code] : media) {
        const QString w = QString::fromUtf8(word);
        // Words that need no "read as" note: the program's own medium labels, their lowercase and
        // other variants listed here, the bare code "2", and "Others". Every other word gets a
        // note naming the label it was read as.
        const bool own = QStringList{QStringLiteral("dvd"),          QStringLiteral("LD"),
                                     QStringLiteral("vhs"),          QStringLiteral("VHS copy"),
                                     QStringLiteral("VHS-Copy"),     QStringLiteral("VCD"),
                                     QStringLiteral("DivX"),         QStringLiteral("TV"),
                                     QStringLiteral("TV recording"), QStringLiteral("2"),
                                     QStringLiteral("Others")}
                             .contains(w);
        const char* labels[] = {"", "DVD", "LD", "VHS", "VHS-Copy", "DivX", "VCD", "Other", "TV"};
        // The row names carry the word, so a failure shows which medium word broke.
        QTest::addRow("medium %s", word)
            << h << (QByteArray("A,") + word)
            << QStringLiteral("A|1000|%1|?|_|-|").arg(QLatin1String(code))
            << (own ? QStringList()
                    : QStringList{QStringLiteral("'%1' read as %2: line 2")
                                      .arg(w, QLatin1String(labels[QByteArray(code).toInt()]))})
            << QStringList();
    }
}

void TstMovieImport::values() {
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, cells);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, problems);
    const Plan plan = planOf(QByteArray(header + cells + "\n"));
    QCOMPARE(plan.movies.size(), 1);
    QTEST(row(plan.movies[0]), "movie");
    QCOMPARE(shown(plan.changes), changes.join(QLatin1Char('\n')));
    QCOMPARE(shown(plan.problems), problems.join(QLatin1Char('\n')));
}

// A cause that touches many rows is one note with its lines, never one a row.
void TstMovieImport::notesSayEachCauseOnce() {
    // Ratings cycle through 1 to 10, so the ten-point scale is found. Director is a column no
    // field takes.
    QByteArray csv = "Title,Rating,Director\n";
    for (int i = 0; i < 300; ++i) {
        csv += "Movie " + QByteArray::number(i) + "," + QByteArray::number(i % 10 + 1) + ",X\n";
    }
    csv += ",5,X\n";
    const Plan plan = planOf(csv);
    QCOMPARE(plan.movies.size(), 300);
    // Without a medium column or a chosen default, the guessed medium here is VHS, not the DivX
    // that siteExport sets.
    QCOMPARE(shown(plan.changes),
             joined({QStringLiteral("ratings on a scale of 1 to 10 halved: lines 2-301"),
                     QStringLiteral("no medium given; the movies get VHS: lines 2-301")}));
    QCOMPARE(shown(plan.problems),
             joined({QStringLiteral("columns no field takes, left out: 'Director': line 1"),
                     QStringLiteral("the name is empty; the row is left out: line 302")}));
}

void TstMovieImport::malformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("problems");
    const QByteArray h = "Name,Year,Format\r\n";
    // Extra values are dropped but both rows are kept, and the two lines share one problem.
    QTest::newRow("too many values")
        << h + "Alien,1979,DVD,extra\r\nBrazil,1985,DVD,more\r\n"
        << QStringList{QStringLiteral("Alien"), QStringLiteral("Brazil")}
        << QStringList{QStringLiteral(
               "more values than the header has columns; the rest are left out: lines 2-3")};
    QTest::newRow("quote never closed")
        << h + "Alien,1979,DVD\r\n\"Brazil,1985,DVD\r\nCube,1997,DVD\r\n"
        << QStringList{QStringLiteral("Alien"),
                       QStringLiteral("Brazil,1985,DVD\r\nCube,1997,DVD\r\n")}
        << QStringList{QStringLiteral(
               "a quoted value is never closed; the row is read as it stands: line 3")};
    QTest::newRow("no name column")
        << QByteArray("Year,Format\r\n1979,DVD\r\n") << QStringList()
        << QStringList{
               QStringLiteral("no column is called Name or Title; nothing is imported: line 1")};
    // A file with no bytes has no line to point at, so its note has no line part.
    QTest::newRow("empty file") << QByteArray() << QStringList()
                                << QStringList{
                                       QStringLiteral("the file is empty; nothing is imported")};
    // The length is given because the bytes contain a NUL. The junk is read as a one-line header
    // with no name column.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01\"\x80", 5) << QStringList()
                                 << QStringList{QStringLiteral(
                                        "no column is called Name or Title; nothing is "
                                        "imported: line 1")};
}

void TstMovieImport::malformed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const Plan plan = planOf(bytes);
    QStringList read;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        read.append(m.name);
    }
    QCOMPARE(read, names);
    QFETCH(QStringList, problems);
    QCOMPARE(shown(plan.problems), problems.join(QLatin1Char('\n')));
    // A plan is usable exactly when at least one movie was read.
    QCOMPARE(plan.usable, !names.isEmpty());
}

// Rows past a full collection are counted as not fitting; a file of far more rows than any
// collection has is given up at once, and nothing of it is kept.
void TstMovieImport::tooManyRows() {
    QByteArray csv = "Name\n";
    // Five rows past the limit are enough for readCsv to give up.
    for (int i = 0; i < MovieImport::kMaxRowsRead + 5; ++i) {
        csv += "M\n";
    }
    const MovieImport::Sheet sheet = MovieImport::readCsv(csv);
    // The sheet keeps no rows at all, only the error, so makePlan below has nothing to import.
    QVERIFY(sheet.rows.isEmpty());
    QCOMPARE(sheet.error, QStringLiteral("the file has more than 100000 rows, and a collection "
                                         "holds 10000 movies at most; nothing is imported"));
    const Plan plan = MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
    QVERIFY(!plan.usable);
    QVERIFY(plan.movies.isEmpty());
}

// The same name and year, whatever the case and accents, is the same movie: left out
// unless taken.
void TstMovieImport::duplicates() {
    MovieTable t;
    addMovie(t, QStringLiteral("Am\u00e9lie"), 2001, 1);
    addMovie(t, QStringLiteral("Alien"), 1979, 3);
    // The collection holds Amélie (1) and Alien 1979 (2). "AMELIE,2001" matches 1 despite case and
    // accent; "Alien,1986" differs in year; "alien,1979" matches 2.
    const Plan plan = planOf("Name,Year\nAMELIE,2001\nAlien,1986\nalien,1979\nBrazil,1985\n", t);
    // duplicateOf holds the collection number of the matching movie, or 0 for a new one.
    QCOMPARE(plan.duplicateOf, (QList<int>{1, 0, 2, 0}));
    // By default, duplicates are left out and new movies taken.
    MovieImport::Decision decision = MovieImport::defaultDecision(plan);
    QCOMPARE(decision.take, (QList<bool>{false, true, false, true}));
    QCOMPARE(MovieImport::addingCount(t, plan, decision), 2);
    // Taking the duplicate alien too adds three movies: 2 + 3 = 5. They go to the end in file
    // order, so Brazil is number 5.
    decision.take[2] = true;
    MovieTable after = t;
    QVERIFY(MovieImport::apply(after, plan, decision));
    QCOMPARE(after.MovieCount, 5);
    QCOMPARE(after.MovieName[5], QStringLiteral("Brazil"));
    // With no medium column, all three get medium 3, so FormatCount[3] is Alien's 1 plus 3.
    QCOMPARE(after.FormatCount[3], 4);
}

namespace {

// Numbers 1 to 4: Alien (1978, DVD, rating 3), Brazil (VHS), Cube (DivX) and Dune (DVD). kEdited's
// "No." column refers to these numbers.
MovieTable updateCollection() {
    MovieTable t;
    addMovie(t, QStringLiteral("Alien"), 1978, 1, QStringLiteral("3"));
    addMovie(t, QStringLiteral("Brazil"), 1985, 3);
    addMovie(t, QStringLiteral("Cube"), 1997, 5);
    addMovie(t, QStringLiteral("Dune"), 1984, 1);
    return t;
}

// Reelkeep's export of the collection, edited in a spreadsheet: Alien's year and rating
// mended, Brazil unchanged, Cube deleted, Dune on another medium, one row added.
const QByteArray kEdited =
    "No.,Format,Name,Year,Region,Genre,Rating,Comment\r\n"
    "1,DVD,Alien,1979,,,4,\r\n"
    "2,VHS,Brazil,1985,,,,\r\n"
    "4,VCD,Dune,1984,,,,\r\n"
    ",DVD,Eraserhead,1977,,,,\r\n";

}  // namespace

void TstMovieImport::update() {
    const MovieTable t = updateCollection();
    const Plan plan = planOf(kEdited, t);
    // The "No." values match this collection's movies, so the file is read as an update of it.
    QVERIFY(plan.update);
    // Only rows that differ become updates; Brazil matches its movie and is not listed.
    QCOMPARE(plan.updates.size(), 2);
    QCOMPARE(plan.updates[0].number, 1);
    QCOMPARE(plan.updates[0].differences(), QStringLiteral("Year: 1978 -> 1979; Rating: 3 -> 4"));
    QCOMPARE(plan.updates[1].number, 4);
    QCOMPARE(plan.updates[1].differences(), QStringLiteral("Medium: DVD -> VCD"));
    // The row with no number is a new movie. DVD maps to format 1.
    QCOMPARE(rows(plan.movies), QStringList{QStringLiteral("Eraserhead|1977|1|?|_|-|")});
    // Cube, number 3, is in the collection but not in the file.
    QCOMPARE(plan.missing, QList<int>{3});

    // The default decision keeps missing movies: four plus Eraserhead makes five, and Cube stays
    // at 3.
    MovieImport::Decision decision = MovieImport::defaultDecision(plan);
    MovieTable kept = t;
    QVERIFY(MovieImport::apply(kept, plan, decision));
    QCOMPARE(kept.MovieCount, 5);
    QCOMPARE(kept.MovieName[3], QStringLiteral("Cube"));
    QCOMPARE(kept.MovieYear[1], 1979);
    // FormatCount[1] was 2 (Alien, Dune). Dune moves to 6 and Eraserhead joins, so it stays 2.
    QCOMPARE(kept.FormatCount[1], 2);  // Alien and Eraserhead; Dune left
    QCOMPARE(kept.FormatCount[6], 1);

    // Removing the missing Cube closes up the numbers: Dune moves from 4 to 3, and DivX's count
    // drops to 0.
    decision.removeMissing = true;
    MovieTable removed = t;
    QVERIFY(MovieImport::apply(removed, plan, decision));
    QCOMPARE(removed.MovieCount, 4);
    QStringList names;
    for (int i = 1; i <= removed.MovieCount; ++i) {
        names.append(removed.MovieName[i]);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Alien"), QStringLiteral("Brazil"),
                                 QStringLiteral("Dune"), QStringLiteral("Eraserhead")}));
    QCOMPARE(removed.FormatCount[5], 0);

    // The same file into another collection adds its movies: the numbers are not its own.
    MovieTable other;
    addMovie(other, QStringLiteral("Zardoz"), 1974, 1);
    // Zardoz alone does not match the file's numbers, so every row, Eraserhead included, is a new
    // movie.
    const Plan elsewhere = planOf(kEdited, other);
    QVERIFY(!elsewhere.update);
    QCOMPARE(elsewhere.movies.size(), 4);
}

void TstMovieImport::updateIsOneUndoStep() {
    Collection collection;
    // Filling through edit puts the starting table on the undo stack, so the one undo below can
    // only reach back to it.
    collection.edit(QStringLiteral("Fill"), [](MovieTable& t) {
        t = updateCollection();
        return true;
    });
    const MovieTable before = collection.table();
    const Plan plan = planOf(kEdited, collection.table());
    MovieImport::Decision decision = MovieImport::defaultDecision(plan);
    decision.removeMissing = true;
    // The import updates two movies, removes Cube and adds Eraserhead in one call.
    QVERIFY(collection.importPlan(plan, decision));
    // 4 - 1 + 1 = 4.
    QCOMPARE(collection.movieCount(), 4);
    collection.undo();
    // The count is 4 both before and after, so only the movie-by-movie and format-count
    // comparisons show that all parts of the import were undone together.
    QCOMPARE(collection.movieCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(collection.table().movie(i), before.movie(i));
    }
    QCOMPARE(collection.table().FormatCount, before.FormatCount);
}

void TstMovieImport::linesText_data() {
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QList<int>{4} << "line 4";
    // Consecutive lines collapse into runs joined by "-"; single lines stand alone.
    QTest::newRow("runs") << QList<int>{2, 3, 4, 6, 9, 10} << "lines 2-4, 6, 9-10";
    QList<int> many;
    // 49 even lines from 2 to 98. Twelve are listed, and the remaining 49 - 12 = 37 are counted.
    for (int i = 2; i < 100; i += 2) {
        many.append(i);
    }
    QTest::newRow("many") << many << "lines 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24 and 37 more";
}

void TstMovieImport::linesText() {
    QFETCH(QList<int>, lines);
    // The note's text is empty; only its lines matter to linesText.
    const MovieImport::Note note{QString(), lines};
    QTEST(note.linesText(), "text");
}

// Generates main with a non-GUI application, since the tests need no window.
QTEST_GUILESS_MAIN(TstMovieImport)
// A file from outside goes to the import when its name says list or spreadsheet, or its
// content is a zip archive whatever its name; a collection, named or not, does not.
void TstMovieImport::movieListsToldFromCollections_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("list");
    // First line of a collection file; with or without the .kvr extension, its content keeps it
    // from counting as a list.
    const QByteArray kvr = "kvr.database10b2\r\n";
    // Zip content starts with the "PK\x03\x04" signature. The length is given explicitly and
    // covers all eight bytes.
    const QByteArray zip("PK\x03\x04rest", 8);
    QTest::newRow("csv") << "movies.csv" << QByteArray("Title,Year\r\n") << true;
    QTest::newRow("CSV, capitals") << "MOVIES.CSV" << QByteArray("Title\r\n") << true;
    QTest::newRow("tsv") << "movies.tsv" << QByteArray("Title\tYear\n") << true;
    QTest::newRow("txt") << "movies.txt" << QByteArray("Title\n") << true;
    QTest::newRow("xlsx") << "movies.xlsx" << zip << true;
    QTest::newRow("ods") << "movies.ods" << zip << true;
    QTest::newRow("a workbook without its extension") << "download" << zip << true;
    QTest::newRow("a collection") << "movies.kvr" << kvr << false;
    QTest::newRow("a collection without its extension") << "movies" << kvr << false;
    // An empty file is not a list even though its name says nothing against it.
    QTest::newRow("an empty file") << "empty" << QByteArray() << false;
}

void TstMovieImport::movieListsToldFromCollections() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, list);
    // Each row writes its file into a fresh temporary directory, so names cannot clash.
    // isMovieList then reads the real file, both its name and its content.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(MovieImport::isMovieList(path), list);
}

#include "tst_movie_import.moc"
