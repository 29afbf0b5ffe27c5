// The XML exports of Data Crow, Griffith, Movie Collector and Delicious Library: each file
// claimed by its own reader alone, read into the catalogue sheet (values, the notes of what
// is left behind), refused when it holds other things or is damaged or hostile, and bounded
// in the movies it takes.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"
#include "import_notes.h"
#include "model/movie_table.h"
#include "test_files.h"

#include <QTest>

using Catalogue::Holding;

namespace {

// Pairs a reader's detection function with its read function. Both take a byte view, so the same
// file bytes can go to either.
struct Reader {
    bool (*is)(QByteArrayView);
    MovieImport::Sheet (*read)(QByteArrayView);
};

// The order matches the enum below, so kGriffith and the others index this array.
const Reader kReaders[] = {
    {Catalogue::isDataCrow, Catalogue::readDataCrow},
    {Catalogue::isGriffith, Catalogue::readGriffith},
    {Catalogue::isMovieCollector, Catalogue::readMovieCollector},
    {Catalogue::isDeliciousLibrary, Catalogue::readDeliciousLibrary},
};
// kNone, -1, stands for "claimed by no reader" in the data rows and is never used as an index.
enum { kDataCrow, kGriffith, kMovieCollector, kDelicious, kNone = -1 };

// The readers that claim the file from its first 64 KiB, as the import looks at it.
QList<int> claimers(const QByteArray& file) {
    // Takes 65536 bytes, or the whole file if shorter. The min is needed because first(n) expects
    // n to be no more than the view's size.
    const QByteArrayView head = QByteArrayView(file).first(std::min<qsizetype>(file.size(), 65536));
    QList<int> found;
    // Every reader is asked, not just until the first match, so a file claimed by two readers
    // shows up as two entries.
    for (int i = 0; i < int(std::size(kReaders)); ++i) {
        if (kReaders[i].is(head)) {
            found.append(i);
        }
    }
    return found;
}

// The file read by the one reader that claims it; the test fails when not exactly one does.
MovieImport::Sheet readClaimed(const QByteArray& file) {
    const QList<int> found = claimers(file);
    // With zero or several claimers, a default Sheet is returned. Its empty rows and empty error
    // make the callers' checks fail, and the warning gives the count.
    if (found.size() != 1) {
        qWarning("claimed by %lld readers", static_cast<long long>(found.size()));
        return MovieImport::Sheet();
    }
    // The chosen reader gets the whole file, not just the head used for claiming.
    return kReaders[found.first()].read(file);
}

// Texts from UTF-8: a row of the sheet (its fields in the order of Catalogue::Column), the
// notes, the movies planned.
QStringList texts(std::initializer_list<const char*> fields) {
    QStringList list;
    for (const char* f : fields) {
        list.append(QString::fromUtf8(f));
    }
    return list;
}

// A file of `count` copies of an item between its head and tail.
QByteArray repeated(const char* head, const char* item, int count, const char* tail) {
    // For example, head "<r>", item "<m/>", count 3 and tail "</r>" give "<r><m/><m/><m/></r>".
    // The reserve covers the head, every copy and the tail.
    QByteArray file(head);
    file.reserve(file.size() + count * qsizetype(std::strlen(item)) + 64);
    for (int i = 0; i < count; ++i) {
        file += item;
    }
    return file + tail;
}

// The 70000-byte description pushes the type key, with its value Movie, past the first 65536
// bytes. othersNotClaimed still expects kDelicious to claim the file from its head alone.
QByteArray delicious2WithLongFirstItem() {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
               "<array><dict><key>actorsCompositeString</key><string>A</string>"
               "<key>description</key><string>") +
           QByteArray(70000, 'x') +
           "</string><key>type</key><string>Movie</string></dict></array></plist>";
}

}  // namespace

using Rows = QList<QStringList>;

