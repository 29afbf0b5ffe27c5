// The table of import formats: every file goes to its own reader by its content alone,
// whatever its name, no reader claims another's files, and the dialogs' filters and the
// preview's titles come from the table.

#include "exchange/import_formats.h"
#include "exchange/movie_import.h"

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
    // spreadsheet's (but the spreadsheets among them); those the reader reads or refuses by
    // name are its own. A file no row claims is left to CSV (a hostile or truncated one may
    // be).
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
        if (name == format) {
            // A file a reader claims comes to the preview, or is refused with a sentence.
            const MovieImport::Sheet sheet = found.read(bytes);
            QVERIFY(sheet.byMovie);
            QVERIFY(sheet.error.isEmpty() || sheet.error.endsWith(QLatin1Char('.')));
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
