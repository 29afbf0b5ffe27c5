// GCstar's collections as the import preview gets them: the .gcs XML of both layouts and
// the older .gcf text, the values where the user expects them, what is left behind said
// in the notes, the other kinds of collection refused by name, and damaged or hostile
// files refused within the bounds.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"
#include "import_notes.h"
#include "model/movie_table.h"
#include "test_files.h"

#include <QtTest>

using Catalogue::Builder;
using Catalogue::Holding;
using MovieImport::Sheet;

namespace {

// Reads a fixture under catalogues/gcstar/ through the shared fixture helper.
QByteArray gcstarFile(const char* name) {
    const QByteArray path = "catalogues/gcstar/" + QByteArray(name);
    return fixture(path.constData());
}

// A movie collection of these items (or whatever else `body` holds).
QByteArray collection(const QByteArray& body,
                      const QByteArray& rootAttributes = R"(type="GCfilms" version="1.8.0")") {
    // Wraps `body` in a collection root with the given attributes after an information block; the
    // default attributes make a movie collection of version 1.8.0, so each row writes only its
    // items.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection " + rootAttributes +
           ">\n <information><maxId>1</maxId></information>\n" + body + "\n</collection>\n";
}

QString fields(const QStringList& row) {
    return row.join(QStringLiteral(" | "));
}

// The movies' rows, their places first, fields between " | ".
QStringList movieRows(const Sheet& sheet) {
    // Starts at 1 to skip the header row, and prefixes each movie row with its place so rows
    // compare as plain text.
    QStringList rows;
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        rows.append(QString::number(sheet.rows[i].line) + QStringLiteral(": ") +
                    fields(sheet.rows[i].fields));
    }
    return rows;
}

QString gcstarFails(const QString& reason) {
    // unreadable wraps a reason in the "cannot be read" sentence for the named source program.
    return Catalogue::unreadable("GCstar", reason);
}

}  // namespace

class Test_gcstar_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The slots are declared here and defined below; QTest runs each one, once per row of its
    // _data partner.
    void recognisesByContent_data();
    void recognisesByContent();
    void readsMovies_data();
    void readsMovies();
    void readsValues_data();
    void readsValues();
    void notesWhatIsLeftBehind_data();
    void notesWhatIsLeftBehind();
    void refusesOtherKinds_data();
    void refusesOtherKinds();
    void refusesNewerVersions_data();
    void refusesNewerVersions();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void neverFetchesAnOutsideDtd();
    void stopsPastTheMostMovies_data();
    void stopsPastTheMostMovies();
    void importsTheMovies();
};

void Test_gcstar_reader::recognisesByContent_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("gcstar");
    QTest::newRow("collection") << gcstarFile("films.gcs") << true;
    QTest::newRow("older layout") << gcstarFile("films-old.gcs") << true;
    QTest::newRow("named .xml") << gcstarFile("named.xml") << true;
    // The books file and the entities file are still recognised: recognition looks at the head
    // alone, and their refusal comes later, while reading.
    QTest::newRow("books, to refuse") << gcstarFile("books.gcs") << true;
    QTest::newRow("entities declared, to refuse") << gcstarFile("entities.gcs") << true;
    QTest::newRow("GCfilms text UTF-8") << gcstarFile("films-utf8.gcf") << true;
    QTest::newRow("GCfilms text 8-bit") << gcstarFile("films-cp1252.gcf") << true;
    // A UTF-8 byte-order mark before the text header does not stop recognition.
    QTest::newRow("GCfilms text with a mark")
        << QByteArray("\xEF\xBB\xBFGCfilms|6.1|UTF8\n") << true;
    // 2000 items make the collection far longer than 64 KiB, so the head cut from it ends in the
    // middle of an item.
    QByteArray large;
    for (int i = 0; i < 2000; ++i) {
        large += R"( <item id="1" title="A long collection" date="2001" format="DVD"/>)"
                 "\n";
    }
    // Recognition must work from the root alone, without the rest of the document.
    QTest::newRow("first 64 KiB of a large one") << collection(large).first(64 * 1024) << true;

    // A collection root without a type attribute is not taken as this format.
    QTest::newRow("root without a type") << QByteArray("<collection><item/></collection>") << false;
    QTest::newRow("entities declared, root without a type")
        << QByteArray("<!DOCTYPE collection [<!ENTITY a \"b\">]><collection>&a;</collection>")
        << false;
    QTest::newRow("Tellico XML")
        << QByteArray(R"(<?xml version="1.0"?><tellico syntaxVersion="11"><collection )"
                      R"(type="3"/></tellico>)")
        << false;
    QTest::newRow("Ant Movie Catalog XML")
        << QByteArray(R"(<?xml version="1.0"?><AntMovieCatalog Format="35"/>)") << false;
    QTest::newRow("CSV") << QByteArray("Title,Year\nGCfilms,1999\n") << false;
    // The header word followed by ';' instead of '|' is a CSV heading, not the text format.
    QTest::newRow("CSV of a GCfilms column") << QByteArray("GCfilms;Year\n") << false;
    // The length 10 is given because the literal holds NUL bytes, at which a C string would end.
    QTest::newRow("zip") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void Test_gcstar_reader::recognisesByContent() {
    QFETCH(QByteArray, head);
    QFETCH(bool, gcstar);
    // isGcstar decides from the bytes alone; no file name is involved.
    QCOMPARE(Catalogue::isGcstar(head), gcstar);
}

