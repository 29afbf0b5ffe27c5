// Another catalogue program's collection of 10000 movies into the import's preview, as File
// > Import > From Another Catalogue... takes it: a GCstar collection, a Tellico archive and
// an Ant Movie Catalog 4.2 file, each written here as its program writes it (every movie
// with a title, year, medium, genres, rating, comment, plot, director and actors), each
// against reading the same file whole.
//
//   bench_catalogues [runs]     (default 11; medians, the runs of each pair interleaved)
//   bench_catalogues --write DIR   writes the three files into DIR, to look at or profile

#include "bench_util.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_import.h"
#include "exchange/zip_memory.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/text_file.h"

#include <minizip/zip.h>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// The number of generated movies, and the row count benchPreview demands of every preview; any
// other count fails the benchmark.
constexpr int kMovies = 10000;

// One movie in a form shared by the three writers; each writer takes the fields its format holds
// and converts them, e.g. the rating is halved for Tellico and multiplied by ten for Ant Movie
// Catalog.
struct Sample {
    QString title;
    QString original;
    int year;
    QString medium;
    QStringList genres;
    int rating;  // 0 to 10
    QString comment;
    QString plot;
    QString director;
    QStringList actors;
};

// The generator is seeded with 11, so every run and every --write produces the same collection;
// each title ends in its index, so no two titles are equal even when both random words repeat.
std::vector<Sample> samples() {
    // Two words carry letters outside ASCII, so the XML readers must decode UTF-8 and the Ant
    // Movie Catalog reader Latin-1, which still holds both words.
    static const QStringList words = {
        QStringLiteral("Night"),  QStringLiteral("Dark"),  QStringLiteral("Star"),
        QStringLiteral("Return"), QStringLiteral("Blood"), QStringLiteral("Love"),
        QStringLiteral("City"),   QStringLiteral("Last"),  QStringLiteral("King"),
        QStringLiteral("Café"),   QStringLiteral("Über"),  QStringLiteral("Ghost")};
    static const QStringList media = {QStringLiteral("DVD"), QStringLiteral("VHS"),
                                      QStringLiteral("Blu-ray"), QStringLiteral("DivX")};
    static const QStringList genres = {QStringLiteral("Drama"), QStringLiteral("Comedy"),
                                       QStringLiteral("Horror"), QStringLiteral("Action"),
                                       QStringLiteral("Science Fiction")};
    QRandomGenerator rng(11);
    std::vector<Sample> list;
    list.reserve(kMovies);
    for (int i = 0; i < kMovies; ++i) {
        Sample s;
        s.title = words[rng.bounded(words.size())] + QLatin1Char(' ') +
                  words[rng.bounded(words.size())] + QLatin1Char(' ') + QString::number(i);
        s.original = s.title + QStringLiteral(" (original)");
        // bounded(70) gives 0 to 69, so years run from 1950 to 2019.
        s.year = 1950 + rng.bounded(70);
        s.medium = media[rng.bounded(media.size())];
        // The two genres are drawn independently and may be the same, e.g. Drama twice.
        s.genres = {genres[rng.bounded(genres.size())], genres[rng.bounded(genres.size())]};
        // bounded(11) gives 0 to 10 inclusive, the range noted on the field.
        s.rating = rng.bounded(11);
        // The ampersand and angle bracket make the XML writers' escaping matter.
        s.comment = QStringLiteral("Bought second hand & watched twice <3");
        s.plot = QStringLiteral("A long plot of the movie, told in a few sentences. ").repeated(4);
        s.director = QStringLiteral("Director ") + QString::number(rng.bounded(500));
        s.actors = {QStringLiteral("Actor A"), QStringLiteral("Actor B"),
                    QStringLiteral("Actor C")};
        list.push_back(s);
    }
    return list;
}