// The slots are declared here and defined below. Each X_data fills the rows that X runs.
class Test_xml_catalogues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readers_data();
    void readers();
    void othersNotClaimed_data();
    void othersNotClaimed();
    void refusals_data();
    void refusals();
    void tooManyMovies_data();
    void tooManyMovies();
    void planned_data();
    void planned();
};

// Each row gives a fixture, the expected movie rows in the sheet's column order (title, year,
// medium, region, genre, rating, comment, original title, plot, director, actors) and the expected
// notes in order.
void Test_xml_catalogues::readers_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("notes");

    // clang-format off
    QTest::newRow("Data Crow before 5: lists as objects and as text, n / m ratings")
        << fixture("catalogues/datacrow/movies.xml")
        << Rows{
               texts({"Amélie & the Gnome", "2001", "DVD", "", "Comedy, Romance", "4", "", "",
                    "A shy waitress <decides> to change the lives of others.", "Jeanne Dupont",
                    "Ann Actress, Bob Actor"}),
               texts({"Das Boot – Director's Cut", "1981", "", "", "War, Drama", "5", "", "", "",
                    "", ""}),
               texts({"Quiet Film", "", "", "", "", "", "Watch again with the commentary", "", "",
                    "", ""}),
           }
        << texts({"ratings on a scale of 0 to 10 halved: movies 1-2",
                  "pictures of 1 movie left behind",
                  "seen marks of 1 movie left behind",
                  "1 movie lent: to Marie Curie; the loans are left behind",
                  "fields of your own of 1 movie left behind: User long text field",
                  "values Reelkeep has no field for, left behind: Country (1 movie), "
                  "Running time (1 movie)"});
    // Ratings written bare on a 0 to 10 scale are halved, so both rated movies land on the
    // five-star scale and are named together as movies 1-2.
    QTest::newRow("Data Crow 5: items in their module's list, bare ratings")
        << fixture("catalogues/datacrow/movies5.xml")
        << Rows{
               texts({"Solaris", "1972", "Blu-ray", "", "Drama, Science Fiction", "4.5", "", "",
                    "", "Andrei Tarkovsky", ""}),
               texts({"Stalker", "1979", "", "", "Drama, Mystery", "3.5", "", "", "", "",
                    "Alisa Freindlich"}),
               texts({"Mirror", "", "", "", "", "", "", "", "", "", ""}),
           }
        << texts({"ratings on a scale of 0 to 10 halved: movies 1-2",
                  "pictures of 1 movie left behind",
                  "seen marks of 1 movie left behind",
                  "1 movie lent: to Olga; the loans are left behind",
                  "fields of your own of 1 movie left behind: User short text field 1",
                  "values Reelkeep has no field for, left behind: Title local (1 movie), "
                  "Running time (1 movie), State (1 movie), Loaned (1 movie)"});
    // The plot keeps its inner line break, and the ampersand of the comment arrives unescaped.
    QTest::newRow("Griffith: indented values, genres in both forms, cast with roles")
        << fixture("catalogues/griffith/export.xml")
        << Rows{
               texts({"Amélie", "2001", "Blu-ray", "", "Comedy, Romance, Fantasy", "3.5",
                    "Bought at the flea market & watched twice", "Le Destin d'Amélie",
                    "A shy waitress decides to change the lives of others.\nThen her own.",
                    "Jeanne Dupont", "Ann Actress, Bob Actor, Carl Cameo"}),
               texts({"Die Abenteuer des Barons", "1988", "DVD", "", "Fantasy, Komödie, Musikfilm",
                    "", "", "Die Abenteuer des Barons", "", "Max Mustermann, Erika Musterfrau",
                    ""}),
               texts({"Empty Reel", "", "", "", "", "", "", "", "", "", ""}),
           }
        << texts({"ratings on a scale of 0 to 10 halved: movie 1",
                  "pictures of 1 movie left behind",
                  "seen marks of 1 movie left behind",
                  "values Reelkeep has no field for, left behind: Certification (1 movie), "
                  "Country (1 movie), Running time (1 movie), Roles (1 movie), Studio (1 movie), "
                  "Loaned (1 movie), Series (1 movie)"});
    // An early export has every column; values not read become notes, listed by field with one
    // movie each.
    QTest::newRow("Griffith, early: every column, keys passed over, flags in words")
        << fixture("catalogues/griffith/old.xml")
        << Rows{
               texts({"Metropolis", "1927", "", "", "Science Fiction", "5", "Restored print",
                    "Metropolis", "", "", ""}),
           }
        << texts({"ratings on a scale of 0 to 10 halved: movie 1",
                  "pictures of 1 movie left behind",
                  "seen marks of 1 movie left behind",
                  "values Reelkeep has no field for, left behind: Region (1 movie), "
                  "Color (1 movie), Subtitles (1 movie), Media num (1 movie)"});
    // The first movie's elements alone are read, not those nested in its discs or episodes. The
    // note's field list stops after ten names and ends with "and 1 more" for the rest.
    QTest::newRow("Movie Collector: the movie's own elements, not its discs' and episodes'")
        << fixture("catalogues/movie_collector/movies.xml")
        << Rows{
               texts({"The Good, the Bad & the Ugly", "1966", "DVD", "R2", "Western, Adventure",
                    "4", "Café edition, two discs", "",
                    "Three gunslingers’ race for buried gold.", "Sergio Leone",
                    "Clint Eastwood, Eli Wallach"}),
               texts({"Zéro de conduite", "", "Blu-ray", "", "", "", "", "", "", "", ""}),
               texts({"Late Spring", "9/13/1949", "", "", "", "2.5", "", "", "", "", ""}),
           }
        << texts({"regions written as the pick list writes them ('Region 2' as 'R2'): movie 1",
                  "pictures of 1 movie left behind",
                  "seen marks of 1 movie left behind",
                  "1 movie lent: to Lee Van; the loans are left behind",
                  "values Reelkeep has no field for, left behind: Release date (1 movie), "
                  "Other regions (1 movie), Online rating (1 movie), Country (1 movie), "
                  "Crew (1 movie), Roles (1 movie), Discs (1 movie), Running time (1 movie), "
                  "Episodes (1 movie), Collection status (1 movie) and 1 more"});
    // Per the row name, one rating above 5 puts every rating in the file on the 0 to 10 scale, so
    // both movies are halved.
    QTest::newRow("Movie Collector: a rating above 5 puts all on 0 to 10")
        << fixture("catalogues/movie_collector/rated10.xml")
        << Rows{
               texts({"Ten Scale", "", "", "", "", "4", "", "", "", "", ""}),
               texts({"Low One", "", "", "", "", "1.5", "", "", "", "", ""}),
           }
        << texts({"ratings on a scale of 0 to 10 halved: movies 1-2"});
    // The outside document type is not fetched, and the movie inside is still read normally with
    // no notes.
    QTest::newRow("Movie Collector: an outside DTD is not fetched")
        << fixture("catalogues/movie_collector/outside_dtd.xml")
        << Rows{texts({"Kept Inside", "2010", "", "", "", "", "", "", "", "", ""})}
        << QStringList();
    // Years stay as written here, such as "20-02-1985". The region note names two movies at once
    // as "movies 1, 3".
    QTest::newRow("Delicious Library 1: attributes, RTF, the store's categories and rating")
        << fixture("catalogues/delicious/library1.xml")
        << Rows{
               texts({"Brazil", "20-02-1985", "DVD", "R1", "Science Fiction, Comedy", "", "", "",
                    "A clerk in a retro-future époque\nfights the ministry’s paperwork.",
                    "Terry Gilroy", "Jonathan Price, Roberta Niro"}),
               texts({"Alien", "25-05-1979", "DVD", "", "Horror, Science Fiction", "", "", "", "",
                    "", ""}),
               texts({"Up", "10-11-2009", "Blu-ray", "R2", "Animation", "", "", "", "", "", ""}),
           }
        << texts({"regions written as the pick list writes them ('Region 2' as 'R2'): "
                  "movies 1, 3",
                  "seen marks of 1 movie left behind",
                  "values Reelkeep has no field for, left behind: Store rating (1 movie), "
                  "Features (1 movie), Running time (1 movie), Certification (1 movie), "
                  "Purchase price (1 movie), Shelf (1 movie)"});
    // The genres stay one unsplit text, "Comedy Fantasy Romance"; planned() shows the plan keeping
    // it so.
    QTest::newRow("Delicious Library 2: a property list, kinds in any case")
        << fixture("catalogues/delicious/library2.xml")
        << Rows{
               texts({"Groundhog Day", "1993-02-12T08:00:00Z", "DVD", "", "Comedy Fantasy Romance",
                    "4.5", "", "", "", "Harold Ramis", "Bill Murray, Andie MacDowell"}),
               texts({"Heat & Dust in Málaga", "1996-06-01T07:00:00Z", "Blu-ray", "R2",
                    "Action, Crime", "", "", "", "", "", ""}),
           }
        << texts({"regions written as the pick list writes them ('Region 2' as 'R2'): movie 2",
                  "seen marks of 1 movie left behind",
                  "values Reelkeep has no field for, left behind: Running time (1 movie), "
                  "Store rating (1 movie), Features (1 movie), Is favorite (1 movie)"});
    // clang-format on
}