// Whole files: GCstar 1.8's, every field written, empty or not, lists as rows or as one
// text, the user's own fields by their labels; the older one of elements alone, lists as
// text; the GCfilms text of either encoding.
void Test_gcstar_reader::readsMovies_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("notes");
    // Each template's %1 takes either "s 1-2" or " 1", so one string yields both "movies 1-2" and
    // "movie 1".
    const QString regions = QStringLiteral(
        "regions written as the pick list writes them ('Region 2' as 'R2'): movie%1");
    const QString halved = QStringLiteral("ratings on a scale of 0 to 10 halved: movie%1");
    const QString seen = QStringLiteral("seen marks of 1 movie left behind");
    const QString others = QStringLiteral("values Reelkeep has no field for, left behind: %1");
    // The version 1.8 file: every field written even when empty, lists as rows or as one text, and
    // the user's own fields named by their labels.
    QTest::newRow("GCstar 1.8")
        << gcstarFile("films.gcs")
        << QStringList{
               QStringLiteral("1: Le Fabuleux Destin d'Amélie Poulain | 25/04/2001 | DVD | R2 | "
                              "Comedy, Romance | 4 | Watched it twice.\nBest in French. | Le "
                              "Fabuleux Destin d'Amélie Poulain | A shy waitress in Montmartre "
                              "decides to change the lives of those around her. | Jean-Pierre "
                              "Jeunet | Audrey Tautou (Amélie Poulain), Mathieu Kassovitz (Nino "
                              "Quincampoix)"),
               QStringLiteral("2: Blade Runner | 1982 | Blu-ray | R1 | Science Fiction, Thriller, "
                              "Noir | 3.5 | The <final> cut & nothing else. |  | Los Angeles, "
                              "2019. | Ridley Scott | Harrison Ford (Rick Deckard), Rutger Hauer "
                              "(Roy Batty), Sean Young"),
               QStringLiteral("3: 千と千尋の神隠し | 20/07/2001 | VHS |  | Animation |  |  | "
                              "千と千尋の神隠し |  |  | "),
               QStringLiteral("4: Nosferatu |  |  |  |  |  |  |  |  |  | "),
           }
        << QStringList{
               regions.arg(QStringLiteral("s 1-2")),
               halved.arg(QStringLiteral("s 1-2")),
               QStringLiteral("pictures of 1 movie left behind"),
               QStringLiteral("seen marks of 2 movies left behind"),
               QStringLiteral("1 movie lent: to Kim \"K\" Lee; the loans are left behind"),
               QStringLiteral("fields of your own of 2 movies left behind: Shelf, Signed"),
               others.arg(QStringLiteral(
                   "Running time (2 movies), Location (1 movie), Favourite (1 movie), Country (2 "
                   "movies), Audio (1 movie), Subtitles (1 movie), Web page (1 movie), Number (1 "
                   "movie), studio (1 movie)")),
           };
    // The older layout writes values as elements and its lists as plain text.
    QTest::newRow("before GCstar 1.2")
        << gcstarFile("films-old.gcs")
        << QStringList{
               QStringLiteral("1: Metropolis | 10/01/1927 | VHS | R2 | Science Fiction, Drama | "
                              "4.5 | Restored print, Überlänge. | Metropolis | A city of the "
                              "future. | Fritz Lang, Thea von Harbou | Brigitte Helm (Maria), "
                              "Alfred Abel (Joh Fredersen)"),
               QStringLiteral("2: M | 1931 | DVD |  |  |  |  |  |  |  | "),
           }
        << QStringList{
               regions.arg(QStringLiteral(" 1")),
               halved.arg(QStringLiteral(" 1")),
               seen,
               QStringLiteral("1 movie lent: to Jonas; the loans are left behind"),
               others.arg(QStringLiteral("Location (1 movie)")),
           };
    // Line breaks inside values survive the text format, as in the comment and plot.
    QTest::newRow("GCfilms text, UTF-8")
        << gcstarFile("films-utf8.gcf")
        << QStringList{
               QStringLiteral("1: Amélie | 2001 | DVD |  | Comedy, Romance | 4 | Seen in Paris.\n"
                              "Twice. | Le Fabuleux Destin d'Amélie Poulain | A shy waitress\n"
                              "changes lives. | Jean-Pierre Jeunet, Guillaume Laurant | Audrey "
                              "Tautou, Mathieu Kassovitz"),
               QStringLiteral("2: Metropolis | 1927 |  |  |  |  |  |  |  |  | "),
               QStringLiteral("3: Nosferatu |  | VHS |  |  |  |  |  |  |  | "),
           }
        << QStringList{
               halved.arg(QStringLiteral(" 1")),
               QStringLiteral("pictures of 1 movie left behind"),
               seen,
               QStringLiteral("1 movie lent: to Kim; the loans are left behind"),
               others.arg(QStringLiteral(
                   "Running time (1 movie), Country (1 movie), Web page (1 movie), Location (1 "
                   "movie), Audio (1 movie), Subtitles (1 movie), Video format (1 movie)")),
           };
    // 8-bit text with CRLF line ends reads into the same columns as the UTF-8 file.
    QTest::newRow("GCfilms text, Windows-1252, CRLF")
        << gcstarFile("films-cp1252.gcf")
        << QStringList{
               QStringLiteral("1: Amélie | 2001 | DVD |  | Comédie | 3 | Vu à Paris € 5 |  |  "
                              "|  | "),
               QStringLiteral("2: M über alles | 1931 | VHS |  |  |  |  |  |  |  | "),
           }
        << QStringList{halved.arg(QStringLiteral(" 1")), seen};
    // The header word alone, without version or encoding, reads as a file with no movies and no
    // notes.
    QTest::newRow("GCfilms line alone") << QByteArray("GCfilms") << QStringList() << QStringList();
    // Tags in a value are dropped, but a "<d" never closed stays as written; the breaks in the
    // next value leave it empty.
    QTest::newRow("GCfilms tags, one left open")
        << QByteArray("GCfilms|6.1|UTF8\n1|a <b>b</b> c <d|<br><br >\n")
        << QStringList{QStringLiteral("1: a b c <d |  |  |  |  |  |  |  |  |  | ")}
        << QStringList();
    // A collection without items gives the header row only and no notes.
    QTest::newRow("no movies") << collection(QByteArray()) << QStringList() << QStringList();
}

