// Ant Movie Catalog's collections read for the import: the binary file of every version
// from 3.1 to 4.2 and the XML, the values as the program shows them, what is left behind
// said once, and the files that are refused: other versions, damaged and hostile ones.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"
#include "import_notes.h"
#include "model/movie_table.h"
#include "test_files.h"

#include <QTest>
#include <QtEndian>

namespace {

// The path is built under "catalogues/amc/" and handed to the shared fixture loader; the temporary
// QByteArray lives until the end of the full expression, so the pointer from constData() stays
// valid for the whole call.
QByteArray amcFixture(const char* name) {
    return fixture(QByteArray(QByteArrayLiteral("catalogues/amc/") + name).constData());
}

// Each movie's row as "line: field|field|...", in the order of the columns.
QStringList rowsOf(const MovieImport::Sheet& sheet) {
    // Rows are written as "line: cell|cell|...", so an empty cell shows as nothing between two
    // bars and a row of eleven empty cells reads "3: ||||||||||".
    QStringList rows;
    // The loop starts at 1 because row 0 of every sheet is the header, which reads() checks on its
    // own against kHeader.
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        const Csv::Record& r = sheet.rows[i];
        rows.append(QString::number(r.line) + QStringLiteral(": ") +
                    r.fields.join(QLatin1Char('|')));
    }
    return rows;
}

// The reader's refusals name the program first, so every expected error in these tests is built
// through the same wording with only the reason changed.
QString unreadable(const QString& reason) {
    return Catalogue::unreadable("Ant Movie Catalog", reason);
}

// The binary catalogues store their numbers as four little-endian bytes, so 5 becomes 05 00 00 00
// and -1 becomes FF FF FF FF.
QByteArray int32(qint32 n) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(n, bytes.data());
    return bytes;
}

// A catalogue of version 3.1 of `count` movies, each "Alien", 1979, rated 6 of 10.
QByteArray binaryOf(int count) {
    // The header is followed by five zero words and then the movies; "owner cut short" chops two
    // bytes off binaryOf(0) to end the file inside those words.
    QByteArray file = " AMC_3.1 Ant Movie Catalog 3.1.x   www.buypin.com  www.ant.be.tf ";
    file += int32(0).repeated(5);
    // The int32(5) before "Alien" is that string's length prefix, which "a string of length -1"
    // swaps for -1; the 6 is the rating that manyMovies expects halved to 3 beside the year 1979.
    const QByteArray movie = int32(1) + int32(0) + int32(6) + int32(1979) + int32(-1).repeated(4) +
                             '\1' + int32(0).repeated(2) + int32(5) + "Alien" +
                             int32(0).repeated(16) + int32(0) + int32(0);
    // Every record is the same bytes, so count only sets how many movies follow, and 0 leaves the
    // header and zero words alone, as "binary, no movies" needs.
    return file + movie.repeated(count);
}

// Each movie is one self-closed element with Rating 6.0, which is halved to 3 like the binary one,
// so manyMovies can expect the same last row from either form.
QByteArray xmlOf(int count) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AntMovieCatalog Format=\"42\"><Catalog>"
           "<Contents>\n" +
           QByteArray(
               "<Movie Number=\"1\" Rating=\"6.0\" OriginalTitle=\"Alien\" "
               "Year=\"1979\"/>\n")
               .repeated(count) +
           "</Contents></Catalog></AntMovieCatalog>\n";
}

// The two literals join into "Original Title", giving eleven names; since reads() also requires
// every row to have kColumnCount cells, the header fixes that count at eleven.
const QString kHeader = QStringLiteral(
    "Title|Year|Medium|Region|Genre|Rating|Comment|Original "
    "Title|Plot|Director|Actors");

