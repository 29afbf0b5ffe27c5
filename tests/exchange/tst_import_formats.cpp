// The table of import formats: every file goes to its own reader by its content alone,
// whatever its name, no reader claims another's files, and the dialogs' filters and the
// preview's titles come from the table.

#include "exchange/import_formats.h"
#include "exchange/movie_import.h"
#include "model/movie_table.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "test_files.h"

namespace {

// The folder of tests/data/catalogues that holds each program's fixtures.
const char* const kFolders[][2] = {
    {"gcstar", "GCstar"},
    {"tellico", "Tellico"},
    {"amc", "Ant Movie Catalog"},
    {"datacrow", "Data Crow"},
    {"griffith", "Griffith"},
    {"movie_collector", "Movie Collector"},
    {"delicious", "Delicious Library"},
};

QString catalogues() {
    return QStringLiteral(REELKEEP_TEST_DATA "/catalogues");
}

}  // namespace

class TestImportFormats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each program's fixtures: claimed by no other program's reader and by no
    // spreadsheet's (but the spreadsheets among them); every one its reader reads is its own.
    // A file no row claims is left to CSV (a hostile or truncated one may be).
    void everyFixtureGoesToItsOwnReader_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        for (const auto& [folder, format] : kFolders) {
            const QDir dir(catalogues() + QLatin1Char('/') + QLatin1String(folder));
            const QStringList files = dir.entryList(QDir::Files);
            QVERIFY2(!files.isEmpty(), folder);
            for (const QString& file : files) {
                if (file.endsWith(QLatin1String(".py")) || file.endsWith(QLatin1String(".md"))) {
                    continue;
                }
                QTest::newRow(qPrintable(QLatin1String(folder) + QLatin1Char('/') + file))
                    << dir.filePath(file) << QString::fromLatin1(format);
            }
        }
    }
    void everyFixtureGoesToItsOwnReader() {
        QFETCH(QString, path);
        QFETCH(QString, format);
        const QByteArray bytes = readFile(path);
        const MovieImport::Format& found = MovieImport::formatOf(bytes);
        const QString name = QLatin1String(found.name);
        // A spreadsheet among a reader's fixtures is there to be left alone by it.
        const bool spreadsheet =
            path.endsWith(QLatin1String(".ods")) || path.endsWith(QLatin1String(".xlsx"));
        QVERIFY2(name == format || name == QLatin1String(spreadsheet ? "Spreadsheet" : "CSV"),
                 qPrintable(name));
        // The first 64 KiB decide as the whole file does.
        QCOMPARE(QLatin1String(MovieImport::formatOf(bytes.first(std::min<qsizetype>(
                                                         bytes.size(), MovieImport::kHeadBytes)))
                                   .name),
                 name);
        // A file a reader claims comes to the preview, or is refused with a sentence; one it
        // leaves to another row must be one its reader could not read either, so that no
        // collection the reader takes goes past it.
        const MovieImport::Sheet sheet = MovieImport::formatNamed(qPrintable(format)).read(bytes);
        QVERIFY(sheet.byMovie);
        QVERIFY(sheet.error.isEmpty() || sheet.error.endsWith(QLatin1Char('.')));
        if (name != format) {
            QVERIFY2(!sheet.error.isEmpty(), "a collection its reader reads, left to another");
        }
    }

    // The kind comes from the bytes: a catalogue under any name is for the import, a
    // collection under a list's name is still a list by its name, and a collection of
    // Reelkeep's own under a catalogue's name opens as a collection.
    void theContentDecides() {
        QTemporaryDir dir;
        const auto write = [&dir](const char* name, const QByteArray& bytes) {
            const QString path = dir.filePath(QLatin1String(name));
            writeFile(path, bytes);
            return path;
        };
        const QByteArray gcstar =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection type=\"GCfilms\" "
            "items=\"1\">\n<item id=\"1\" title=\"Alien\" date=\"1979\"/>\n</collection>\n";
        QVERIFY(MovieImport::isMovieList(write("movies.xml", gcstar)));
        QVERIFY(MovieImport::isMovieList(write("movies.kvr", gcstar)));
        QVERIFY(MovieImport::isMovieList(write("movies", gcstar)));
        const MovieImport::Sheet sheet =
            MovieImport::readFile(dir.filePath(QStringLiteral("movies.kvr")));
        QCOMPARE(QLatin1String(sheet.format->name), QLatin1String("GCstar"));
        QVERIFY(!MovieImport::isMovieList(
            write("movies.gcs", "kvr.database10b2\r\n1,3,\"Alien\",1979\r\n")));
        QVERIFY(!MovieImport::isMovieList(write("notes.xml", "<?xml version=\"1.0\"?><notes/>")));
        QVERIFY(MovieImport::isMovieList(write("list.csv", "Title\nAlien\n")));
        QCOMPARE(QLatin1String(MovieImport::formatOf("<?xml version=\"1.0\"?><notes/>").name),
                 QLatin1String("CSV"));
    }

    // One table of ratings and years across the formats: each file found by its bytes, its
    // rating read on its program's own scale, its year from a year or a date, as the plan
    // takes them into the collection.
    void ratingsAndYearsAcrossTheFormats_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("year");
        const auto row = [](const char* name, const char* file, const char* format,
                            const char* rating, int year) {
            QTest::newRow(name) << QByteArray(file) << QString::fromLatin1(format)
                                << QString::fromLatin1(rating) << year;
        };
        row("GCstar 0-10, a date",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<collection type=\"GCfilms\"><item id=\"1\" title=\"A\" date=\"07/09/1982\" "
            "rating=\"7\"/></collection>",
            "GCstar", "3.5", 1982);
        row("GCstar 0 is none",
            "<?xml version=\"1.0\"?>\n"
            "<collection type=\"GCfilms\"><item id=\"1\" title=\"A\" date=\"1982\" "
            "rating=\"0\"/></collection>",
            "GCstar", "-", 1982);
        row("GCfilms text 0-10", "GCfilms|1.0|UTF8\n1|A|1982||||||||||||||9|\n", "GCstar", "4.5",
            1982);
        row("Tellico 1-5",
            "<?xml version=\"1.0\"?>\n"
            "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\"><collection "
            "type=\"3\" title=\"V\">\n"
            "<fields><field name=\"_default\"/></fields>\n"
            "<entry "
            "id=\"1\"><title>A</title><year>1982</year><rating>4</rating></entry></collection></"
            "tellico>",
            "Tellico", "4", 1982);
        row("Ant Movie Catalog XML 0-10 decimal",
            "<?xml version=\"1.0\"?>\n"
            "<AntMovieCatalog Format=\"42\"><Catalog><Contents>\n"
            "<Movie Number=\"1\" OriginalTitle=\"A\" Year=\"1982\" "
            "Rating=\"7.5\"/></Contents></Catalog>\n"
            "</AntMovieCatalog>",
            "Ant Movie Catalog", "4", 1982);
        row("Data Crow n / m",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<data-crow-objects><movie><title>A</title><year>1982</year><rating>8 / "
            "10</rating></movie>\n"
            "</data-crow-objects>",
            "Data Crow", "4", 1982);
        row("Data Crow 5 0-10",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<data-crow-objects><movie-items><movie><title>A</title><year>1982</year><rating>7</"
            "rating>\n"
            "</movie></movie-items></data-crow-objects>",
            "Data Crow", "3.5", 1982);
        row("Griffith 0-10",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<root><movie><title>A</title><year>1982</year><rating>6</rating></movie></root>",
            "Griffith", "3", 1982);
        row("Griffith 1 of 10 is the lowest",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<root><movie><title>A</title><year>1982</year><rating>1</rating></movie></root>",
            "Griffith", "1", 1982);
        row("Movie Collector 0-5",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<movieinfo><movielist><movie><title>A</title>\n"
            "<releasedate><year><displayname>1982</displayname></year></releasedate>\n"
            "<myrating>4</myrating><myrating></myrating><imdbrating>9.2</imdbrating></movie></"
            "movielist>\n"
            "</movieinfo>",
            "Movie Collector", "4", 1982);
        row("Delicious Library 1, the store's rating never",
            "<?xml version=\"1.0\"?>\n"
            "<library version=\"1\"><items><movie title=\"A\" theatricalDate=\"25-06-1982\" "
            "netrating=\"4.5\"/>\n"
            "</items></library>",
            "Delicious Library", "-", 1982);
    }
    void ratingsAndYearsAcrossTheFormats() {
        QFETCH(QByteArray, file);
        QFETCH(QString, format);
        QFETCH(QString, rating);
        QFETCH(int, year);
        const MovieImport::Format& found = MovieImport::formatOf(file);
        QCOMPARE(QLatin1String(found.name), format);
        const MovieImport::Sheet sheet = found.read(file);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        const MovieTable empty;
        const MovieImport::Plan plan =
            MovieImport::makePlan(sheet, MovieImport::guessChoices(sheet), empty);
        QCOMPARE(plan.movies.size(), 1);
        QCOMPARE(plan.movies[0].name, QStringLiteral("A"));
        QCOMPARE(plan.movies[0].rating, rating);
        QCOMPARE(int(plan.movies[0].year), year);
    }

    void filtersAndTitles() {
        QCOMPARE(MovieImport::fileFilter({MovieImport::Family::List}),
                 QStringLiteral("CSV Files (*.csv)|*.csv"));
        QCOMPARE(
            MovieImport::fileFilter({MovieImport::Family::Spreadsheet, MovieImport::Family::List}),
            QStringLiteral("Spreadsheets (*.xlsx;*.ods)|*.xlsx;*.ods|CSV Files (*.csv)|*.csv"));
        const QStringList catalogue =
            MovieImport::fileFilter({MovieImport::Family::Catalogue}, "Movie Catalogues (%1)")
                .split(QLatin1Char('|'));
        QCOMPARE(
            catalogue.mid(0, 4),
            (QStringList{QStringLiteral("Movie Catalogues (*.gcs;*.gcf;*.xml;*.tc;*.bc;*.amc)"),
                         QStringLiteral("*.gcs;*.gcf;*.xml;*.tc;*.bc;*.amc"),
                         QStringLiteral("GCstar Collections (*.gcs;*.gcf)"),
                         QStringLiteral("*.gcs;*.gcf;*.xml")}));
        QCOMPARE(catalogue.size(), 2 + 2 * 7);
        QCOMPARE(MovieImport::previewTitle(MovieImport::formatNamed("Tellico"),
                                           QStringLiteral("videos.tc")),
                 QStringLiteral("Import from Tellico - videos.tc"));
        QCOMPARE(
            MovieImport::previewTitle(MovieImport::formatNamed("CSV"), QStringLiteral("list.csv")),
            QStringLiteral("Import CSV - list.csv"));
    }
};

QTEST_GUILESS_MAIN(TestImportFormats)
#include "tst_import_formats.moc"