void Test_gcstar_reader::readsMovies() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, notes);
    const Sheet sheet = Catalogue::readGcstar(file);
    QCOMPARE(sheet.error, QString());
    // Every successful read begins with the common header row, even when no movie follows.
    QCOMPARE(sheet.rows.first().fields, Catalogue::headers());
    QCOMPARE(movieRows(sheet), rows);
    QCOMPARE(shownNotes(sheet.notes), notes);
}

// One item, one column of its row.
void Test_gcstar_reader::readsValues_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    const int genre = Catalogue::kGenre;
    QTest::newRow("genres as rows")
        << QByteArray(
               "<item><genre><line><col>Drama</col></line><line><col>War</col></line>"
               "</genre></item>")
        << genre << QStringLiteral("Drama, War");
    // Comma, slash and semicolon all split genres written as text; pieces are trimmed, and the
    // empty one after the trailing comma is dropped.
    QTest::newRow("genres as text, every separator")
        << QByteArray(R"(<item genre="Drama, War/Comedy ;Noir,"/>)") << genre
        << QStringLiteral("Drama, War, Comedy, Noir");
    // Within a row the slash does not split: one row is one genre.
    QTest::newRow("a row's genre is one")
        << QByteArray("<item><genre><line><col>Action/Adventure</col></line></genre></item>")
        << genre << QStringLiteral("Action/Adventure");
    // The attribute's Drama and the rows' Drama merge, each genre kept once in the order first
    // seen.
    QTest::newRow("genres in both forms, each once")
        << QByteArray(R"(<item genre="Drama"><genre><line><col>Drama</col></line><line>)"
                      "<col>War</col></line></genre></item>")
        << genre << QStringLiteral("Drama, War");
    // Rows that are blank or empty give no genre and no stray separator.
    QTest::newRow("blank rows")
        << QByteArray("<item><genre><line><col> </col></line><line/></genre></item>") << genre
        << QString();
    // An actor's second column is the role, put in parentheses; an empty role leaves the name
    // bare.
    QTest::newRow("actors as rows, a role missing")
        << QByteArray(
               "<item><actors><line><col>Anna Karina</col><col>Odile</col></line>"
               "<line><col>Sami Frey</col><col></col></line></actors></item>")
        << int(Catalogue::kActors) << QStringLiteral("Anna Karina (Odile), Sami Frey");
    // Text directors split at commas with spaces trimmed; the trailing comma adds nothing.
    QTest::newRow("directors as text")
        << QByteArray(R"(<item director="Joel Coen,Ethan Coen ,"/>)") << int(Catalogue::kDirector)
        << QStringLiteral("Joel Coen, Ethan Coen");
    QTest::newRow("directors as rows")
        << QByteArray(
               "<item><director><line><col>Joel Coen</col></line><line><col>Ethan "
               "Coen</col></line></director></item>")
        << int(Catalogue::kDirector) << QStringLiteral("Joel Coen, Ethan Coen");
    // The predefined entities and numeric references, decimal and hex alike, are resolved before
    // the value is used.
    QTest::newRow("entities and references")
        << QByteArray(R"(<item title="Tom &amp; Jerry &quot;&#233;t&#xE9;&quot; &lt;1&gt;"/>)")
        << int(Catalogue::kTitle) << QStringLiteral("Tom & Jerry \"été\" <1>");
    // Element text is trimmed just as attribute values are.
    QTest::newRow("title as an element") << QByteArray("<item><title>  Alphaville </title></item>")
                                         << int(Catalogue::kTitle) << QStringLiteral("Alphaville");
    // An empty title falls back to the original title.
    QTest::newRow("no title: the original")
        << QByteArray(R"(<item title="" original="Pierrot le fou"/>)") << int(Catalogue::kTitle)
        << QStringLiteral("Pierrot le fou");
    // The medium is kept as written here; turning it into a format happens in the plan.
    QTest::newRow("medium as written") << QByteArray(R"(<item format="HD DVD"/>)")
                                       << int(Catalogue::kMedium) << QStringLiteral("HD DVD");
    QTest::newRow("region as text") << QByteArray(R"(<item region="Region 2"/>)")
                                    << int(Catalogue::kRegion) << QStringLiteral("R2");
    // A date not in day/month/year form is kept as text.
    QTest::newRow("date as text") << QByteArray(R"(<item date="Nov 09, 2004"/>)")
                                  << int(Catalogue::kYear) << QStringLiteral("Nov 09, 2004");
    const int rating = Catalogue::kRating;
    // 3 of 10 halves to 1.5 stars.
    QTest::newRow("rating 3 of 10")
        << QByteArray(R"(<item rating="3"/>)") << rating << QStringLiteral("1.5");
    // A decimal comma is read: 7,5 of 10 is 3.75 stars, exactly between 3.5 and 4, and comes out
    // as 4.
    QTest::newRow("rating 7,5") << QByteArray(R"(<item rating="7,5"/>)") << rating
                                << QStringLiteral("4");
    QTest::newRow("rating 0 is none") << QByteArray(R"(<item rating="0"/>)") << rating << QString();
    QTest::newRow("rating -1 is none")
        << QByteArray(R"(<item rating="-1"/>)") << rating << QString();
    QTest::newRow("rating of no number")
        << QByteArray(R"(<item rating="good"/>)") << rating << QString();
    // ratingpress never fills the user's rating column.
    QTest::newRow("the press's rating is not the user's")
        << QByteArray(R"(<item ratingpress="8"/>)") << rating << QString();
    // The synopsis does not count as the comment; the comment is trimmed of the line breaks and
    // spaces around it.
    QTest::newRow("comment, not the synopsis")
        << QByteArray("<item><synopsis>The plot.</synopsis><comment>\n Mine.\n</comment></item>")
        << int(Catalogue::kComment) << QStringLiteral("Mine.");
}