void Test_xml_catalogues::readers() {
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(QStringList, notes);

    // Exactly one reader must claim the file before its content is checked; readClaimed would
    // otherwise return an empty sheet.
    QCOMPARE(claimers(file).size(), 1);
    const MovieImport::Sheet sheet = readClaimed(file);
    QCOMPARE(sheet.error, QString());
    QVERIFY(sheet.byMovie);
    // One header row plus one row per expected movie.
    QCOMPARE(sheet.rows.size(), rows.size() + 1);
    QCOMPARE(sheet.rows[0].fields, Catalogue::headers());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Line numbers run 1, 2, 3 in file order, matching each movie's place.
        QCOMPARE(sheet.rows[i + 1].line, int(i + 1));
        QCOMPARE(sheet.rows[i + 1].fields, rows[i]);
    }
    QCOMPARE(shownNotes(sheet.notes), notes);
}

void Test_xml_catalogues::othersNotClaimed_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("claimer");

    // clang-format off
    QTest::newRow("CSV") << QByteArray("Title,Year,Medium\nAlien,1979,DVD\n") << int(kNone);
    // The length 29 is given explicitly because the bytes contain NULs; QByteArray(const char*)
    // would stop at the first one.
    QTest::newRow("spreadsheet") << QByteArray("PK\x03\x04\x14\0\0\0\x08\0[Content_Types].xml", 29)
                                 << int(kNone);
    QTest::newRow("empty") << QByteArray() << int(kNone);
    QTest::newRow("GCstar")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection type=\"GCfilms\" "
                      "items=\"1\"><information><maxId>1</maxId></information>"
                      "<item id=\"1\" title=\"A\"/></collection>")
        << int(kNone);
    // This catalogue is handled by readTellico, and none of the four readers here may claim it.
    QTest::newRow("Tellico")
        << QByteArray("<?xml version=\"1.0\"?><tellico syntaxVersion=\"11\"><collection "
                      "type=\"3\"><entry id=\"1\"><title>A</title></entry></collection></tellico>")
        << int(kNone);
    QTest::newRow("Ant Movie Catalog")
        << QByteArray("<?xml version=\"1.0\"?><AntMovieCatalog Format=\"43\"><Catalog><Contents>"
                      "<Movie Number=\"1\" OriginalTitle=\"A\"/></Contents></Catalog>"
                      "</AntMovieCatalog>")
        << int(kNone);
    // Generic roots with titles or books inside must not be mistaken for any of the four layouts.
    QTest::newRow("a root of something else")
        << QByteArray("<root><item><title>A</title></item></root>") << int(kNone);
    QTest::newRow("a library of something else")
        << QByteArray("<library><book title=\"A\"/></library>") << int(kNone);
    // A property list is claimed only as an array of dicts of movie kinds. A settings dict, or
    // dicts of another type, must stay unclaimed.
    QTest::newRow("a property list of settings")
        << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Name</key>"
                      "<string>X</string></dict></plist>")
        << int(kNone);
    QTest::newRow("a property list of other kinds")
        << QByteArray("<plist version=\"1.0\"><array><dict><key>type</key><string>window</string>"
                      "<key>width</key><integer>3</integer></dict></array></plist>")
        << int(kNone);
    // The one expected claimer is kDelicious, even though the entry's kind lies past the head that
    // claimers() reads.
    QTest::newRow("Delicious Library 2, its kind past the first 64 KiB")
        << delicious2WithLongFirstItem() << int(kDelicious);
    // The byte order mark, declaration, comment and indentation before the first movie must not
    // stop kGriffith from claiming it.
    QTest::newRow("Griffith with a byte order mark and a comment")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- export -->\n"
                      "<root>\n\t<movie>\n\t\t<title>\n\t\t\tA\n\t\t</title>\n\t</movie>\n</root>")
        << int(kGriffith);
    // clang-format on
}