// What the XML fixture gives, whatever its encoding.
const QStringList kXmlRows = {
    QStringLiteral("1: Le Fabuleux Destin d'Am\u00e9lie Poulain|2001|DVD|R2|Comedy, Romance|5|"
                   "\"Lovely\"\nAgain soon|Am\u00e9lie|Paris.\nA shy waitress.|Jean-Pierre "
                   "Jeunet|Audrey Tautou, Mathieu Kassovitz, Rufus"),
    QStringLiteral("2: Brazil|1985|VHS|||4||Brazil|||"),
    QStringLiteral("3: Stalker||||Drama, Sci-Fi|||Stalker|||"),
};
// Both XML fixtures share these notes, and QTEST compares lists, so the reader must give them in
// this order and with this wording for either encoding.
const QStringList kXmlNotes = {
    QStringLiteral("regions written as the pick list writes them ('Region 2' as 'R2'): movie 1"),
    QStringLiteral("ratings on a scale of 0 to 10 halved: movies 1-2"),
    QStringLiteral("ratings rounded to the nearest half step: movie 1"),
    QStringLiteral("pictures of 1 movie left behind"),
    QStringLiteral("seen marks of 1 movie left behind"),
    QStringLiteral("1 movie lent: to Jos\u00e9 & Ana; the loans are left behind"),
    QStringLiteral("fields of your own of 1 movie left behind: Location, Shelf"),
    QStringLiteral("values Reelkeep has no field for, left behind: Rating (1 movie), Length (1 "
                   "movie), Color Tag (1 movie), Media Label (1 movie), Source (1 movie), "
                   "Country (1 movie), Video Format (1 movie), Languages (1 movie), Extras (1 "
                   "movie), Tagline (1 movie)"),
};

}  // namespace

// Each _data slot fills the table that QTest runs its namesake through, one named row at a time.
class Test_amc_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data();
    void reads();
    void refusals_data();
    void refusals();
    void everyCut();
    void recognition_data();
    void recognition();
    void plan();
    void manyMovies_data();
    void manyMovies();
};