void Test_gcstar_reader::readsValues() {
    QFETCH(QByteArray, item);
    QFETCH(int, column);
    QFETCH(QString, value);
    // Each item is wrapped in the default movie collection, so a sheet that reads holds the header
    // and exactly one movie row.
    const Sheet sheet = Catalogue::readGcstar(collection(item));
    QCOMPARE(sheet.error, QString());
    QCOMPARE(sheet.rows.size(), 2);
    QCOMPARE(sheet.rows[1].fields.size(), Catalogue::kColumnCount);
    QCOMPARE(sheet.rows[1].fields[column], value);
}

// One item's notes; a default GCstar writes into every item says nothing.
void Test_gcstar_reader::notesWhatIsLeftBehind_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("notes");
    const QString lent = QStringLiteral("1 movie lent: to %1; the loans are left behind");
    const QString picture = QStringLiteral("pictures of 1 movie left behind");
    const QString others = QStringLiteral("values Reelkeep has no field for, left behind: %1");
    // Each of these values is what the program writes for an unset field, a zero or empty one,
    // borrower "none", an added date; none of them makes a note.
    QTest::newRow("every default")
        << QByteArray(R"(<item id="1" title="T" seen="0" number="1" identifier="" age="0" )"
                      R"(rank="0" favourite="0" rating="0" ratingpress="0" borrower="none" )"
                      R"(lendDate="" added="01/02/2003" image="" backpic="" gcsautoid="9"/>)")
        << QString();
    // "None" with a capital also means not lent.
    QTest::newRow("borrower None") << QByteArray(R"(<item borrower="None"/>)") << QString();
    // The borrower's name is trimmed; the lend date makes no note of its own.
    QTest::newRow("borrower") << QByteArray(R"(<item borrower=" Ann Lee " lendDate="1/2/2003"/>)")
                              << lent.arg(QStringLiteral("Ann Lee"));
    // The placeholder image no.png means no picture, also as a Windows path in capitals.
    QTest::newRow("no picture") << QByteArray(R"(<item image="images/no.png"/>)") << QString();
    QTest::newRow("no picture, Windows path")
        << QByteArray(R"(<item image="C:\GCstar\images\NO.PNG"/>)") << QString();
    // Only a name ending in exactly no.png is the placeholder; "no.png.jpg" is a real cover.
    QTest::newRow("cover") << QByteArray(R"(<item image="images/no.png.jpg"/>)") << picture;
    QTest::newRow("back cover") << QByteArray(R"(<item backpic="back.jpg"/>)") << picture;
    QTest::newRow("seen") << QByteArray(R"(<item seen="1"/>)")
                          << QStringLiteral("seen marks of 1 movie left behind");
    // Signed and Price hold 0 and stay silent; gcsfield2 has a value but no label, and gcsfield9
    // and gcsfield4 are not defined, so all three are named as they stand, attributes before the
    // element.
    QTest::newRow("user fields")
        << QByteArray(R"(<userCollection><fields><field value="gcsfield1" label="Signed" )"
                      R"(type="yesno"/><field value="gcsfield2" label="" type="number"/>)"
                      R"(<field value="gcsfield3" label="Price" type="number"/></fields>)"
                      R"(</userCollection><item gcsfield1="0" gcsfield2="3" gcsfield3="0" )"
                      R"(gcsfield9="x"><gcsfield4><line><col>a</col></line></gcsfield4></item>)")
        << QStringLiteral(
               "fields of your own of 1 movie left behind: gcsfield2, gcsfield9, "
               "gcsfield4");
    // Known fields are named by readable labels; rank, although set to 3, makes no note.
    QTest::newRow("the program's other fields")
        << QByteArray(R"(<item time="90" ratingpress="8" age="12" video="PAL" serie="Bond" )"
                      R"(rank="3" trailer="t.avi"/>)")
        << others.arg(QStringLiteral("Running time (1 movie), Press rating (1 movie), "
                                     "Certification (1 movie), Video format (1 movie), Series "
                                     "(1 movie), Trailer (1 movie)"));
    // A field the reader does not know, newfield, is named by its element name, beside the
    // labelled known ones.
    QTest::newRow("more of them, and one of a newer model")
        << QByteArray(R"(<item identifier="77" number="2" place="Shelf" webPage="u##IMDb">)"
                      "<borrowings><line><col>Ann</col><col>01/01/2009</col></line>"
                      "</borrowings><tags><line><col>noir</col></line></tags>"
                      "<newfield>value</newfield></item>")
        << others.arg(QStringLiteral("Identifier (1 movie), Number (1 movie), Location (1 "
                                     "movie), Web page (1 movie), Loan history (1 movie), Tags "
                                     "(1 movie), newfield (1 movie)"));
    // Lists whose rows hold only blanks count as empty and make no note.
    QTest::newRow("blank lists")
        << QByteArray("<item><audio><line><col> </col><col></col></line></audio><subt/></item>")
        << QString();
}