void Test_xml_catalogues::othersNotClaimed() {
    QFETCH(QByteArray, file);
    QFETCH(int, claimer);
    // The whole list is compared, so an extra claimer fails as surely as a missing one.
    QCOMPARE(claimers(file), claimer == kNone ? QList<int>() : QList<int>{claimer});
}

void Test_xml_catalogues::refusals_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("reader");
    // Whether that reader claims it: a document whose head cannot be read is no program's.
    QTest::addColumn<bool>("claimed");
    // Each row names the reader to call directly, whether it is expected to claim the file, and
    // the start of the expected error.
    QTest::addColumn<QString>("error");  // the sentence, or how it starts

    // Rows that use this compare only a prefix, because the reason goes on with its position and
    // details.
    const QString notWellFormed = QStringLiteral("it is not well-formed XML");
    // clang-format off
    QTest::newRow("Data Crow books") << fixture("catalogues/datacrow/books.xml")
        << int(kDataCrow) << true
        << Catalogue::notMovies("Data Crow", Holding::Books);
    QTest::newRow("Data Crow 5 music") << fixture("catalogues/datacrow/music5.xml")
        << int(kDataCrow) << true
        << Catalogue::notMovies("Data Crow", Holding::Music);
    // A module the user defined has no Holding value, so its element name is passed to notMovies
    // as text.
    QTest::newRow("Data Crow, a module of the user's")
        << QByteArray("<data-crow-objects><knife-items><knife><title>Bowie</title></knife>"
                      "</knife-items></data-crow-objects>")
        << int(kDataCrow) << true
        << Catalogue::notMovies("Data Crow", QStringLiteral("knife"));
    // An empty root with no item list is refused as having no collection.
    QTest::newRow("Data Crow, no items") << QByteArray("<data-crow-objects/>")
        << int(kDataCrow) << true
        << Catalogue::unreadable("Data Crow", Catalogue::noCollection());
    QTest::newRow("Data Crow, nested too deep") << fixture("catalogues/datacrow/deep.xml")
        << int(kDataCrow) << true
        << Catalogue::unreadable("Data Crow",
                                 QStringLiteral("its elements nest more than 64 levels deep"));
    // A file whose head cannot be read is claimed by no reader (claimed is false), but the reader
    // called directly still gives the reason.
    QTest::newRow("Griffith, entities declared") << fixture("catalogues/griffith/entities.xml")
        << int(kGriffith) << false
        << Catalogue::unreadable("Griffith", QStringLiteral("it declares entities of its own, "
                                                            "which Reelkeep does not expand"));
    QTest::newRow("Delicious Library 2, entities in its document type")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY t \"Movie\">]>"
                      "<plist><array><dict><key>type</key><string>&t;</string></dict></array>"
                      "</plist>")
        << int(kDelicious) << false
        << Catalogue::unreadable("Delicious Library",
                                 QStringLiteral("it declares entities of its own, which "
                                                "Reelkeep does not expand"));
    QTest::newRow("Griffith, a broken encoding name said on one line")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf\n8\"?><root><movie><title>A"
                      "</title></movie></root>")
        << int(kGriffith) << false
        << Catalogue::unreadable("Griffith", notWellFormed + QStringLiteral(" (line 2: utf 8"))
               .chopped(1);
    QTest::newRow("Movie Collector books") << fixture("catalogues/movie_collector/books.xml")
        << int(kMovieCollector) << true
        << Catalogue::notMovies("Movie Collector", Holding::Books);
    QTest::newRow("Movie Collector music") << fixture("catalogues/movie_collector/music.xml")
        << int(kMovieCollector) << true
        << Catalogue::notMovies("Movie Collector", Holding::Music);
    QTest::newRow("Movie Collector, cut short")
        << fixture("catalogues/movie_collector/truncated.xml")
        << int(kMovieCollector) << true
        << Catalogue::unreadable("Movie Collector", notWellFormed).chopped(1);
    QTest::newRow("Delicious Library 1 games") << fixture("catalogues/delicious/games1.xml")
        << int(kDelicious) << true
        << Catalogue::notMovies("Delicious Library", Holding::VideoGames);
    QTest::newRow("Delicious Library 2 books") << fixture("catalogues/delicious/books2.xml")
        << int(kDelicious) << true
        << Catalogue::notMovies("Delicious Library", Holding::Books);
    // The version is given as the text "3", as written in the fixture.
    QTest::newRow("Delicious Library, newer") << fixture("catalogues/delicious/newer.xml")
        << int(kDelicious) << true
        << Catalogue::newerVersion("Delicious Library", QStringLiteral("3"));
    QTest::newRow("Delicious Library, cut short") << fixture("catalogues/delicious/truncated.xml")
        << int(kDelicious) << true
        << Catalogue::unreadable("Delicious Library", notWellFormed).chopped(1);
    // clang-format on
}