// toHtmlEscaped replaces &, <, > and the double quote, which covers both element text and the
// double-quoted attribute values of the GCstar file.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Writes a GCstar collection: one item per movie, with the scalar fields as attributes, synopsis
// and comment as child elements, and genres and actors as line/col rows.
QByteArray gcstarFile(const std::vector<Sample>& movies) {
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<collection type=\"GCfilms\" items=\"%1\" version=\"1.8.0\">\n"
                      " <information>\n  <maxId>%1</maxId>\n </information>\n")
                      .arg(movies.size());
    // Ids are pre-incremented, so they run from 1 and the last equals movies.size(), the maxId
    // written in the header.
    int id = 0;
    for (const Sample& m : movies) {
        // The medium goes in unescaped; its fixed list holds no character that XML reserves.
        xml += QStringLiteral(
                   " <item\n  id=\"%1\"\n  title=\"%2\"\n  original=\"%3\"\n"
                   "  date=\"%4\"\n  director=\"%5\"\n  format=\"%6\"\n"
                   "  rating=\"%7\"\n  region=\"2\"\n  seen=\"0\"\n"
                   "  borrower=\"none\"\n  image=\"\"\n >\n")
                   .arg(++id)
                   .arg(escaped(m.title), escaped(m.original))
                   .arg(m.year)
                   .arg(escaped(m.director), m.medium)
                   .arg(m.rating);
        xml += QStringLiteral("  <synopsis>%1</synopsis>\n  <comment>%2</comment>\n  <genre>\n")
                   .arg(escaped(m.plot), escaped(m.comment));
        for (const QString& g : m.genres) {
            // Genre names come from a fixed list with no reserved characters, so they are written
            // unescaped.
            xml += QStringLiteral("   <line>\n    <col>%1</col>\n   </line>\n").arg(g);
        }
        xml += QStringLiteral("  </genre>\n  <actors>\n");
        for (const QString& a : m.actors) {
            xml += QStringLiteral("   <line>\n    <col>%1</col>\n    <col>Role</col>\n   </line>\n")
                       .arg(a);
        }
        xml += QStringLiteral("  </actors>\n </item>\n");
    }
    xml += QStringLiteral("</collection>\n");
    return xml.toUtf8();
}

// Writes the tellico.xml that main zips into the .tc archive; unlike the other two formats, it
// carries no original title.
QByteArray tellicoXml(const std::vector<Sample>& movies) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE tellico PUBLIC '-//Robby Stephenson/DTD Tellico V11.0//EN' "
        "'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
        " <collection title=\"My Videos\" type=\"3\">\n  <fields>\n"
        "   <field name=\"_default\"/>\n  </fields>\n");
    int id = 0;
    for (const Sample& m : movies) {
        xml += QStringLiteral(
                   "  <entry id=\"%1\">\n   <title>%2</title>\n   <year>%3</year>\n"
                   "   <medium>%4</medium>\n   <region>Region 2</region>\n"
                   "   <genres>\n")
                   .arg(++id)
                   .arg(escaped(m.title))
                   .arg(m.year)
                   .arg(m.medium);
        for (const QString& g : m.genres) {
            xml += QStringLiteral("    <genre>%1</genre>\n").arg(g);
        }
        xml += QStringLiteral(
                   "   </genres>\n   <directors>\n    <director>%1</director>\n"
                   "   </directors>\n   <casts>\n")
                   .arg(escaped(m.director));
        for (const QString& a : m.actors) {
            xml += QStringLiteral(
                       "    <cast>\n     <column>%1</column>\n     <column>Role</column>\n"
                       "    </cast>\n")
                       .arg(a);
        }
        xml += QStringLiteral("   </casts>\n   <plot>%1</plot>\n   <comments>%2</comments>\n")
                   .arg(escaped(m.plot), escaped(m.comment));
        // The 0 to 10 sample is halved by integer division, e.g. 7 becomes 3; ratings of 0 and 1
        // halve to 0, and then no rating element is written.
        if (m.rating / 2 > 0) {
            xml += QStringLiteral("   <rating>%1</rating>\n").arg(m.rating / 2);
        }
        xml += QStringLiteral("  </entry>\n");
    }
    xml += QStringLiteral(" </collection>\n</tellico>\n");
    return xml.toUtf8();
}

// Deflates data as a single entry called name into a zip archive held in memory through the hooks
// that zipMemoryFunctions provides, and returns the archive's bytes.
QByteArray zipped(const char* name, const QByteArray& data) {
    ZipMemoryFile file;
    zlib_filefunc64_def functions = zipMemoryFunctions(file);
    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    zip_fileinfo info = {};
    zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, data.constData(), unsigned(data.size()));
    // The entry must be closed before the archive, and the archive before reading file.bytes,
    // since minizip writes the central directory only when the archive is closed.
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    return file.bytes;
}