void Test_gcstar_reader::notesWhatIsLeftBehind() {
    QFETCH(QByteArray, item);
    QFETCH(QString, notes);
    const Sheet sheet = Catalogue::readGcstar(collection(item));
    QCOMPARE(sheet.error, QString());
    QCOMPARE(sheet.rows.size(), 2);
    // The notes are joined with newlines, so an empty string means no notes at all.
    QCOMPARE(shownNotes(sheet.notes).join(u'\n'), notes);
}

void Test_gcstar_reader::refusesOtherKinds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QByteArray item = R"(<item id="1" title="x" name="x"/>)";
    const QString kind = QStringLiteral("This GCstar file holds a collection of %1, not movies.");
    // Each entry is a model type, a space, then the words the refusal uses for it.
    for (const char* model :
         {"GCbooks books", "GCmusics music", "GCcomics comics", "GCwines wines", "GCcoins coins",
          "GCgames video games", "GCboardgames board games", "GCTVseries TV series",
          "GCTVepisodes TV episodes", "GCminicars model cars", "GCperiodicals periodicals",
          "GCsmartcards smart cards", "GCsoftware software", "GCstamps stamps"}) {
        // Splitting at the space gives the type; sliced past it gives the words, so "GCwines
        // wines" expects "a collection of wines, not movies."
        const QByteArray name = QByteArray(model).split(' ').first();
        QTest::newRow(name.constData()) << collection(item, "type=\"" + name + '"')
                                        << kind.arg(QLatin1String(model).sliced(name.size() + 1));
    }
    QTest::newRow("books, a file")
        << gcstarFile("books.gcs") << Catalogue::notMovies("GCstar", Holding::Books);
    // Version 2.0 of a movie collection would be refused as newer, yet books of 2.0 are refused as
    // books: the kind's refusal wins over the version's.
    QTest::newRow("books of a newer version") << collection(item, R"(type="GCbooks" version="2.0")")
                                              << Catalogue::notMovies("GCstar", Holding::Books);
    QTest::newRow("a model of the user's")
        << collection(item, R"(type="Knives")")
        << Catalogue::notMovies("GCstar", QStringLiteral("Knives"));
    // A blank type gets the general Items wording.
    QTest::newRow("a model without a name")
        << collection(item, R"(type=" ")") << Catalogue::notMovies("GCstar", Holding::Items);
    // An inline model is named by its description's name attribute, or by the name of a collection
    // element inside the description.
    QTest::newRow("inline, named")
        << collection(R"(<collectionInlineDescription name="Knives"><fields/>)"
                      "</collectionInlineDescription>" +
                          item,
                      R"(type="inline")")
        << Catalogue::notMovies("GCstar", QStringLiteral("Knives"));
    QTest::newRow("inline, a model inside")
        << collection(R"(<collectionInlineDescription><collection name="GCwines"/>)"
                      "</collectionInlineDescription>" +
                          item,
                      R"(type="inline")")
        << Catalogue::notMovies("GCstar", Holding::Wines);
    QTest::newRow("inline without a description")
        << collection(item, R"(type="inline")") << Catalogue::notMovies("GCstar", Holding::Items);
    // An inline description naming the movie model reads as a movie collection, with no error and
    // one movie row.
    QTest::newRow("inline, the movie model")
        << collection(R"(<collectionInlineDescription name="GCfilms"/>)" + item, R"(type="inline")")
        << QString();
}

