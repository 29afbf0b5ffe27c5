// Tellico's collections read for the import: the file told by its bytes, the zip and the
// bare XML of every syntax version, the values where the user expects them and what is left
// behind said once, the collections of other kinds and newer versions refused, and damaged
// or hostile files refused within their bounds.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/movie_import.h"
#include "exchange/sheet_writer.h"
#include "import_notes.h"
#include "model/movie_table.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

using Catalogue::Holding;
using MovieImport::Sheet;

// Registers Holding with QMetaType so that refusesOtherKinds_data can declare a QTest column of
// that type and QFETCH can read it back. Without the declaration, addColumn<Holding> does not
// compile.
Q_DECLARE_METATYPE(Catalogue::Holding)

namespace {

// The program name is passed to Catalogue::unreadable, notMovies and newerVersion. The expected
// error sentences therefore come from the same helpers as the reader's errors, not from copied
// wording.
const char* const kProgram = "Tellico";

// Texts of the test, written in UTF-8.
QStringList texts(std::initializer_list<const char*> list) {
    QStringList all;
    for (const char* text : list) {
        // Each literal is decoded as UTF-8 because the expected titles and notes hold non-ASCII
        // letters, such as the Cyrillic title and the accented ones.
        all.append(QString::fromUtf8(text));
    }
    return all;
}

// The movies of a sheet, one a line: "place|Title|Year|Medium|Region|Genre|Rating|Comment|
// Original Title|Plot|Director|Actors", line breaks in a value shown as "\n".
QStringList moviesOf(const Sheet& sheet) {
    QStringList movies;
    // mid(1) skips row 0, the header row that reads() checks against Catalogue::headers(). A sheet
    // with no rows, or with only the header, gives an empty list.
    for (const Csv::Record& row : sheet.rows.mid(1)) {
        // The sheet's line number comes first as the "place", so the fixtures read as 1, 2, 3 in
        // file order.
        QStringList cells{QString::number(row.line)};
        for (const QString& field : row.fields) {
            // The copy is taken because field is const. Newlines become a visible backslash-n so
            // each movie stays one list entry: a comment "...<on>.", newline, "Second line"
            // becomes "...<on>.\nSecond line".
            cells.append(QString(field).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        }
        // Empty fields show as adjacent bars. For example, a movie with only a title and a medium
        // reads "3|Untitled Home Video||VHS||||||||".
        movies.append(cells.join(QLatin1Char('|')));
    }
    return movies;
}

// A document of `syntax` as Tellico (or Bookcase before 7) writes it, around `inside`.
QByteArray documentOf(int syntax, const QByteArray& collection, const QByteArray& inside) {
    // Syntax 1 to 6 get a bookcase root and syntax 7 and later a tellico root. So syntax 6 gives
    // <bookcase ...> and syntax 7 gives <tellico ...>.
    const QByteArray root = syntax < 7 ? "bookcase" : "tellico";
    // Syntax 1 carries only a version attribute. From syntax 2 the root gets a namespace named
    // after the root plus a syntaxVersion attribute; syntax 11 gives syntaxVersion="11".
    QByteArray version = " version=\"1\"";
    if (syntax > 1) {
        version = " xmlns=\"http://periapsis.org/" + root + "/\" syntaxVersion=\"" +
                  QByteArray::number(syntax) + '"';
    }
    // Builds the declaration, the root with its version attributes, the collection with the
    // caller's attributes, then `inside`, closing both elements. The newlines only keep the text
    // readable.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + version + ">\n<collection " +
           collection + ">\n" + inside + "\n</collection>\n</" + root + ">\n";
}

// A video collection of current syntax with the field definitions and one entry.
QByteArray videosOf(const QByteArray& fields, const QByteArray& entry) {
    // Type 3 is the video kind that readTellico accepts; refusesOtherKinds skips it for that
    // reason. The _default field comes before the caller's definitions, and the single entry has
    // id 1, so the movie's place is 1.
    return documentOf(11, "title=\"Movies\" type=\"3\"",
                      "<fields><field name=\"_default\"/>" + fields +
                          "</fields>\n<entry id=\"1\">" + entry + "</entry>");
}

// Builds the expected refusal sentence for kProgram. Callers compare only its start, because the
// reader may add details after the reason.
QString unreadable(const QString& reason) {
    return Catalogue::unreadable(kProgram, reason);
}

}  // namespace

// A Qt Test data-driven class. Each X_data slot adds named rows to a table, and X runs once per
// row, fetching the row's columns with QFETCH.
class Test_tellico_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tellico's files by their bytes, whatever they are named; nobody else's.
    void recognises_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("tellico");
        // The books collection is in this loop too. Recognition is expected to say true for it,
        // and only readTellico refuses it, in refusesOtherKinds.
        for (const char* name : {"movies-v11.xml", "movies-v11.tc", "bookcase-v1.xml",
                                 "bookcase-v3.bc", "videos-v5-latin1.xml", "books.tc"}) {
            QTest::newRow(name)
                << fixture(QByteArray(QByteArray("catalogues/tellico/") + name).constData())
                << true;
        }
        // The first 64 KiB of an archive whose member unpacks to megabytes.
        QTest::newRow("head of a large archive")
            << fixture("catalogues/tellico/bomb.tc").first(64 * 1024) << true;
        // A root element with no XML declaration before it is still expected to count as this
        // program's file.
        QTest::newRow("no declaration") << QByteArray("<tellico syntaxVersion=\"11\"/>") << true;
        // Declared entities do not stop recognition. The refusal comes from readTellico, as the
        // matching row in refusesDamaged_data checks.
        QTest::newRow("entities declared, refused when read")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [<!ENTITY a \"b\">]>\n"
                   "<tellico syntaxVersion=\"11\"/>")
            << true;
        // The spreadsheet image is built from an empty MovieTable, so it is a real xlsx archive
        // with no program-specific root inside.
        QTest::newRow("xlsx") << SheetFile::xlsxImage(MovieTable()) << false;
        QTest::newRow("ods") << fixture("catalogues/tellico/spreadsheet.ods") << false;
        // The CSV names tellico.xml in a cell, so the name appearing somewhere in the bytes must
        // not be enough to answer true.
        QTest::newRow("csv") << QByteArray("Title,Year\ntellico.xml,1985\n") << false;
        // Another catalogue's XML whose root is <collection>, not a tellico or bookcase root, must
        // be refused.
        QTest::newRow("GCstar") << QByteArray(
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection "
                                       "type=\"GCfilms\" items=\"0\" version=\"1.8.0\"/>\n")
                                << false;
        QTest::newRow("Ant Movie Catalog")
            << QByteArray("<?xml version=\"1.0\"?><AntMovieCatalog Format=\"35\"/>") << false;
        // Empty input and a zip header only six bytes long must both give false; the short one has
        // its length passed explicitly.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("a zip header cut short") << QByteArray("PK\x03\x04\x14\x00", 6) << false;
    }
    void recognises() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, tellico);
        // Only the boolean answer is checked here; what reading the file then gives is covered by
        // the other slots.
        QCOMPARE(Catalogue::isTellico(bytes), tellico);
    }

    // Whole files of each syntax the program wrote: the values where the user expects
    // them, in file order, and what is left behind said once.
    void reads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("notes");
        // Expected rows for movies-v11. The year "1946; 2014" is kept as written here and reduced
        // to 1946 only in plansTheMovies. The "<on>" of the comment comes through as literal text,
        // and the fourth movie's Cyrillic title is also its original title.
        const QStringList current = texts({
            "1|Kate & Leopold|2001|DVD|R1|Comedy, Romance|4|Watch it with the commentary "
            "<on>.\\nSecond line of my note.||A duke from 1876 steps through a gap in time into "
            "New York.|James Mangold|Meg Ryan, Hugh Jackman",
            "2|Beauty and the Beast|1946; 2014|Blu-ray||Fantasy|5||La Belle et la Bête||Jean "
            "Cocteau|Jean Marais, Josette Day",
            "3|Untitled Home Video||VHS||||||||",
            "4|Сталкер|1979|DivX||Science Fiction, Drama|||Сталкер|||",
        });
        // One note per kind of value left behind. Field-list notes name fields by their titles and
        // give a per-field movie count.
        const QStringList currentNotes = texts({
            "regions written as the pick list writes them ('Region 2' as 'R2'): movie 1",
            "pictures of 2 movies left behind",
            "seen marks of 1 movie left behind",
            "1 movie lent: to Robby; the loans are left behind",
            "fields of your own of 1 movie left behind: Shelf, Watched On",
            "values Reelkeep has no field for, left behind: Certification (1 movie), "
            "Nationality (1 movie), Format (1 movie), Roles (1 movie), Running Time (1 movie), "
            "Studio (1 movie), "
            "Language (1 movie), Subtitle (1 movie), Loaned (1 movie), Keywords (1 movie)",
        });
        // The bare XML and the zipped .tc form share the same expected rows and notes; the outer
        // form must not change the content.
        QTest::newRow("syntax 11, bare XML")
            << fixture("catalogues/tellico/movies-v11.xml") << current << currentNotes;
        QTest::newRow("syntax 11, zip")
            << fixture("catalogues/tellico/movies-v11.tc") << current << currentNotes;
        // A collection with no entries is not an error: the sheet has only its header, and there
        // are no notes.
        QTest::newRow("no entries")
            << documentOf(12, "type=\"3\"", "<fields/>") << QStringList() << QStringList();
        // Syntax 1 uses a bookcase root. Its region "Region 2" becomes "R2", which produces the
        // region note.
        QTest::newRow("syntax 1") << fixture("catalogues/tellico/bookcase-v1.xml")
                                  << texts({
                                         "1|Brazil|1985|VHS|R2|Comedy, Science Fiction|3|Taped "
                                         "from TV|||Terry Gilliam|Jonathan Pryce, Robert De Niro",
                                         "2|Amélie|2001|DVD||Comedy|5|||||",
                                     })
                                  << texts({
                                         "regions written as the pick list writes them ('Region "
                                         "2' as 'R2'): movie 1",
                                         "values Reelkeep has no field for, left behind: "
                                         "Widescreen (1 movie), Loaned (1 movie), Nationality (1 "
                                         "movie), Gift (1 movie)",
                                     });
        // Syntax 3 packed in a .bc zip: two own fields of the single movie are named in the note.
        QTest::newRow("syntax 3, .bc zip")
            << fixture("catalogues/tellico/bookcase-v3.bc")
            << texts({"1|Das Boot|1981|VHS||Drama, War|4||||Wolfgang Petersen|"})
            << texts({"fields of your own of 1 movie left behind: Location, Watched"});
        // The expected values carry é and ö decoded from the Latin-1 fixture, so the reader must
        // not treat those bytes as UTF-8.
        QTest::newRow("syntax 5, Latin-1")
            << fixture("catalogues/tellico/videos-v5-latin1.xml")
            << texts({"1|Die fabelhafte Welt der Amélie|2001|DVD||Komödie|4|Geschenk von "
                      "José||||"})
            << texts({"fields of your own of 1 movie left behind: Gesehen",
                      "values Reelkeep has no field for, left behind: Widescreen (1 movie)"});
    }
    void reads() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, notes);
        const Sheet sheet = Catalogue::readTellico(file);
        // An empty error is checked first; otherwise the row comparisons below would fail with a
        // less useful message.
        QCOMPARE(sheet.error, QString());
        QVERIFY(sheet.byMovie);
        // value(0) gives an empty row instead of failing on an index when the sheet has no rows at
        // all.
        QCOMPARE(sheet.rows.value(0).fields, Catalogue::headers());
        QCOMPARE(moviesOf(sheet), movies);
        QCOMPARE(shownNotes(sheet.notes), notes);
    }

    // The movies the import would add from the current syntax: years from the first of
    // several, media through the word table, the rating on five stars.
    void plansTheMovies() {
        // The zipped current-syntax fixture goes through the import's own planning, with the
        // guessed choices, against an empty MovieTable.
        const Sheet sheet = Catalogue::readTellico(fixture("catalogues/tellico/movies-v11.tc"));
        const MovieImport::Plan plan =
            MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), MovieTable());
        QStringList added;
        for (const MovieCsv::ImportedMovie& m : plan.movies) {
            // The format is compared as its number. Only the comment's first line is kept, via
            // section(u'\n', 0, 0), so the multi-line comment stays one entry.
            added.append(QStringList{m.name, QString::number(m.year), QString::number(m.format),
                                     m.region, m.genre, m.rating, m.comment.section(u'\n', 0, 0)}
                             .join(QLatin1Char('|')));
        }
        // Traced against the reads rows: "1946; 2014" becomes 1946, and a missing year becomes
        // 1000. DVD, Blu-ray, VHS and DivX give formats 1, 7, 3 and 5. Genres are joined by '/', a
        // missing region shows "?", no genre shows "_" and no rating shows "-".
        QCOMPARE(added, (texts({
                            "Kate & Leopold|2001|1|R1|Comedy/Romance|4|Watch it with the "
                            "commentary <on>.",
                            "Beauty and the Beast|1946|7|?|Fantasy|5|",
                            "Untitled Home Video|1000|3|?|_|-|",
                            "Сталкер|1979|5|?|Science Fiction/Drama|-|",
                        })));
    }

    // The same movie in every syntax version: the layout of each (the root, the entries'
    // name, lists, booleans, ratings) read alike.
    void everySyntaxVersion_data() {
        QTest::addColumn<int>("syntax");
        // Runs syntax 1 through 12; 12 is the newest version readTellico accepts, and 13 is
        // refused in refusesNewerVersions.
        for (int syntax = 1; syntax <= 12; ++syntax) {
            QTest::addRow("syntax %d", syntax) << syntax;
        }
    }
    void everySyntaxVersion() {
        QFETCH(int, syntax);
        // From syntax 2, genres sit in a <genres> container of <genre> items. Syntax 1 writes them
        // in one element separated by "; ". Both must give "Crime, Drama".
        const bool plural = syntax >= 2;
        const QByteArray genres = plural
                                      ? "<genres><genre>Crime</genre><genre>Drama</genre></genres>"
                                      : "<genre>Crime; Drama</genre>";
        // Before syntax 8 the rating is the choice text "4 - Good"; from 8 it is the bare number.
        // Both must give 4.
        const QByteArray rating = syntax < 8 ? "<rating>4 - Good</rating>" : "<rating>4</rating>";
        // Before syntax 4 an empty <seen/> marks the flag; from 4 it is the word true. Either way
        // it is left behind and produces the seen note.
        const QByteArray seen = syntax < 4 ? "<seen/>" : "<seen>true</seen>";
        const QByteArray values = "<title>Heat</title><year>1995</year><medium>DVD</medium>" +
                                  genres + rating + seen + "<comments>Mine</comments>";
        // Before syntax 4, entries are elements named by the collection's unit, here <video>,
        // directly inside the collection. From 4 they are <entry> elements, with the type
        // attribute and field definitions instead.
        const QByteArray document =
            syntax < 4 ? documentOf(syntax, "title=\"Videos\" unit=\"video\"",
                                    "<video>" + values + "</video>")
                       : documentOf(syntax, "title=\"Videos\" type=\"3\"",
                                    "<fields><field name=\"_default\"/></fields><entry id=\"1\">" +
                                        values + "</entry>");
        const Sheet sheet = Catalogue::readTellico(document);
        QCOMPARE(sheet.error, QString());
        // Every syntax must give the same row; the one note is the seen mark.
        QCOMPARE(moviesOf(sheet), texts({"1|Heat|1995|DVD||Crime, Drama|4|Mine||||"}));
        QCOMPARE(shownNotes(sheet.notes), texts({"seen marks of 1 movie left behind"}));
    }

    // One entry's values in their forms: lists in a container or in one element, dates as
    // parts, tables by their first column, empty and derived values that say nothing.
    void values_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("movie");
        QTest::addColumn<QStringList>("notes");
        // A field defined with type 12 holds nested year, month and day elements. These are joined
        // as 2011-05-29 in the year column.
        QTest::newRow("year as a date")
            << QByteArray("<field name=\"year\" title=\"Year\" type=\"12\" flags=\"0\"/>")
            << QByteArray(
                   "<title>A</title><year calendar=\"gregorian\"><year>2011</year><month>05"
                   "</month><day>29</day></year>")
            << QByteArray("1|A|2011-05-29|||||||||") << QStringList();
        // With no field definitions, a list in one element is split at ";" with or without a
        // following space. The &amp; is unescaped, and the parts are rejoined with ", ".
        QTest::newRow("list in one element")
            << QByteArray()
            << QByteArray(
                   "<title>B</title><genre>Action &amp; Adventure;Thriller</genre>"
                   "<director>Lana Wachowski; Lilly Wachowski</director>")
            << QByteArray(
                   "1|B||||Action & Adventure, Thriller|||||Lana Wachowski, Lilly Wachowski|")
            << QStringList();
        // A cast entry with plain text and no <column> children is taken whole as the actor's
        // name.
        QTest::newRow("cast without columns")
            << QByteArray()
            << QByteArray("<title>C</title><casts><cast>Keanu Reeves</cast></casts>")
            << QByteArray("1|C||||||||||Keanu Reeves") << QStringList();
        // The first column (the actor) is empty, so no actor is added. The role in the second
        // column is left behind under "Roles".
        QTest::newRow("cast role only")
            << QByteArray()
            << QByteArray(
                   "<title>D</title><casts><cast><column/><column>Neo</column></cast></casts>")
            << QByteArray("1|D||||||||||")
            << QStringList{QStringLiteral(
                   "values Reelkeep has no field for, left behind: Roles (1 movie)")};
        // A blank genre, an empty studio, a false widescreen flag, an empty seen and an empty
        // cover must yield neither a value nor a note.
        QTest::newRow("empty and blank values")
            << QByteArray()
            << QByteArray(
                   "<title>E</title><medium/><genres><genre> </genre></genres><studio>"
                   "</studio><widescreen>false</widescreen><seen></seen><cover/>")
            << QByteArray("1|E||||||||||") << QStringList();
        // Derived and bookkeeping values (the sort title, the composite "Shown As", the id and the
        // creation and modification dates) must vanish without a note.
        QTest::newRow("derived and bookkeeping")
            << QByteArray(
                   "<field name=\"sorttitle\" title=\"Sort Title\" type=\"1\" flags=\"32\"/>"
                   "<field name=\"shown\" title=\"Shown As\" type=\"11\" flags=\"0\"/>")
            << QByteArray(
                   "<title>F</title><sorttitle>F, The</sorttitle><shown>F (1999)</shown><id>1</id>"
                   "<cdate><year>2026</year></cdate><mdate><year>2026</year></mdate>")
            << QByteArray("1|F||||||||||") << QStringList();
        // Defined own fields are named by their titles (Location, Tags, Owned); the Tags values
        // sit in a <tagss> container. Undefined elements are named as they stand (mood, and friend
        // from inside friends). The type-10 field holding a.png counts as a picture instead.
        QTest::newRow("own fields: defined, undefined, a list, a checkbox, a picture")
            << QByteArray(
                   "<field name=\"location\" title=\"Location\" type=\"1\" flags=\"0\"/>"
                   "<field name=\"tags\" title=\"Tags\" type=\"1\" flags=\"1\"/>"
                   "<field name=\"owned\" title=\"Owned\" type=\"4\" flags=\"0\"/>"
                   "<field name=\"still\" title=\"Still\" type=\"10\" flags=\"0\"/>")
            << QByteArray(
                   "<title>G</title><location>Shelf 3</location><tagss><tags>x</tags>"
                   "</tagss><owned>true</owned><still>a.png</still><mood>calm</mood>"
                   "<friends><friend>Ann</friend></friends>")
            << QByteArray("1|G||||||||||")
            << texts({"pictures of 1 movie left behind",
                      "fields of your own of 1 movie left behind: Location, Tags, Owned, "
                      "mood, friend"});
        // A true loan flag with no borrower gives the generic "Loaned" note, not the "movie lent:
        // to ..." line.
        QTest::newRow("loaned, to nobody named")
            << QByteArray() << QByteArray("<title>H</title><loaned>true</loaned>")
            << QByteArray("1|H||||||||||")
            << texts({"values Reelkeep has no field for, left behind: Loaned (1 movie)"});
        // The \x01 and \x1b bytes are dropped: "Bad", \x01, " Ti", \x1b, "tle" becomes "Bad
        // Title". The plot's leading tab and trailing CR LF are trimmed to "Tab".
        QTest::newRow("control characters Tellico once wrote")
            << QByteArray() << QByteArray("<title>Bad\x01 Ti\x1btle</title><plot>\tTab\r\n</plot>")
            << QByteArray("1|Bad Title||||||||Tab||") << QStringList();
        // With no title, the trimmed original title "Ikiru" fills both columns. "Region 2/4" is
        // rewritten part by part as "R2/R4", which produces the region note.
        QTest::newRow("original title alone")
            << QByteArray()
            << QByteArray("<origtitle>  Ikiru </origtitle><region>Region 2/4</region>")
            << QByteArray("1|Ikiru|||R2/R4||||Ikiru|||")
            << texts(
                   {"regions written as the pick list writes them ('Region 2' as 'R2'): movie 1"});
    }
    void values() {
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, movie);
        QFETCH(QStringList, notes);
        // Each row's fields and entry go into the same syntax-11 video collection, so only the
        // tested values differ.
        const Sheet sheet = Catalogue::readTellico(videosOf(fields, entry));
        QCOMPARE(sheet.error, QString());
        QCOMPARE(moviesOf(sheet), QStringList{QString::fromUtf8(movie)});
        QCOMPARE(shownNotes(sheet.notes), notes);
    }

    // The personal rating on its field's scale: 1 to 5 unless the field says otherwise; 0,
    // -1 and no number are no rating.
    void ratings_data() {
        QTest::addColumn<QByteArray>("maximum");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("stars");
        QTest::addColumn<QStringList>("notes");
        // Without a field definition the scale is 1 to 5, so 3 stays 3 and no note appears.
        QTest::newRow("on 5") << QByteArray() << QByteArray("3") << QByteArray("3")
                              << QStringList();
        QTest::newRow("a choice of syntax 7")
            << QByteArray() << QByteArray("2 - Bad") << QByteArray("2") << QStringList();
        // On a maximum of 10 the value is halved: 7 gives 3.5, and the halving note names movie 1.
        QTest::newRow("on 10") << QByteArray("10") << QByteArray("7") << QByteArray("3.5")
                               << texts({"ratings on a scale of 0 to 10 halved: movie 1"});
        // A maximum that is not a number falls back to the five-star scale, so 4 stays 4 and no
        // note appears.
        QTest::newRow("a maximum that is no number")
            << QByteArray("ten") << QByteArray("4") << QByteArray("4") << QStringList();
        // 0, -1 and text such as "Good" all leave the rating column empty, and none of them adds a
        // note.
        QTest::newRow("zero") << QByteArray() << QByteArray("0") << QByteArray("") << QStringList();
        QTest::newRow("minus one")
            << QByteArray() << QByteArray("-1") << QByteArray("") << QStringList();
        QTest::newRow("no number")
            << QByteArray() << QByteArray("Good") << QByteArray("") << QStringList();
    }
    void ratings() {
        QFETCH(QByteArray, maximum);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, stars);
        QFETCH(QStringList, notes);
        // A rating field definition (type 14, minimum 1) is added only when the row gives a
        // maximum; otherwise the collection has the _default field alone.
        const QByteArray field =
            maximum.isEmpty() ? QByteArray()
                              : "<field name=\"rating\" title=\"Rating\" type=\"14\" flags=\"2\">"
                                "<prop name=\"minimum\">1</prop><prop name=\"maximum\">" +
                                    maximum + "</prop></field>";
        const Sheet sheet = Catalogue::readTellico(
            videosOf(field, "<title>X</title><rating>" + value + "</rating>"));
        QCOMPARE(sheet.error, QString());
        // Row 1 is the only movie. value() returns an empty string if the column is missing, which
        // then compares as no rating.
        QCOMPARE(sheet.rows.value(1).fields.value(Catalogue::kRating), QString::fromLatin1(stars));
        QCOMPARE(shownNotes(sheet.notes), notes);
    }

    // Collections of anything but videos, by type from syntax 4 and by unit before.
    void refusesOtherKinds_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Holding>("holding");
        // A real books file is refused by its contents, although recognises_data accepts it.
        QTest::newRow("books.tc") << fixture("catalogues/tellico/books.tc") << Holding::Books;
        // Entry n of this table is what type n stands for from syntax 4, paired with the unit name
        // used before syntax 4. Entry 3 belongs to the accepted video kind and is skipped below.
        const QList<QPair<const char*, Holding>> kinds{
            {"entry", Holding::Items},          {"book", Holding::Books},
            {"video", Holding::Items},          {"album", Holding::Music},
            {"bibtex", Holding::Bibliography},  {"comic", Holding::Comics},
            {"wine", Holding::Wines},           {"coin", Holding::Coins},
            {"stamp", Holding::Stamps},         {"card", Holding::Cards},
            {"game", Holding::VideoGames},      {"file", Holding::Files},
            {"boardgame", Holding::BoardGames},
        };
        // For example, type 2 takes kinds[1] = {"book", Books}. It adds "type 2" as a syntax-11
        // collection with type="2", and "unit book" as a syntax-2 collection with unit="book".
        for (int type = 1; type <= kinds.size(); ++type) {
            if (type == 3) {
                continue;
            }
            const auto& [unit, holding] = kinds[type - 1];
            QTest::addRow("type %d", type)
                << documentOf(11, "type=\"" + QByteArray::number(type) + '"', "<entry/>")
                << holding;
            // The unit form needs no entries: refusal depends on the collection's attribute alone.
            QTest::addRow("unit %s", unit)
                << documentOf(2, QByteArray("unit=\"") + unit + '"', "") << holding;
        }
        // A type number past the table, or a collection with neither attribute, is refused as
        // Items instead of being read as videos.
        QTest::newRow("type unknown") << documentOf(12, "type=\"14\"", "") << Holding::Items;
        QTest::newRow("neither type nor unit")
            << documentOf(12, "title=\"?\"", "") << Holding::Items;
    }
    void refusesOtherKinds() {
        QFETCH(QByteArray, file);
        QFETCH(Holding, holding);
        const Sheet sheet = Catalogue::readTellico(file);
        QCOMPARE(sheet.error, Catalogue::notMovies(kProgram, holding));
        // A refused collection gives no rows at all, not even the header.
        QVERIFY(sheet.rows.isEmpty());
    }

    void refusesNewerVersions_data() {
        QTest::addColumn<QByteArray>("version");
        // 13 and 100 both lie past syntax 12, the newest version read in everySyntaxVersion.
        QTest::newRow("13") << QByteArray("13");
        QTest::newRow("100") << QByteArray("100");
    }
    void refusesNewerVersions() {
        QFETCH(QByteArray, version);
        QByteArray file = documentOf(11, "type=\"3\"", "<entry><title>Heat</title></entry>");
        // The syntax-11 attribute is rewritten to the row's version text, so the error can be
        // checked with the version exactly as written in the file.
        file.replace("syntaxVersion=\"11\"", QByteArray("syntaxVersion=\"" + version + '"'));
        QCOMPARE(Catalogue::readTellico(file).error,
                 Catalogue::newerVersion(kProgram, QString::fromLatin1(version)));
    }

    // Damaged and hostile files: refused with why, within the bounds.
    void refusesDamaged_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        const QByteArray xml = fixture("catalogues/tellico/movies-v11.xml");
        const QByteArray tc = fixture("catalogues/tellico/movies-v11.tc");
        const QString notWellFormed = unreadable(QStringLiteral("it is not well-formed XML"));
        // Entity b expands to ten copies of entity a. The file must be refused for declaring
        // entities, before any expansion, with the title left unread.
        QTest::newRow("entities declared")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY "
                   "b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<tellico "
                   "syntaxVersion=\"11\"><collection "
                   "type=\"3\"><entry><title>&b;</title></entry></collection></tellico>")
            << unreadable(QStringLiteral("it declares entities of its own"));
        // Seventy <n> levels wrap the title inside the entry, on top of the document's own levels,
        // so the nesting is well past 64.
        QByteArray deep = "<title>Deep</title>";
        for (int i = 0; i < 70; ++i) {
            deep = "<n>" + deep + "</n>";
        }
        QTest::newRow("nesting past the bound")
            << videosOf({}, deep) << unreadable(QStringLiteral("its elements nest more than 64"));
        // The cut falls 20 bytes after the start of entry 3's opening tag, which itself is 14
        // bytes long. The file therefore ends 6 bytes into that entry's content.
        QTest::newRow("cut inside an entry")
            << xml.first(xml.indexOf("<entry id=\"3\">") + 20) << notWellFormed;
        // Everything before <borrowers> is intact, but the closing tags are missing, so the text
        // is still not well-formed.
        QTest::newRow("cut before the borrowers")
            << xml.first(xml.indexOf("<borrowers>")) << notWellFormed;
        // A whole document followed by a second root element is refused as not well-formed instead
        // of being read up to the first root.
        QTest::newRow("a second root") << xml + "<tellico/>" << notWellFormed;
        // Bytes that merely contain the word tellico fail as XML, not as a missing collection.
        QTest::newRow("not XML at all") << QByteArray("\x01\x02 tellico \xff") << notWellFormed;
        // Well-formed XML with no tellico or bookcase root, a root without a collection, empty
        // input and a spreadsheet archive are all refused for having no collection.
        QTest::newRow("another program's XML")
            << QByteArray("<?xml version=\"1.0\"?><collection type=\"GCfilms\"/>")
            << unreadable(Catalogue::noCollection());
        QTest::newRow("no collection")
            << QByteArray("<tellico syntaxVersion=\"11\"><borrowers/></tellico>")
            << unreadable(Catalogue::noCollection());
        QTest::newRow("empty") << QByteArray() << unreadable(Catalogue::noCollection());
        QTest::newRow("a spreadsheet")
            << SheetFile::xlsxImage(MovieTable()) << unreadable(Catalogue::noCollection());
        // Dropping the archive's last 40 bytes must be reported as a damaged archive.
        QTest::newRow("zip cut short")
            << tc.first(tc.size() - 40) << unreadable(QStringLiteral("the archive is damaged"));
        // One byte, 40 bytes past the first occurrence of the member's name, is XORed with 0x55.
        // The archive keeps its length but its content changes, which must also be reported as
        // damaged.
        QByteArray flipped = tc;
        flipped[tc.indexOf("tellico.xml") + 40] =
            char(flipped[tc.indexOf("tellico.xml") + 40] ^ 0x55);
        QTest::newRow("zip member changed")
            << flipped << unreadable(QStringLiteral("the archive is damaged"));
        // The bomb fixture is refused by the unpacked-size bound of 100 passed to unpacksTooLarge,
        // instead of being unpacked.
        QTest::newRow("zip bomb") << fixture("catalogues/tellico/bomb.tc")
                                  << unreadable(Catalogue::unpacksTooLarge(100));
    }
    void refusesDamaged() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        const Sheet sheet = Catalogue::readTellico(file);
        // The reasons SafeXml gives go on with where and what; the start says enough.
        QVERIFY2(sheet.error.startsWith(error.chopped(1)), qPrintable(sheet.error));
        // No refused file may leave rows behind, not even the header row.
        QVERIFY(sheet.rows.isEmpty());
    }

    // A document type outside the file is never fetched: an entity it would declare stays
    // unknown, and nothing of the outside file comes in.
    void outsideDtdNotFetched() {
        // The directory and the .dtd inside it are removed when dir goes out of scope at the end
        // of the slot.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString dtd = dir.filePath(QStringLiteral("tellico.dtd"));
        // The entity's text contains the word "outside", so any fetched content can be found in
        // the result.
        writeFile(dtd, "<!ENTITY secret \"from the outside\">\n");
        // The document type points at the local file by a file URL, and the title uses &secret;.
        // Fetching that file is the only way "outside" could appear.
        const QByteArray file = "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico SYSTEM \"file://" +
                                QFile::encodeName(dtd) +
                                "\">\n<tellico syntaxVersion=\"11\"><collection type=\"3\"><entry>"
                                "<title>Heat &secret;</title></entry></collection></tellico>\n";
        const Sheet sheet = Catalogue::readTellico(file);
        // The check passes whether the reader refuses the file or reads it, as long as neither the
        // error nor any movie contains text from the outside file.
        QVERIFY2(!sheet.error.contains(QLatin1String("outside")) &&
                     !moviesOf(sheet).join(QLatin1Char('\n')).contains(QLatin1String("outside")),
                 qPrintable(sheet.error + moviesOf(sheet).join(QLatin1Char('\n'))));
    }

    // More movies than any collection: the reader stops at the first past the bound, before
    // the fault that follows in the file.
    void stopsPastTheMostMovies() {
        QByteArray entries;
        // Each entry line is 32 bytes, so 40 per entry is room enough to build the file without
        // reallocating.
        entries.reserve((Catalogue::Builder::kMaxMovies + 1) * 40);
        // Counting from 0 through kMaxMovies inclusive writes kMaxMovies + 1 entries, one past the
        // bound.
        for (int i = 0; i <= Catalogue::Builder::kMaxMovies; ++i) {
            entries += "<entry><title>M</title></entry>\n";
        }
        // The unclosed <broken> entry after the limit makes the file ill-formed. An error naming
        // the limit instead shows that reading stopped before reaching it.
        const QByteArray file = documentOf(11, "type=\"3\"", entries + "<entry><broken></entry>");
        const Sheet sheet = Catalogue::readTellico(file);
        QVERIFY2(sheet.error.contains(QString::number(Catalogue::Builder::kMaxMovies)),
                 qPrintable(sheet.error));
        QVERIFY(sheet.rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_tellico_reader)
#include "tst_tellico_reader.moc"