// Every version's record read field by field: the translated title over the original, the
// rating on its version's scale (4.2's own rating before the other), genres and actors split,
// the region out of the video format, and the rest said once.
void Test_amc_reader::reads_data() {
    // Each row gives the file's bytes, the movie rows expected after the header, and the notes in
    // the order the reader gives them.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("notes");

    // ICQ number in the owner block; no medium yet; the rating on 0-10; a picture's path.
    QTest::newRow("3.1") << amcFixture("amc_3.1.amc")
                         << QStringList{
                                QStringLiteral("1: Alien|1979||R2|Horror, Sci-Fi|4|Seen "
                                               "twice,\nthe second time in 70 mm|Alien|The "
                                               "crew of a towing ship meets a stowaway.|Ridley "
                                               "Scott|Sigourney Weaver, Tom Skerritt, John Hurt"),
                                QStringLiteral("2: Die Reifepr\u00fcfung|||||||The Graduate|||"),
                            }
                         << QStringList{
                                QStringLiteral("regions written as the pick list writes them "
                                               "('Region 2' as 'R2'): movie 1"),
                                QStringLiteral("ratings on a scale of 0 to 10 halved: movie 1"),
                                QStringLiteral("pictures of 1 movie left behind"),
                                QStringLiteral("1 movie lent: to Anna; the loans are left behind"),
                                QStringLiteral("values Reelkeep has no field for, left behind: "
                                               "Length (1 movie), Country (1 movie), Video "
                                               "Format (1 movie), Media Label (1 movie)"),
                            };
    // The medium and the source come; 0 is no rating, no length and no discs.
    QTest::newRow("3.3") << amcFixture("amc_3.3.amc")
                         << QStringList{
                                QStringLiteral("1: Brazil|1985|DVD||Comedy, Drama|5||Brazil|||"),
                                QStringLiteral("2: Stalker|1979|VHS||Drama, Sci-Fi|||Stalker|||"),
                            }
                         << QStringList{
                                QStringLiteral("ratings on a scale of 0 to 10 halved: movie 1"),
                                QStringLiteral("values Reelkeep has no field for, left behind: "
                                               "Disks (1 movie), Source (1 movie)"),
                            };
    // No ICQ number; the rating on 0-100; an embedded picture; a movie of nothing at all.
    QTest::newRow("3.5") << amcFixture("amc_3.5.amc")
                         << QStringList{
                                QStringLiteral("1: Le Fabuleux Destin d'Am\u00e9lie "
                                               "Poulain|2001|CD-ROM|||4.5||Am\u00e9lie|||"),
                                QStringLiteral("2: Metropolis|1927|||Sci-Fi|5|Restored "
                                               "print|Metropolis|||"),
                                QStringLiteral("3: ||||||||||"),
                            }
                         << QStringList{
                                QStringLiteral("ratings on a scale of 0 to 100 divided by 20: "
                                               "movies 1-2"),
                                QStringLiteral("ratings rounded to the nearest half step: movie 1"),
                                QStringLiteral("pictures of 1 movie left behind"),
                                QStringLiteral("values Reelkeep has no field for, left behind: "
                                               "Video Format (1 movie), Languages (1 movie), "
                                               "Subtitles (1 movie)"),
                            };
    // The user's own fields: a list with its choices, one named by its tag alone.
    QTest::newRow("4.0") << amcFixture("amc_4.0.amc")
                         << QStringList{
                                QStringLiteral("1: Heat|1995|DVD|||3.5||Heat|||"),
                                QStringLiteral("2: Ronin|1998||||2||Ronin|||"),
                            }
                         << QStringList{
                                QStringLiteral("ratings on a scale of 0 to 100 divided by 20: "
                                               "movies 1-2"),
                                QStringLiteral("fields of your own of 2 movies left behind: "
                                               "Shelf, Bought on, Price"),
                            };
    // The definitions' further members and the colour mark; the list type in capitals.
    QTest::newRow("4.1") << amcFixture("amc_4.1.amc")
                         << QStringList{
                                QStringLiteral("1: Fargo|1996||||4.5||Fargo||Joel Coen, Ethan "
                                               "Coen|"),
                                QStringLiteral("2: Blood Simple|1984|||Crime, "
                                               "Thriller|||Blood Simple|||"),
                            }
                         << QStringList{
                                QStringLiteral("ratings on a scale of 0 to 100 divided by 20: "
                                               "movie 1"),
                                QStringLiteral("fields of your own of 1 movie left behind: "
                                               "Favourite, Shelf"),
                                QStringLiteral("values Reelkeep has no field for, left behind: "
                                               "Color Tag (1 movie)"),
                            };
    // The user's rating over the other one, which counts only when the user's is empty (a
    // user's 0 is no rating) and is else left behind; the date watched is a seen mark; the
    // extras.
    QTest::newRow("4.2") << amcFixture("amc_4.2.amc")
                         << QStringList{
                                QStringLiteral("1: Sueurs froides|1958|Blu-ray|||5|Caf\u00e9 "
                                               "scene!|Vertigo|||"),
                                QStringLiteral("2: Rear Window|1954||R1||3||Rear Window|||"),
                                QStringLiteral("3: The Birds|1963||||||The Birds|||"),
                            }
                         << QStringList{
                                QStringLiteral("ratings on a scale of 0 to 100 divided by 20: "
                                               "movies 1-2"),
                                QStringLiteral("ratings rounded to the nearest half step: movie 1"),
                                QStringLiteral("regions written as the pick list writes them "
                                               "('Region 2' as 'R2'): movie 2"),
                                QStringLiteral("seen marks of 1 movie left behind"),
                                QStringLiteral("fields of your own of 1 movie left behind: "
                                               "Location"),
                                QStringLiteral("values Reelkeep has no field for, left behind: "
                                               "Rating (2 movies), Writer (1 movie), Composer (1 movie), "
                                               "Certification (1 movie), File Path (1 movie), "
                                               "Extras (1 movie), Video Format (1 movie)"),
                            };
    // Attributes, "|" for line breaks, entities, a rating of 0-10 with and without its
    // decimal, -1 for nothing, an attribute of no known field, the labels of the user's own
    // fields from their definitions.
    QTest::newRow("XML, Windows-1252") << amcFixture("amc_42.xml") << kXmlRows << kXmlNotes;
    // Giving the same rows and notes as the Windows-1252 fixture checks that the declared encoding
    // changes nothing in the values read.
    QTest::newRow("XML, UTF-8") << amcFixture("amc_utf8.xml") << kXmlRows << kXmlNotes;
    // The outside DTD is never fetched.
    QTest::newRow("XML, outside DTD")
        << amcFixture("amc_outside_dtd.xml")
        << QStringList{QStringLiteral("1: Vertigo|1958||||||Vertigo|||")} << QStringList();
    // An empty collection still passes reads(), which requires the header row, so the sheet holds
    // the header alone and no notes.
    QTest::newRow("XML, no movies")
        << amcFixture("amc_empty.xml") << QStringList() << QStringList();
    // binaryOf(0) stops right after the five zero words, so the reader must accept a file that
    // ends cleanly before any movie.
    QTest::newRow("binary, no movies") << binaryOf(0) << QStringList() << QStringList();
}