void Test_gcstar_reader::refusesOtherKinds() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const Sheet sheet = Catalogue::readGcstar(file);
    QCOMPARE(sheet.error, error);
    // A refused file yields no rows at all; an accepted one yields the header and its single item.
    QCOMPARE(sheet.rows.size(), error.isEmpty() ? 2 : 0);
}

void Test_gcstar_reader::refusesNewerVersions_data() {
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("error");
    // An empty expected error means the file is read.
    const QString read;
    // A version whose first number is 2 or more is refused, 12 included.
    QTest::newRow("2.0.0") << QByteArray("2.0.0")
                           << Catalogue::newerVersion("GCstar", QStringLiteral("2.0.0"));
    QTest::newRow("12") << QByteArray("12")
                        << Catalogue::newerVersion("GCstar", QStringLiteral("12"));
    QTest::newRow("1.8.0") << QByteArray("1.8.0") << read;
    QTest::newRow("1.10.2") << QByteArray("1.10.2") << read;
    QTest::newRow("0.9") << QByteArray("0.9") << read;
    // A missing version or one that is no number is read rather than refused.
    QTest::newRow("empty") << QByteArray() << read;
    QTest::newRow("no number") << QByteArray("svn") << read;
}

void Test_gcstar_reader::refusesNewerVersions() {
    QFETCH(QByteArray, version);
    QFETCH(QString, error);
    const Sheet sheet = Catalogue::readGcstar(
        collection(R"(<item title="x"/>)", R"(type="GCfilms" version=")" + version + '"'));
    QCOMPARE(sheet.error, error);
}

void Test_gcstar_reader::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // The reader's own words follow.
    const QString notXml =
        gcstarFails(QStringLiteral("it is not well-formed XML (line %1: ")).chopped(1);
    QTest::newRow("entities declared")
        << gcstarFile("entities.gcs")
        << gcstarFails(
               QStringLiteral("it declares entities of its own, which Reelkeep does not expand"));
    QTest::newRow("deep nesting") << gcstarFile("deep.gcs")
                                  << gcstarFails(QStringLiteral(
                                         "its elements nest more than 64 levels deep"));
    QTest::newRow("cut short") << gcstarFile("truncated.gcs") << notXml.arg(101);
    QTest::newRow("an item cut short")
        << QByteArray("<collection type=\"GCfilms\">\n<item title=\"a\"") << notXml.arg(2);
    QTest::newRow("no end tag") << QByteArray(
                                       "<collection type=\"GCfilms\">\n<item title=\"a\"/>\n<item>")
                                << notXml.arg(3);
    QTest::newRow("an encoding's name of two lines")
        << QByteArray("<?xml version=\"1.0\" encoding=\"a\nb\"?><collection type=\"GCfilms\"/>")
        << notXml.arg(2);
    // The length 5 is given because the literal holds NUL bytes.
    QTest::newRow("bytes") << QByteArray("\x00\x01\x02<\xff", 5) << notXml.arg(1);
    // An empty file, another root and a collection root without type each fail as holding no
    // collection.
    QTest::newRow("empty") << QByteArray() << gcstarFails(Catalogue::noCollection());
    QTest::newRow("another root") << QByteArray("<tellico><collection type=\"3\"/></tellico>")
                                  << gcstarFails(Catalogue::noCollection());
    QTest::newRow("no type") << QByteArray("<collection><item title=\"a\"/></collection>")
                             << gcstarFails(Catalogue::noCollection());
}