void Test_xml_catalogues::refusals() {
    QFETCH(QByteArray, file);
    QFETCH(int, reader);
    QFETCH(bool, claimed);
    QFETCH(QString, error);

    // Claiming is checked first, then the named reader is called directly even on rows it does not
    // claim.
    QCOMPARE(claimers(file), claimed ? QList<int>{reader} : QList<int>());
    const MovieImport::Sheet sheet = kReaders[reader].read(file);
    // The error must start with the expected text, and the next check requires it to be one
    // sentence ending in a period with no line break.
    QVERIFY2(sheet.error.startsWith(error), qPrintable(sheet.error));
    QVERIFY2(sheet.error.endsWith(QLatin1Char('.')) && !sheet.error.contains(QLatin1Char('\n')),
             qPrintable(sheet.error));
    // A refused file leaves no rows, not even the header.
    QVERIFY(sheet.rows.isEmpty());
}

void Test_xml_catalogues::tooManyMovies_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("program");

    // One past kMaxMovies, so every layout below crosses the bound by one movie.
    const int count = Catalogue::Builder::kMaxMovies + 1;
    // clang-format off
    QTest::newRow("Data Crow")
        << repeated("<data-crow-objects><movie-items>", "<movie><title>a</title></movie>", count,
                    "</movie-items></data-crow-objects>")
        << QStringLiteral("Data Crow");
    QTest::newRow("Griffith")
        << repeated("<root>", "<movie><title>a</title></movie>", count, "</root>")
        << QStringLiteral("Griffith");
    QTest::newRow("Movie Collector")
        << repeated("<movieinfo><movielist>", "<movie><title>a</title></movie>", count,
                    "</movielist></movieinfo>")
        << QStringLiteral("Movie Collector");
    // The first library layout holds the title as an attribute; the second holds typed dicts in a
    // property list.
    QTest::newRow("Delicious Library 1")
        << repeated("<library version=\"1\"><items>", "<movie title=\"a\"/>", count,
                    "</items></library>")
        << QStringLiteral("Delicious Library");
    QTest::newRow("Delicious Library 2")
        << repeated("<plist><array>",
                    "<dict><key>type</key><string>Movie</string><key>title</key><string>a</string>"
                    "</dict>",
                    count, "</array></plist>")
        << QStringLiteral("Delicious Library");
    // clang-format on
}