void Test_amc_reader::reads() {
    QFETCH(QByteArray, file);
    // The reader gets the bytes alone, with no file name, so binary and XML must be told apart by
    // their content.
    const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(file);
    QCOMPARE(sheet.error, QString());
    QVERIFY(sheet.byMovie);
    QVERIFY(!sheet.rows.isEmpty());
    QCOMPARE(sheet.rows.first().fields.join(QLatin1Char('|')), kHeader);
    for (const Csv::Record& r : sheet.rows) {
        // The header row is checked too, so each movie row is padded with empty cells to the full
        // width rather than cut after its last value.
        QCOMPARE(r.fields.size(), Catalogue::kColumnCount);
    }
    QTEST(rowsOf(sheet), "rows");
    // Notes are compared as they are shown, so both the counts and the movie ranges such as
    // "movies 1-2" must match.
    QTEST(shownNotes(sheet.notes), "notes");
}

// Other versions, damaged and hostile files, each with its sentence and nothing read.
void Test_amc_reader::refusals_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    // Every truncated or overlong binary file must fail with this one sentence, not with a partly
    // read sheet.
    const QString pastTheEnd = unreadable(Catalogue::pastTheEnd());
    QTest::newRow("4.3") << amcFixture("amc_4.3.amc")
                         << Catalogue::newerVersion("Ant Movie Catalog", QStringLiteral("4.3"));
    // leftJustified(65) pads with spaces to 65 bytes, so the header is long enough and only the
    // version number can cause the refusal.
    QTest::newRow("5.0") << QByteArray(" AMC_5.0 Ant Movie Catalog 5.0.x").leftJustified(65)
                         << Catalogue::newerVersion("Ant Movie Catalog", QStringLiteral("5.0"));
    // 4.10 is expected to count as newer than 4.2, so the parts of the version are compared as
    // numbers, not as text, where "4.10" would sort before "4.2".
    QTest::newRow("4.10") << QByteArray(" AMC_4.10 Ant Movie Catalog").leftJustified(65)
                          << Catalogue::newerVersion("Ant Movie Catalog", QStringLiteral("4.10"));
    // For XML the version is the root's Format attribute, and 43 is one past the 42 read above.
    QTest::newRow("XML format 43")
        << amcFixture("amc_43.xml")
        << Catalogue::newerVersion("Ant Movie Catalog", QStringLiteral("43"));
    // Older versions get their own sentence naming the version, distinct from the newer-version
    // refusal.
    QTest::newRow("3.0") << amcFixture("amc_3.0.amc")
                         << unreadable(QStringLiteral(
                                "it is of format version 3.0, older than Reelkeep can read"));
    QTest::newRow("1.0-2.1") << amcFixture("amc_2.1.amc")
                             << unreadable(QStringLiteral("it is of format version 1.0\u20132.1, "
                                                          "older than Reelkeep can read"));
    QTest::newRow("2.0 header") << QByteArray(" AMC_2.0 ").leftJustified(65)
                                << unreadable(QStringLiteral("it is of format version 2.0, "
                                                             "older than Reelkeep can read"));
    // The file ends inside the header itself, before any version can be read in full.
    QTest::newRow("header cut short") << QByteArray(" AMC_4.2 Ant Movie") << pastTheEnd;
    QTest::newRow("owner cut short") << binaryOf(0).chopped(2) << pastTheEnd;
    QTest::newRow("last movie cut short") << amcFixture("amc_cut.amc") << pastTheEnd;
    QTest::newRow("a string past the end") << amcFixture("amc_long_string.amc") << pastTheEnd;
    // A negative length must be refused as running past the end rather than taken as an empty
    // string.
    QTest::newRow("a string of length -1")
        << QByteArray(binaryOf(1))
               .replace(QByteArray(int32(5) + "Alien"), QByteArray(int32(-1) + "Alien"))
        << pastTheEnd;
    QTest::newRow("more fields of one's own than the file holds")
        << amcFixture("amc_many_fields.amc") << pastTheEnd;
    // An XML file whose root belongs to another program is refused as holding no collection.
    QTest::newRow("XML, another root")
        << QByteArray("<?xml version=\"1.0\"?><collection type=\"GCfilms\"/>")
        << unreadable(Catalogue::noCollection());
    QTest::newRow("XML, no catalog")
        << amcFixture("amc_no_catalog.xml") << unreadable(Catalogue::noCollection());
    // Declared entities are refused outright, so no value can be built by expanding them.
    QTest::newRow("XML, entities declared")
        << amcFixture("amc_entities.xml")
        << unreadable(QStringLiteral("it declares entities of its own, which Reelkeep does not "
                                     "expand"));
    // Nesting is capped at 64 levels, and one level more refuses the whole file.
    QTest::newRow("XML, nested too deep")
        << amcFixture("amc_deep.xml")
        << unreadable(QStringLiteral("its elements nest more than 64 levels deep"));
    // The parser's own message is passed on inside the sentence, with the line where it stopped.
    QTest::newRow("XML, cut short")
        << amcFixture("amc_unclosed.xml")
        << unreadable(
               QStringLiteral("it is not well-formed XML (line 2: Premature end of document.)"));
    QTest::newRow("XML, a fault that quotes line breaks")
        << QByteArray("<?xml version=\"1.0\" encoding=\"\r\nlatin-9\"?>\n<AntMovieCatalog/>")
        << unreadable(QStringLiteral(
               "it is not well-formed XML (line 2: latin-9 is an invalid encoding name.)"));
    // Empty input is refused as holding no collection, not as cut short.
    QTest::newRow("nothing") << QByteArray() << unreadable(Catalogue::noCollection());
}