void Test_gcstar_reader::refusesDamagedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const Sheet sheet = Catalogue::readGcstar(file);
    // Only the start is compared because the parser's own message follows; the whole error must
    // stay on one line.
    QVERIFY2(sheet.error.startsWith(error), qPrintable(sheet.error));
    QVERIFY(!sheet.error.contains(QLatin1Char('\n')));
    QVERIFY(sheet.rows.isEmpty());
}

// The document type names an outside DTD: the file reads without it, and its entity is
// left empty rather than looked up.
void Test_gcstar_reader::neverFetchesAnOutsideDtd() {
    // The fixture uses an entity from an outside DTD; the file reads and the entity comes out
    // empty, leaving the double space in "Kept  here.".
    const Sheet sheet = Catalogue::readGcstar(gcstarFile("outside-dtd.gcs"));
    QCOMPARE(sheet.error, QString());
    QCOMPARE(
        movieRows(sheet),
        QStringList{QStringLiteral("1: Solaris | 1972 |  |  |  |  | Kept  here. |  |  |  | ")});
}

// A file of more movies than a collection could ever take is given up as soon as they
// are counted: the damage after them is never reached.
void Test_gcstar_reader::stopsPastTheMostMovies_data() {
    QTest::addColumn<QByteArray>("file");
    QByteArray items;
    QByteArray lines = "GCfilms|6.1|UTF8\n";
    // i runs from 0 to kMaxMovies inclusive, giving kMaxMovies + 1 items, one past the bound.
    for (int i = 0; i <= Builder::kMaxMovies; ++i) {
        items += "<item title=\"t\"/>\n";
        lines += "1|t\n";
    }
    // The broken "<item <<" after them would be a parse fault; the expected error shows the count
    // stops the read first.
    QTest::newRow("collection") << collection(items + "<item <<");
    QTest::newRow("GCfilms text") << lines;
}