void Test_xml_catalogues::tooManyMovies() {
    QFETCH(QByteArray, file);
    QFETCH(QString, program);

    // Going through readClaimed also checks that each generated file is claimed by exactly one
    // reader. Otherwise the empty error fails the check below.
    const MovieImport::Sheet sheet = readClaimed(file);
    // toLatin1 gives the const char* that unreadable takes. chopped(1) drops the sentence's last
    // character, so any details after the limit still match.
    const QString expected =
        Catalogue::unreadable(
            program.toLatin1().constData(),
            QStringLiteral("it holds more than %1 movies").arg(Catalogue::Builder::kMaxMovies))
            .chopped(1);
    QVERIFY2(sheet.error.startsWith(expected), qPrintable(sheet.error));
    QVERIFY(sheet.rows.isEmpty());
}

void Test_xml_catalogues::planned_data() {
    QTest::addColumn<QByteArray>("file");
    // Empty values appear as the plan writes them: year 1000, region "?", rating "-" and genre
    // "_". Genres are joined by '/', and "9/13/1949" gives 1949.
    QTest::addColumn<QStringList>("movies");  // name|year|medium|region|rating|genre|comment

    // clang-format off
    QTest::newRow("Griffith") << fixture("catalogues/griffith/export.xml")
        << texts({"Amélie|2001|Other|?|3.5|Comedy/Romance/Fantasy|"
                  "Bought at the flea market & watched twice",
                  "Die Abenteuer des Barons|1988|DVD|?|-|Fantasy/Komödie/Musikfilm|",
                  "Empty Reel|1000|VHS|?|-|_|"});
    QTest::newRow("Data Crow") << fixture("catalogues/datacrow/movies.xml")
        << texts({"Amélie & the Gnome|2001|DVD|?|4|Comedy/Romance|",
                  "Das Boot – Director's Cut|1981|VHS|?|5|War/Drama|",
                  "Quiet Film|1000|VHS|?|-|_|Watch again with the commentary"});
    QTest::newRow("Delicious Library 2") << fixture("catalogues/delicious/library2.xml")
        << texts({"Groundhog Day|1993|DVD|?|4.5|Comedy Fantasy Romance|",
                  "Heat & Dust in Málaga|1996|Other|R2|-|Action/Crime|"});
    QTest::newRow("Movie Collector") << fixture("catalogues/movie_collector/movies.xml")
        << texts({"The Good, the Bad & the Ugly|1966|DVD|R2|4|Western/Adventure|"
                  "Café edition, two discs",
                  "Zéro de conduite|1000|Other|?|-|_|",
                  "Late Spring|1949|VHS|?|2.5|_|"});
    // clang-format on
}

void Test_xml_catalogues::planned() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, movies);

    const MovieImport::Sheet sheet = readClaimed(file);
    const MovieImport::Plan plan =
        MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
    // The plan must be usable before its movies are compared.
    QVERIFY(plan.usable);
    QStringList planned;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        // Unlike plansTheMovies in the reader tests, the whole comment is compared here and the
        // medium as its label, not its number.
        planned.append(QStringList{m.name, QString::number(m.year),
                                   MovieImport::mediumLabel(m.format), m.region, m.rating, m.genre,
                                   m.comment}
                           .join(QLatin1Char('|')));
    }
    QCOMPARE(planned, movies);
}

QTEST_GUILESS_MAIN(Test_xml_catalogues)
#include "tst_xml_catalogues.moc"