// Appends value as four little-endian bytes, the integer form used throughout the Ant Movie
// Catalog file.
void putInt(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A 32-bit little-endian byte count followed by that many Latin-1 bytes, with no terminator; an
// empty QString writes only a zero count, four bytes in all.
void putString(QByteArray& out, const QString& text) {
    const QByteArray latin = text.toLatin1();
    putInt(out, static_cast<qint32>(latin.size()));
    out.append(latin);
}

// The reader walks this layout strictly in order: a fixed header, owner and settings strings, then
// per movie a run of integers, one flag byte and length-prefixed strings. Moving or dropping any
// put call shifts every later field.
QByteArray amcFile(const std::vector<Sample>& movies) {
    QByteArray out(" AMC_4.2 Ant Movie Catalog 4.2.x   antp/soulsnake    www.antp.be ");
    for (int i = 0; i < 4; ++i) {
        putString(out, QString());  // the owner: name, e-mail, site, description
    }
    putString(out, QString());  // column settings
    putString(out, QString());  // GUI properties
    putInt(out, 0);             // no fields of the user's own
    int number = 0;
    for (const Sample& m : movies) {
        putInt(out, ++number);
        putInt(out, 39931);          // added
        putInt(out, 0);              // watched
        // The sample's 0 to 10 rating times ten, e.g. 7 becomes 70.
        putInt(out, m.rating * 10);  // the user's rating, 0 to 100
        putInt(out, 75);             // the rating, 0 to 100
        putInt(out, m.year);
        for (const qint32 v : {102, -1, -1, 1, 0}) {  // length, bitrates, disks, colour
            putInt(out, v);
        }
        out.append('\0');                           // checked
        putString(out, QStringLiteral("Shelf 3"));  // media label
        putString(out, m.medium);
        putString(out, QString());  // source
        putString(out, QString());  // borrower
        putString(out, m.original);
        putString(out, m.title);
        putString(out, m.director);
        for (int i = 0; i < 3; ++i) {
            putString(out, QString());  // producer, writer, composer
        }
        putString(out, QStringLiteral("France"));
        // Genres, and below them actors, are collapsed into one comma-separated string each, e.g.
        // "Drama, Comedy".
        putString(out, m.genres.join(QStringLiteral(", ")));
        putString(out, QString());  // certification
        putString(out, m.actors.join(QStringLiteral(", ")));
        putString(out, QString());  // URL
        putString(out, m.plot);
        putString(out, m.comment);
        for (int i = 0; i < 8; ++i) {
            putString(out, QString());  // file path, video and audio, resolution... size
        }
        putString(out, QString());  // picture name
        putInt(out, 0);             // picture size
        putInt(out, 0);             // extras
    }
    return out;
}

// Times reading file into an ImportPreviewModel over an empty collection, in turns with reading
// the same file whole, then prints the row. It returns 1 with a message if the last run's preview
// lacks kMovies rows, and 0 otherwise.
int benchPreview(const char* operation, const QString& file, int runs) {
    const MovieTable empty;
    int rows = 0;
    QString error;
    const auto [ms, base] = medianMsInTurns(
        runs,
        [&] {
            // The sheet is moved into the model, so its error is copied out first, for the failure
            // message.
            MovieImport::Sheet sheet = MovieImport::readFile(file);
            error = sheet.error;
            ImportPreviewModel model(std::move(sheet), empty, kFormatVhs);
            // Reading the cells of at most 40 rows stands for what a preview first shows; the min
            // keeps a short sheet from reading past its last row.
            for (int r = 0; r < std::min(model.rowCount(), 40); ++r) {
                for (int c = 0; c < model.columnCount(); ++c) {
                    (void)model.index(r, c).data();
                }
            }
            // rows and error keep what the last timed run saw, and the check below relies on them.
            rows = model.rowCount();
        },
        [&] { (void)readWholeFile(file); });
    // The check runs only after timing, so a failing file is still timed in full before the
    // failure is reported.
    if (rows != kMovies) {
        std::fprintf(stderr, "%s: %d rows in the preview %s\n", operation, rows, qPrintable(error));
        return 1;
    }
    printRow(operation, ms, "reading the same file whole", base, "< 300 ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // --write counts only when a directory follows it; "--write" alone falls through to the
    // run-count parse, where atoi gives 0.
    const bool writeOnly = argc > 2 && qstrcmp(argv[1], "--write") == 0;
    // A non-numeric, zero or negative argument becomes one run, through max.
    const int runs = argc > 1 && !writeOnly ? std::max(1, std::atoi(argv[1])) : 11;
    const std::vector<Sample> movies = samples();
    QTemporaryDir temporary;
    // With --write the files go to the given directory and stay there; otherwise they go to a
    // temporary directory that is removed when temporary goes out of scope.
    const QDir dir(writeOnly ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const QString gcs = dir.filePath(QStringLiteral("movies.gcs"));
    const QString tc = dir.filePath(QStringLiteral("movies.tc"));
    const QString amc = dir.filePath(QStringLiteral("movies.amc"));
    // All three files are written before any timing, in both modes.
    saveWholeFile(gcs, gcstarFile(movies));
    saveWholeFile(tc, zipped("tellico.xml", tellicoXml(movies)));
    saveWholeFile(amc, amcFile(movies));
    if (writeOnly) {
        return 0;
    }

    printHeader();
    // The || chain stops at the first format that fails, so later formats are not measured, and
    // the exit status is then 1.
    return benchPreview("Catalogue: GCstar .gcs into the preview", gcs, runs) != 0 ||
                   benchPreview("Catalogue: Tellico .tc into the preview", tc, runs) != 0 ||
                   benchPreview("Catalogue: Ant Movie Catalog 4.2 .amc, preview", amc, runs) != 0
               ? 1
               : 0;
}