void Test_gcstar_reader::stopsPastTheMostMovies() {
    QFETCH(QByteArray, file);
    const Sheet sheet = Catalogue::readGcstar(file);
    const QString tooMany = gcstarFails(QStringLiteral("it holds more than 100000 movies"));
    // The limit's sentence end is chopped off so the longer text the error continues with still
    // matches.
    QVERIFY2(sheet.error.startsWith(tooMany.chopped(1)), qPrintable(sheet.error));
    QVERIFY(sheet.rows.isEmpty());
}

// On through the column finder and the plan: the movies a user would add.
void Test_gcstar_reader::importsTheMovies() {
    const Sheet sheet = Catalogue::readGcstar(gcstarFile("films.gcs"));
    const MovieImport::Plan plan =
        MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
    QStringList movies;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        // Each planned movie is flattened into its seven imported fields joined by '|' for one
        // comparison.
        movies.append(QStringList{m.name, QString::number(m.year), QString::number(m.format),
                                  m.region, m.genre, m.rating, m.comment}
                          .join(QLatin1Char('|')));
    }
    // Genres join with '/', media become format numbers, and the last two rows show empty values:
    // region '?', rating '-', genre '_' and a missing year as 1000.
    const QStringList expected = {
        QStringLiteral("Le Fabuleux Destin d'Amélie Poulain|2001|1|R2|Comedy/Romance|4|Watched "
                       "it twice.\nBest in French."),
        QStringLiteral("Blade Runner|1982|7|R1|Science Fiction/Thriller/Noir|3.5|The <final> "
                       "cut & nothing else."),
        QStringLiteral("千と千尋の神隠し|2001|3|?|Animation|-|"),
        QStringLiteral("Nosferatu|1000|3|?|_|-|"),
    };
    QCOMPARE(movies, expected);
    QVERIFY(plan.usable);
}

QTEST_GUILESS_MAIN(Test_gcstar_reader)
#include "tst_gcstar_reader.moc"
