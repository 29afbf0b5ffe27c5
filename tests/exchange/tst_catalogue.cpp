// What every reader of another catalogue program stands on: the Builder's ratings, regions
// and notes, the bounded XML reader, and a catalogue's sheet through the column finder and
// the plan.

#include "exchange/catalogue.h"
#include "exchange/movie_import.h"
#include "exchange/safe_xml.h"
#include "import_notes.h"
#include "model/movie_table.h"

#include <QTest>
#include <cmath>

using Catalogue::Builder;

namespace {

// A document nested `depth` elements deep.
QByteArray nested(int depth) {
    // Yields `depth` opening tags followed by as many closing ones, so nested(3) is
    // "<a><a><a></a></a></a>": always well-formed, with the innermost element at exactly that
    // depth.
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

}  // namespace

// Each private slot is one test that QTest runs in declaration order; a slot with a _data partner
// runs once per newRow, and QFETCH reads that row's columns by name and type.
class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ratings on every scale the readers meet, to Reelkeep's half stars: halved, divided,
    // rounded, never below 1, and nothing for 0, -1 and what is no number.
    void stars_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("expected");  // 0: no rating
        // On a ten-point scale a value is halved: 7 of 10 gives 3.5 stars.
        QTest::newRow("ten, whole") << 7.0 << 10.0 << 3.5;
        QTest::newRow("ten, top") << 10.0 << 10.0 << 5.0;
        QTest::newRow("ten, lowest step") << 1.0 << 10.0 << 1.0;
        // 9.5 of 10 is 4.75 stars; the expected 5.0 shows it rounds to the nearest half star.
        QTest::newRow("ten, decimal rounds") << 9.5 << 10.0 << 5.0;
        QTest::newRow("hundred") << 80.0 << 100.0 << 4.0;
        QTest::newRow("hundred, rounds up") << 95.0 << 100.0 << 5.0;
        // 66 of 100 is 3.3 stars, which rounds to the half step 3.5 rather than down to 3.
        QTest::newRow("hundred, rounds to half") << 66.0 << 100.0 << 3.5;
        // 3 of 100 is 0.15 stars and would round to 0; the floor of 1 keeps a real rating from
        // reading as no rating.
        QTest::newRow("hundred, tiny is 1") << 3.0 << 100.0 << 1.0;
        QTest::newRow("five as it is") << 3.0 << 5.0 << 3.0;
        QTest::newRow("five, half") << 4.5 << 5.0 << 4.5;
        // A five-point value is taken as it is, but 0.5 is still raised to the lowest star, 1.
        QTest::newRow("five, below 1") << 0.5 << 5.0 << 1.0;
        QTest::newRow("fraction of 10") << 8.0 << 10.0 << 4.0;
        // 12 of 10 would be 6 stars; the expected 5 shows the result is capped at the top of the
        // scale.
        QTest::newRow("past the top") << 12.0 << 10.0 << 5.0;
        QTest::newRow("zero is none") << 0.0 << 10.0 << 0.0;
        QTest::newRow("minus one is none") << -1.0 << 100.0 << 0.0;
        // A scale of 0 cannot be divided by, and stars gives no value rather than a result.
        QTest::newRow("no scale") << 3.0 << 0.0 << 0.0;
        // std::nan("") is a quiet NaN; a value that is no number gives no rating.
        QTest::newRow("not a number") << std::nan("") << 10.0 << 0.0;
    }
    void stars() {
        QFETCH(double, value);
        QFETCH(double, scale);
        QFETCH(double, expected);
        // An empty optional means no rating; value_or(0) folds it into the 0 the table uses for
        // none, which cannot clash with a real result since every real rating is at least 1.
        const std::optional<double> s = Builder::stars(value, scale);
        QCOMPARE(s.value_or(0), expected);
    }

    void regionsAsThePickListWritesThem_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("expected");
        // Each entry holds the row's name, the region as typed and the region expected back; a
        // disc letter such as C, a plain word, or the number 9 makes the region come back exactly
        // as typed.
        const char* const rows[][3] = {
            {"word and digit", "Region 2", "R2"},
            {"digit", "1", "R1"},
            {"explained", "Region 0 (No Region Coding)", "R0"},
            {"two regions", "Region 2/4", "R2/R4"},
            {"zone", "zone 5", "R5"},
            {"disc letters kept", "Region C/3 (Asia)", "Region C/3 (Asia)"},
            {"a word kept", "PAL", "PAL"},
            {"nine is no DVD region", "9", "9"},
        };
        for (const auto& row : rows) {
            // The first string names the row; the other two become the QString columns the test
            // fetches.
            QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
        }
    }
    void regionsAsThePickListWritesThem() {
        QFETCH(QString, region);
        QFETCH(QString, expected);
        // pickListRegion writes one R per region number, so "Region 2/4" becomes "R2/R4" and "zone
        // 5" becomes "R5".
        QCOMPARE(Builder::pickListRegion(region), expected);
    }

    void fractions() {
        // fraction splits "value / scale" at the slash, allowing spaces around it: 8 and 10 here.
        QCOMPARE(Builder::fraction(u"8 / 10")->value, 8.0);
        QCOMPARE(Builder::fraction(u"8 / 10")->scale, 10.0);
        QCOMPARE(Builder::fraction(u"3/5")->scale, 5.0);
        // With no slash there is no scale, so the optional is empty; a zero scale or a value that
        // is no number empties it too.
        QVERIFY(!Builder::fraction(u"8"));
        QVERIFY(!Builder::fraction(u"8 / 0"));
        QVERIFY(!Builder::fraction(u"good / 10"));
    }

    // The sheet of a catalogue: its header, a row a movie in file order, the title falling
    // back to the original, and each change or loss said once.
    void theSheetAndItsNotes() {
        // The name given to the Builder is the one its error messages use, as boundedByMovies and
        // refusals check.
        Builder builder("GCstar");
        Catalogue::Movie first;
        // The surrounding spaces are trimmed; the expected field is "Alien".
        first.title = QStringLiteral(" Alien ");
        // A full date stays as written in the year column; it is not cut down to the year here.
        first.year = QStringLiteral("07/09/1979");
        first.medium = QStringLiteral("DVD");
        first.region = QStringLiteral("Region 2");
        // The blank genre is dropped, so the joined field is "Horror, Sci-Fi" with no trailing
        // separator.
        first.genres = {QStringLiteral("Horror"), QStringLiteral("Sci-Fi"), QStringLiteral(" ")};
        // 7 of 10 becomes 3.5 stars in the sheet and puts movie 1 into the "halved" note.
        first.rating = 7;
        first.ratingScale = 10;
        first.comment = QStringLiteral("mine");
        first.plot = QStringLiteral("In space...");
        first.directors = {QStringLiteral("Ridley Scott")};
        first.picture = true;
        first.lentTo = QStringLiteral("Anna");
        // The same value twice within one movie counts that movie once, so with movie 2 the note
        // reads Country (2 movies).
        first.otherValues = {QStringLiteral("Country"), QStringLiteral("Country")};
        QVERIFY(builder.add(first));
        Catalogue::Movie second;
        // With no title set, the title column falls back to this original title.
        second.originalTitle = QStringLiteral("Les Diaboliques");
        // 1 of 10 halves to 0.5 and is raised to 1, which is why the "below 1" note names movie 2
        // alone.
        second.rating = 1;
        second.ratingScale = 10;
        second.seen = true;
        second.lentTo = QStringLiteral("Ben");
        second.customFields = {QStringLiteral("Shelf")};
        second.otherValues = {QStringLiteral("Country"), QStringLiteral("Studio")};
        QVERIFY(builder.add(second));
        // finish turns the added movies into a sheet: a header row, one row per movie in the order
        // added, and the notes gathered over all of them.
        const MovieImport::Sheet sheet = builder.finish();

        QVERIFY(sheet.error.isEmpty());
        // byMovie is set for a catalogue's sheet; its notes name movies by place, as the expected
        // texts below show.
        QVERIFY(sheet.byMovie);
        QCOMPARE(sheet.rows.size(), 3);
        // Row 0 is the header; each movie row carries its place in the file as `line`, and the
        // notes cite these places.
        QCOMPARE(sheet.rows[0].fields, Catalogue::headers());
        QCOMPARE(sheet.rows[1].line, 1);
        QCOMPARE(sheet.rows[2].line, 2);
        // Eleven fields in header order: the empty eighth is the unset original title and the
        // empty last one the unset actors.
        QCOMPARE(sheet.rows[1].fields,
                 QString::fromLatin1("Alien|07/09/1979|DVD|R2|Horror, Sci-Fi|3.5|mine||In "
                                     "space...|Ridley Scott|")
                     .split(QLatin1Char('|')));
        QCOMPARE(sheet.rows[2].fields[Catalogue::kTitle], QStringLiteral("Les Diaboliques"));
        // A whole number of stars is written without a fraction: "1", not "1.0".
        QCOMPARE(sheet.rows[2].fields[Catalogue::kRating], QStringLiteral("1"));
        // The notes come in this fixed order; consecutive places join into a range ("movies 1-2"),
        // borrowers are listed in movie order, and each left-behind value is counted by the movies
        // holding it.
        const char* const notes[] = {
            "regions written as the pick list writes them ('Region 2' as 'R2'): movie 1",
            "ratings on a scale of 0 to 10 halved: movies 1-2",
            "ratings below 1 become 1, the lowest: movie 2",
            "pictures of 1 movie left behind",
            "seen marks of 1 movie left behind",
            "2 movies lent: to Anna, Ben; the loans are left behind",
            "fields of your own of 1 movie left behind: Shelf",
            "values Reelkeep has no field for, left behind: Country (2 movies), Studio (1 movie)",
        };
        QStringList expected;
        for (const char* n : notes) {
            expected.append(QString::fromUtf8(n));
        }
        // shownNotes renders the sheet's notes as the lines a user would read, so the comparison
        // is on the visible wording.
        QCOMPARE(shownNotes(sheet.notes), expected);
    }

    // A full collection is kept and the rest counted; past the bound the reader stops and
    // the file is refused as a whole.
    void boundedByMovies() {
        Builder builder("Tellico");
        Catalogue::Movie m;
        m.title = QStringLiteral("M");
        // kCapacity + 5 movies are all accepted, since the Builder's own bound, kMaxMovies, lies
        // far above the table's capacity.
        for (int i = 0; i < MovieTable::kCapacity + 5; ++i) {
            QVERIFY(builder.add(m));
        }
        MovieImport::Sheet kept = builder.finish();
        // The sheet is cut to kMaxRows rows and rowsNotKept counts the 5 movies beyond, without
        // any error.
        QCOMPARE(kept.rows.size(), MovieImport::kMaxRows);
        QCOMPARE(kept.rowsNotKept, 5);

        Builder many("Tellico");
        int added = 0;
        // add returns false once kMaxMovies movies are held; the loop ends only because of that.
        while (many.add(m)) {
            ++added;
        }
        QCOMPARE(added, Builder::kMaxMovies);
        // Once past the bound, add keeps refusing; the builder does not recover.
        QVERIFY(!many.add(m));
        const MovieImport::Sheet refused = many.finish();
        // Past the bound the file is refused as a whole: the error gives the read limit and the
        // collection limit, and no rows are left.
        QCOMPARE(refused.error, QStringLiteral("This Tellico file cannot be read: it holds more "
                                               "than 100000 movies, and a collection holds 10000 "
                                               "at most."));
        QVERIFY(refused.rows.isEmpty());
    }

    void refusals() {
        // notMovies words the refusal from a known Holding, or from the model's own name, which it
        // puts in parentheses.
        QCOMPARE(Catalogue::notMovies("GCstar", Catalogue::Holding::Books),
                 QStringLiteral("This GCstar file holds a collection of books, not movies."));
        QCOMPARE(Catalogue::notMovies("GCstar", QStringLiteral("Knives")),
                 QStringLiteral(
                     "This GCstar file holds a collection of its own kind (Knives), not movies."));
        QCOMPARE(Catalogue::newerVersion("Tellico", QStringLiteral("13")),
                 QStringLiteral(
                     "This Tellico file is of format version 13, newer than Reelkeep can read."));
        // fail wraps the reason in the Builder's "cannot be read" sentence; the sheet still
        // carries byMovie as a successful one would.
        const MovieImport::Sheet sheet = Builder("Griffith").fail(Catalogue::noCollection());
        QCOMPARE(sheet.error, QStringLiteral("This Griffith file cannot be read: it holds no "
                                             "collection."));
        QVERIFY(sheet.byMovie);
    }

    // The bounds of the XML reader: entities of the document's own and deep nesting are
    // refused at once; an outside DTD is never fetched and does no harm.
    void xmlBounds_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("fault");
        // These are the reader's reasons as fault() returns them; an empty fault means the
        // document read, as the "outside DTD" and "as deep as allowed" rows expect.
        const QString entities =
            QStringLiteral("it declares entities of its own, which Reelkeep does not expand");
        const QString deep = QStringLiteral("its elements nest more than 64 levels deep");
        // An entity whose value repeats another multiplies text on expansion; any entity the
        // document declares is refused with one reason before anything is expanded.
        QTest::newRow("entities") << QByteArray(
                                         "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x "
                                         "\"xxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>")
                                  << entities;
        // An entity naming a local file by SYSTEM gets the same refusal as an internal one, so the
        // file is never opened.
        QTest::newRow("outside entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>")
            << entities;
        // The document names an outside DTD at an unreachable address; it still reads without
        // fault, because the DTD is never loaded.
        QTest::newRow("outside DTD") << QByteArray(
                                            "<!DOCTYPE tellico PUBLIC '-//X//DTD X//EN' "
                                            "'http://localhost:1/x.dtd'><a>text</a>")
                                     << QString();
        // One level past kMaxDepth is refused while exactly kMaxDepth reads, so the limit itself
        // is allowed.
        QTest::newRow("deep") << nested(SafeXml::kMaxDepth + 1) << deep;
        QTest::newRow("as deep as allowed") << nested(SafeXml::kMaxDepth) << QString();
        // 100000 levels get the same fault as kMaxDepth + 1.
        QTest::newRow("very deep") << nested(100000) << deep;
        // An undeclared entity makes the document not well-formed; the fault gives the line and
        // the parser's own message.
        QTest::newRow("unknown entity")
            << QByteArray("<a>&nbsp;</a>")
            << QStringLiteral("it is not well-formed XML (line 1: Entity 'nbsp' not declared.)");
    }
    void xmlBounds() {
        QFETCH(QByteArray, document);
        QFETCH(QString, fault);
        SafeXml::Reader reader(document);
        SafeXml::Element root;
        // next moves to the next start element and returns false when there is none or a fault
        // stops it; readElement then reads that element's whole subtree into root, where depth and
        // entity faults appear.
        if (reader.next()) {
            reader.readElement(root);
        }
        // The fault is compared exactly, the empty string included for documents that must read.
        QCOMPARE(reader.fault(), fault);
    }

    void xmlElementsAndEncodings() {
        // The declaration names windows-1252, so the two high bytes are decoded with that code
        // page rather than as UTF-8, giving the letters the expected text holds.
        SafeXml::Reader reader(
            QByteArray("<?xml version='1.0' encoding='windows-1252'?>\n<r><m a=\"1\">Caf\xE9 &amp; "
                       "\x80<b>x</b>y</m><m/></r>"));
        QVERIFY(reader.next());
        // After the first next the reader stands on <r> at depth 1.
        QCOMPARE(reader.depth(), 1);
        QVERIFY(reader.next());
        QCOMPARE(reader.name(), u"m");
        SafeXml::Element m;
        // readElement consumes <m> entirely: its text joins its own character data from both sides
        // of <b>, with the entity resolved, and the child is kept for childText.
        QVERIFY(reader.readElement(m));
        QCOMPARE(m.attribute(u"a"), QStringLiteral("1"));
        QCOMPARE(m.text, QString::fromUtf8("Café & €y"));
        QCOMPARE(m.childText(u"b"), QStringLiteral("x"));
        // allText puts the descendants' text after the element's own, so "x" follows "y".
        QCOMPARE(m.allText(), QString::fromUtf8("Café & €yx"));
        QVERIFY(reader.next());
        // The empty <m/> is the next start element, at depth 2; after it next finds none and
        // returns false without a fault.
        QCOMPARE(reader.depth(), 2);
        QVERIFY(!reader.next());
        QVERIFY(reader.fault().isEmpty());

        // headOf looks past a leading byte-order mark, the declaration and a comment to report the
        // root's name and its first child's name.
        const std::optional<SafeXml::Head> head = SafeXml::headOf(
            "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- made by hand --><root><movie/></root>");
        QVERIFY(head);
        QCOMPARE(head->root, QStringLiteral("root"));
        QCOMPARE(head->firstChild, QStringLiteral("movie"));
        // Text with no element, such as CSV lines or an empty string, has no head.
        QVERIFY(!SafeXml::headOf("No.,Name\n1,Alien\n"));
        QVERIFY(!SafeXml::headOf(""));
    }

    // The sheet of a catalogue through the column finder and the plan: the seven fields by
    // their names, the notes by movie, the columns no field takes counted by movie.
    void throughThePlan() {
        // One Movie value serves both adds; the second changes only title, plot and medium, so it
        // keeps the year and the 8 of 10.
        Builder builder("GCstar");
        Catalogue::Movie m;
        m.title = QStringLiteral("Alien");
        m.year = QStringLiteral("1979");
        m.medium = QStringLiteral("Blu-ray");
        m.rating = 8;
        m.ratingScale = 10;
        m.plot = QStringLiteral("In space...");
        QVERIFY(builder.add(m));
        m.title = QStringLiteral("Heat");
        m.plot.clear();
        m.medium.clear();
        QVERIFY(builder.add(m));
        const MovieImport::Sheet sheet = builder.finish();
        // guessChoices maps each of the eleven header names to a field; the four columns after
        // Comment (original title, plot, director, actors) have no field and come out Ignored.
        const MovieImport::Choices choices = MovieImport::guessChoices(sheet);
        using F = MovieImport::Field;
        QCOMPARE(choices.columns,
                 (QList<F>{F::Name, F::Year, F::Medium, F::Region, F::Genre, F::Rating, F::Comment,
                           F::Ignored, F::Ignored, F::Ignored, F::Ignored}));
        // makePlan applies the choices to an empty MovieTable and yields the movies to add, the
        // changes made and the problems found.
        const MovieImport::Plan plan = MovieImport::makePlan(sheet, choices, MovieTable());
        QCOMPARE(plan.movies.size(), 2);
        // 8 of 10 halves to 4 stars.
        QCOMPARE(plan.movies[0].rating, QStringLiteral("4"));
        // "Blu-ray" ends as format 7, and the changes report it as read as Other for movie 1.
        QCOMPARE(plan.movies[0].format, qint16(7));
        // The second movie's medium was cleared, so it takes the default medium from the choices.
        QCOMPARE(plan.movies[1].format, choices.defaultMedium);
        const QStringList changes = shownNotes(plan.changes);
        QVERIFY2(changes.contains(QStringLiteral("'Blu-ray' read as Other: movie 1")),
                 qPrintable(changes.join(u'\n')));
        QVERIFY(
            changes.contains(QStringLiteral("ratings on a scale of 0 to 10 halved: movies 1-2")));
        // Only Plot is reported: the other ignored columns are empty in both movies, and movie 2's
        // plot was cleared, so Plot counts 1 movie.
        QCOMPARE(shownNotes(plan.problems),
                 QStringList{QStringLiteral("columns no field takes, left out: 'Plot' (1 movie)")});
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