// A refusal keeps nothing: neither the header row nor any notes are left in the sheet.
void Test_amc_reader::refusals() {
    QFETCH(QByteArray, file);
    const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(file);
    QTEST(sheet.error, "error");
    QVERIFY(sheet.rows.isEmpty());
    QVERIFY(sheet.notes.isEmpty());
}

// A file cut anywhere gives the movies before the cut when it falls between two, else it
// fails: never a movie made of the wrong bytes.
void Test_amc_reader::everyCut() {
    // The whole file is read once as the reference that every shorter read is checked against.
    const QByteArray file = amcFixture("amc_4.2.amc");
    const QStringList all = rowsOf(Catalogue::readAntMovieCatalog(file));
    int whole = 0;
    // Every prefix is tried, from 9 bytes up to one byte short of the whole file.
    for (qsizetype size = 9; size < file.size(); ++size) {
        const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(file.first(size));
        if (sheet.error.isEmpty()) {
            const QStringList rows = rowsOf(sheet);
            // A prefix that reads must give exactly the first rows of the full read, so a cut
            // never yields an altered or extra movie.
            QCOMPARE(rows, all.first(rows.size()));
            ++whole;
        } else {
            // Any prefix that does not read must fail with the past-the-end sentence and no other.
            QCOMPARE(sheet.error, unreadable(Catalogue::pastTheEnd()));
        }
    }
    // After the definitions and after the first and the second movie.
    QCOMPARE(whole, 3);
}

// The program's files by their bytes alone, whatever their name; no other program's.
void Test_amc_reader::recognition_data() {
    // Each row gives the first bytes of a file and whether they should be taken for this program's
    // catalogue.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("amc");

    // Files this reader refuses, such as 4.3, 3.0, entities or format 43, are still recognised, so
    // they reach this reader and get its own refusal.
    for (const char* name :
         {"amc_3.1.amc", "amc_4.2.amc", "amc_4.3.amc", "amc_3.0.amc", "amc_2.1.amc", "amc_42.xml",
          "amc_utf8.xml", "amc_43.xml", "amc_entities.xml", "amc_outside_dtd.xml"}) {
        QTest::newRow(name) << amcFixture(name) << true;
    }
    // The 30 UTF-16 characters of the root are 60 bytes, so the literal's terminator is left out;
    // FF FE is the byte order mark ahead of them.
    QTest::newRow("UTF-16 XML")
        << QByteArray("\xFF\xFE") +
               QByteArray::fromRawData(
                   reinterpret_cast<const char*>(u"<AntMovieCatalog Format=\"42\"/>"), 30 * 2)
        << true;
    // Only the root element counts, so a catalogue element nested inside another program's root is
    // not recognised.
    QTest::newRow("XML with an AMC movie inside")
        << QByteArray("<?xml version=\"1.0\"?><tellico><AntMovieCatalog/></tellico>") << false;
    QTest::newRow("GCstar")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection type=\"GCfilms\" "
               "items=\"1\"><item title=\"Alien\"/></collection>")
        << false;
    // The length is given as 10 because the zip signature holds zero bytes, which would otherwise
    // end the string.
    QTest::newRow("zip") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) << false;
    // The program's name inside a CSV's text is not enough to be recognised.
    QTest::newRow("CSV") << QByteArray("Title,Year\nAnt Movie Catalog,2003\n") << false;
    // A header with no version after "AMC_" is not taken for a catalogue.
    QTest::newRow("no version") << QByteArray(" AMC_ Ant Movie Catalog").leftJustified(65) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// Only the recognition check runs here; whether the file is then readable is left to refusals().
