/*
 * Picks and runs the import's readers from one static table of formats. formatOf tries each row's
 * content test in table order and takes the first that accepts, or the first row with no test.
 * readFile reads the file, picks its format and runs that row's reader. fileFilter builds the file
 * dialog's filter from the rows of the given families. isMovieList checks a file's name first and
 * its content second. Because the rows are static, the Format pointer a Sheet keeps stays valid
 * for the program's lifetime.
 */
#include "exchange/import_formats.h"

#include "exchange/catalogue_readers.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "exchange/sheet_reader.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace MovieImport {

namespace {

// The context must match the one the table's QT_TRANSLATE_NOOP marks use, or the lookups find no
// translation.
QString translated(const char* text) {
    return QCoreApplication::translate("ImportFormats", text);
}

// previewTitle fills %1 with the file's name and %2 with the row's untranslated program name.
constexpr const char* kFromCatalogue = QT_TRANSLATE_NOOP("ImportFormats", "Import from %2 - %1");

// clang-format off
constexpr Format kFormats[] = {
    {"GCstar", Family::Catalogue, "*.gcs;*.gcf;*.xml", nullptr, Catalogue::isGcstar,
     Catalogue::readGcstar, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "GCstar Collections (*.gcs;*.gcf)")},
    {"Tellico", Family::Catalogue, "*.tc;*.bc;*.xml", nullptr, Catalogue::isTellico,
     Catalogue::readTellico, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Tellico Collections (*.tc;*.bc;*.xml)")},
    {"Ant Movie Catalog", Family::Catalogue, "*.amc;*.xml", nullptr,
     Catalogue::isAntMovieCatalog, Catalogue::readAntMovieCatalog, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Ant Movie Catalog Files (*.amc;*.xml)")},
    {"Data Crow", Family::Catalogue, "*.xml", nullptr, Catalogue::isDataCrow,
     Catalogue::readDataCrow, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Data Crow Exports (*.xml)")},
    {"Griffith", Family::Catalogue, "*.xml", nullptr, Catalogue::isGriffith,
     Catalogue::readGriffith, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Griffith Exports (*.xml)")},
    {"Movie Collector", Family::Catalogue, "*.xml", nullptr, Catalogue::isMovieCollector,
     Catalogue::readMovieCollector, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Movie Collector Exports (*.xml)")},
    {"Delicious Library", Family::Catalogue, "*.xml", nullptr, Catalogue::isDeliciousLibrary,
     Catalogue::readDeliciousLibrary, kFromCatalogue,
     QT_TRANSLATE_NOOP("ImportFormats", "Delicious Library Files (*.xml)")},
    {"Spreadsheet", Family::Spreadsheet, "*.xlsx;*.ods", "*.xlsx;*.ods", SheetFile::looksLikeZip,
     readSpreadsheet, QT_TRANSLATE_NOOP("ImportFormats", "Import Spreadsheet - %1"),
     QT_TRANSLATE_NOOP("ImportFormats", "Spreadsheets (*.xlsx;*.ods)")},
    {"CSV", Family::List, "*.csv", "*.csv;*.tsv;*.txt", nullptr, readCsv,
     QT_TRANSLATE_NOOP("ImportFormats", "Import CSV - %1"),
     QT_TRANSLATE_NOOP("ImportFormats", "CSV Files (*.csv)")},
};
// clang-format on

// The patterns of a row as a list, "*.gcs", "*.gcf".
QStringList patternsOf(const char* patterns) {
    // Empty parts are skipped, so a trailing ';' as in "*.csv;" still gives just one pattern.
    return QString::fromLatin1(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

}  // namespace

std::span<const Format> formats() {
    return kFormats;
}

const Format& formatOf(QByteArrayView bytes) {
    for (const Format& format : kFormats) {
        // Only the CSV row has no test, so it takes whatever reaches it. Its place last lets every
        // catalogue and the zip test of the spreadsheets be tried first.
        if (format.recognises == nullptr || format.recognises(bytes)) {
            return format;
        }
    }
    // Reached only if no row lacked a test; with this table that is the last row, CSV.
    return kFormats[std::size(kFormats) - 1];
}

const Format& formatNamed(const char* name) {
    for (const Format& format : kFormats) {
        if (qstrcmp(format.name, name) == 0) {
            return format;
        }
    }
    // A name not in the table ends the program rather than returning a row.
    qFatal("no import format %s", name);
}

QString previewTitle(const Format& format, const QString& fileName) {
    const QString title = translated(format.previewTitle);
    // Only titles holding %2 get the format's name: "Import from %2 - %1" with "a.xml" and
    // Griffith gives "Import from Griffith - a.xml".
    return title.contains(QLatin1String("%2")) ? title.arg(fileName, QLatin1String(format.name))
                                               : title.arg(fileName);
}

QString fileFilter(std::initializer_list<Family> families, const char* together) {
    QStringList lines;
    QStringList all;
    for (const Family family : families) {
        for (const Format& format : kFormats) {
            if (format.family != family) {
                continue;
            }
            // Each format adds two parts, its translated description and then its patterns, which
            // the final '|' join pairs up.
            lines << translated(format.filter) << QLatin1String(format.patterns);
            for (const QString& pattern : patternsOf(format.patterns)) {
                // "*.xml" appears in several catalogue rows but is listed only once in the
                // combined line.
                if (!all.contains(pattern)) {
                    all.append(pattern);
                }
            }
        }
    }
    if (together != nullptr) {
        const QString patterns = all.join(QLatin1Char(';'));
        // Prepended in reverse, so the combined description ends up first and its patterns second.
        lines.prepend(patterns);
        lines.prepend(translated(together).arg(patterns));
    }
    return lines.join(QLatin1Char('|'));
}

Sheet readFile(const QString& path) {
    QFile file;
    openFileForRead(file, path);
    // errno is cleared so that any value it holds after a failed read comes from this read.
    errno = 0;
    const QByteArray bytes = file.read(MovieCsv::kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError(errorNumberFromErrno(errno, false));
    }
    const Format& format = formatOf(bytes);
    Sheet sheet = format.read(bytes);
    // Records which row read the sheet, for use after the import.
    sheet.format = &format;
    return sheet;
}

bool isMovieList(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const Format& format : kFormats) {
        // A match by name decides without opening the file.
        if (format.namedBy != nullptr && QDir::match(patternsOf(format.namedBy), name)) {
            return true;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(kHeadBytes);
    const Format& format = formatOf(head);
    // A format whose test accepted the bytes has a test; the untested CSV fallback does not count
    // as recognised.
    return format.recognises != nullptr;
}

}  // namespace MovieImport