void Test_amc_reader::recognition() {
    QFETCH(QByteArray, head);
    QTEST(Catalogue::isAntMovieCatalog(head), "amc");
}

// Through the import: the columns found by their names, the media mapped, the years read.
void Test_amc_reader::plan() {
    // The 4.2 sheet goes through the same column guessing and planning as any import, against an
    // empty table.
    const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(amcFixture("amc_4.2.amc"));
    const MovieImport::Plan plan =
        MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
    QVERIFY(plan.usable);
    QStringList movies;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        // The format is compared as its number, and the other fields as the plan holds them.
        movies.append(QStringList{m.name, QString::number(m.year), QString::number(m.format),
                                  m.region, m.genre, m.rating, m.comment}
                          .join(QLatin1Char('|')));
    }
    // An empty region in the sheet comes out as "?", an empty rating as "-", and the genre of all
    // three as "_", while "R1" and the ratings 5 and 3 pass through unchanged.
    QCOMPARE(movies, (QStringList{
                         QStringLiteral("Sueurs froides|1958|7|?|_|5|Caf\u00e9 scene!"),
                         QStringLiteral("Rear Window|1954|3|R1|_|3|"),
                         QStringLiteral("The Birds|1963|3|?|_|-|"),
                     }));
}

// A full collection is read whole; past the most movies a file may hold, the reader stops
// at once and nothing is kept.
void Test_amc_reader::manyMovies_data() {
    // Each row gives a generated file and the number of movies it holds.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");

    // 10000 identical binary records are read whole, each giving the same row.
    QTest::newRow("binary, a full collection") << binaryOf(10000) << 10000;
    QTest::newRow("XML, a full collection") << xmlOf(10000) << 10000;
    // One movie past the limit must fail, in both forms.
    const int tooMany = Catalogue::Builder::kMaxMovies + 1;
    QTest::newRow("binary, too many") << binaryOf(tooMany) << tooMany;
    QTest::newRow("XML, too many") << xmlOf(tooMany) << tooMany;
}

void Test_amc_reader::manyMovies() {
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    const MovieImport::Sheet sheet = Catalogue::readAntMovieCatalog(file);
    // Past the limit the reader must refuse with this sentence and keep no rows at all, not even
    // those read before the limit.
    if (count > Catalogue::Builder::kMaxMovies) {
        QCOMPARE(sheet.error,
                 unreadable(QStringLiteral("it holds more than 100000 movies, and a collection "
                                           "holds 10000 at most")));
        QVERIFY(sheet.rows.isEmpty());
        return;
    }
    QCOMPARE(sheet.error, QString());
    // One row per movie plus the header row.
    QCOMPARE(sheet.rows.size(), count + 1);
    // The last row's line equals the movie count, so lines number the movies from 1, not the lines
    // of the file's text.
    QCOMPARE(sheet.rows.last().line, count);
    // The rating 6 of 10 comes out halved as 3, in the sixth of the eleven cells.
    QCOMPARE(sheet.rows.last().fields.join(QLatin1Char('|')),
             QStringLiteral("Alien|1979||||3||Alien|||"));
    // All the movies share one note, with their numbers joined into one range such as "movies
    // 1-10000".
    QCOMPARE(shownNotes(sheet.notes),
             QStringList{
                 QStringLiteral("ratings on a scale of 0 to 10 halved: movies 1-%1").arg(count)});
}

// The tests run without a GUI application, and the .moc include supplies the meta-object of the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(Test_amc_reader)
#include "tst_amc_reader.moc"
