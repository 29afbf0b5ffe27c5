#include "exchange/sheet_writer.h"

#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/movie_table.h"
#include "model/value_rules.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <xlsxwriter.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <optional>

namespace SheetFile {

namespace {

// The columns in the order of MovieCsv::headers().
enum Column { kNumber, kFormat, kName, kYear, kRegion, kGenre, kRating, kComment, kColumns };

// The columns as a message names them.
const std::array<const char*, kColumns> kColumnWords = {
    QT_TRANSLATE_NOOP("SheetFile", "number"), QT_TRANSLATE_NOOP("SheetFile", "format"),
    QT_TRANSLATE_NOOP("SheetFile", "name"),   QT_TRANSLATE_NOOP("SheetFile", "year"),
    QT_TRANSLATE_NOOP("SheetFile", "region"), QT_TRANSLATE_NOOP("SheetFile", "genre"),
    QT_TRANSLATE_NOOP("SheetFile", "rating"), QT_TRANSLATE_NOOP("SheetFile", "comment")};

struct Text {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

// The library's functions, taken from it on the first export rather than linked: the
// library brings a cryptography library along, and loading the two would cost every
// start of the program several milliseconds for a command most sessions never use. The
// header gives each function's exact type.
struct Xlsx {
    decltype(&::workbook_new_opt) workbookNewOpt = nullptr;
    decltype(&::workbook_set_properties) setProperties = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_add_format) addFormat = nullptr;
    decltype(&::workbook_close) close = nullptr;
    decltype(&::format_set_bold) setBold = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_set_column) setColumn = nullptr;
    decltype(&::worksheet_freeze_panes) freezePanes = nullptr;
    decltype(&::worksheet_autofilter) autofilter = nullptr;
};

template <typename F>
bool take(QLibrary& library, F& function, const char* name) {
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

// Loaded once and kept for the rest of the run; a library that is missing or lacks a
// function fails every export with the loader's own words.
const Xlsx& xlsx() {
    static QString failure;
    static const std::optional<Xlsx> loaded = []() -> std::optional<Xlsx> {
        QLibrary library(QStringLiteral(REELKEEP_XLSXWRITER_LIBRARY));
        if (!library.load()) {
            failure = library.errorString();
            return std::nullopt;
        }
        Xlsx f;
        if (!(take(library, f.workbookNewOpt, "workbook_new_opt") &&
              take(library, f.setProperties, "workbook_set_properties") &&
              take(library, f.addWorksheet, "workbook_add_worksheet") &&
              take(library, f.addFormat, "workbook_add_format") &&
              take(library, f.close, "workbook_close") &&
              take(library, f.setBold, "format_set_bold") &&
              take(library, f.writeString, "worksheet_write_string") &&
              take(library, f.writeNumber, "worksheet_write_number") &&
              take(library, f.setColumn, "worksheet_set_column") &&
              take(library, f.freezePanes, "worksheet_freeze_panes") &&
              take(library, f.autofilter, "worksheet_autofilter"))) {
            failure = library.errorString();
            return std::nullopt;
        }
        return f;
    }();
    if (!loaded) {
        throw RuntimeError(kErrFileNotFound,
                           Text::tr("Spreadsheets cannot be written: %1").arg(failure));
    }
    return *loaded;
}

void check(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw RuntimeError(kErrDeviceIO);
    }
}

template <typename T>
T* checked(T* made) {
    if (made == nullptr) {
        throw RuntimeError(kErrDeviceIO);
    }
    return made;
}

// A text as the library takes it: UTF-8 ending in a zero byte, so a U+0000 inside would cut
// it short. The library writes a control character as "_x" and its four hex digits and "_"
// ("_x0001_"), as spreadsheets read them; text that looks like that already gets its "_"
// written as "_x005F_" so that it reads back as it stands.
QByteArray cText(QString text) {
    text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
    if (text.contains(QLatin1String("_x"))) {
        static const QRegularExpression escapeLike(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
        text.replace(escapeLike, QStringLiteral("_x005F_"));
    }
    return text.toUtf8();
}

[[noreturn]] void tooLong(Column column, int movie, qsizetype length) {
    throw RuntimeError(kErrOverflow,
                       Text::tr("The %1 of movie %2 is %3 characters long; a spreadsheet "
                                "cell holds at most %4. Nothing is exported.")
                           .arg(Text::tr(kColumnWords[column]), QString::number(movie),
                                QString::number(length), QString::number(kMaxCellChars)));
}

// Refuses, before anything is written, a text no cell holds.
void checkLengths(const MovieTable& t) {
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const std::array<std::pair<Column, const QString*>, 5> texts = {
            {{kName, &t.MovieName[s]},
             {kRegion, &t.MovieRegion[s]},
             {kGenre, &t.MovieGenre[s]},
             {kRating, &t.MovieRating[s]},
             {kComment, &t.MovieComment[s]}}};
        for (const auto& [column, text] : texts) {
            if (text->size() > kMaxCellChars) {
                tooLong(column, i, text->size());
            }
        }
    }
}

// Writes the cells and keeps the longest text of each column for its width.
class SheetCells {
public:
    explicit SheetCells(lxw_worksheet* sheet) : sheet_(sheet) { widths_.fill(0); }

    void text(lxw_row_t row, Column column, const QString& given, lxw_format* format = nullptr) {
        if (given.isEmpty()) {
            return;
        }
        // A text that itself starts with the apostrophe a CSV file puts before a formula-like
        // text gets one more, as it would in CSV, since an import takes one off wherever the
        // file came from.
        const QString value =
            given.startsWith(QLatin1Char('\'')) && MovieImport::needsFormulaGuard(given)
                ? QLatin1Char('\'') + given
                : given;
        const lxw_error error = xlsx().writeString(sheet_, row, static_cast<lxw_col_t>(column),
                                                   cText(value).constData(), format);
        // Within the bound, a text can still pass it once its "_x" sequences are escaped.
        if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
            tooLong(column, static_cast<int>(row), value.size());
        }
        check(error);
        fit(column, value.size());
    }

    void number(lxw_row_t row, Column column, double value, qsizetype shownLength) {
        check(xlsx().writeNumber(sheet_, row, static_cast<lxw_col_t>(column), value, nullptr));
        fit(column, shownLength);
    }

    void setWidths() {
        for (int c = 0; c < kColumns; ++c) {
            const auto width =
                std::min<qsizetype>(widths_[static_cast<std::size_t>(c)] + 2, kMaxColumnWidth);
            check(xlsx().setColumn(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                   static_cast<double>(width), nullptr));
        }
    }

private:
    void fit(Column column, qsizetype length) {
        qsizetype& width = widths_[static_cast<std::size_t>(column)];
        width = std::max(width, length);
    }

    lxw_worksheet* sheet_;
    std::array<qsizetype, kColumns> widths_;
};

// Closes the workbook on the way out of a failure; its file is in a folder that goes too.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { xlsx().close(workbook); }
};

void writeSheet(lxw_workbook* workbook, const MovieTable& t) {
    lxw_worksheet* sheet = checked(xlsx().addWorksheet(workbook, "Movies"));
    lxw_format* bold = checked(xlsx().addFormat(workbook));
    xlsx().setBold(bold);

    SheetCells cells(sheet);
    const QStringList headers = MovieCsv::headers();
    for (int c = 0; c < kColumns; ++c) {
        cells.text(0, static_cast<Column>(c), headers[c], bold);
    }
    const QStringList ratings = ValueRules::ratingTexts();
    // A placeholder for "not given" is an empty cell.
    const auto given = [](const QString& value, const QString& placeholder) {
        return value == placeholder ? QString() : value;
    };
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const auto row = static_cast<lxw_row_t>(i);
        cells.number(row, kNumber, i, QString::number(i).size());
        cells.text(row, kFormat, MovieCsv::mediumText(t.MovieFormat[s]));
        cells.text(row, kName, t.MovieName[s]);
        if (t.MovieYear[s] != ValueRules::kNoYearNumber) {
            cells.number(row, kYear, t.MovieYear[s], QString::number(t.MovieYear[s]).size());
        }
        cells.text(row, kRegion, given(t.MovieRegion[s], ValueRules::kNoRegion));
        cells.text(row, kGenre, given(t.MovieGenre[s], ValueRules::kNoGenre));
        const QString& rating = t.MovieRating[s];
        if (rating != ValueRules::kNoRating && ratings.contains(rating)) {
            cells.number(row, kRating, rating.toDouble(), rating.size());
        } else {
            cells.text(row, kRating, given(rating, ValueRules::kNoRating));
        }
        cells.text(row, kComment, t.MovieComment[s]);
    }
    cells.setWidths();
    xlsx().freezePanes(sheet, 1, 0);
    check(xlsx().autofilter(sheet, 0, 0, static_cast<lxw_row_t>(t.MovieCount), kColumns - 1));
}

}  // namespace

QByteArray xlsxImage(const MovieTable& table) {
    checkLengths(table);
    xlsx();
    // The library writes to a file name only: a private folder holds the file and the
    // library's own temporary files.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        throw RuntimeError(kErrDeviceIO);
    }
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("movies.xlsx")));
    QByteArray temporaries = QFile::encodeName(QDir::toNativeSeparators(folder.path()));
    lxw_workbook_options options = {};
    options.tmpdir = temporaries.data();
    {
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            checked(xlsx().workbookNewOpt(file.constData(), &options)));
        char title[] = "Reelkeep collection";
        char creator[] = "Reelkeep";
        lxw_doc_properties properties = {};
        properties.title = title;
        properties.author = creator;
        check(xlsx().setProperties(workbook.get(), &properties));
        writeSheet(workbook.get(), table);
        check(xlsx().close(workbook.release()));
    }
    return readWholeFile(QFile::decodeName(file));
}

void saveXlsxFile(const QString& path, const MovieTable& table) {
    saveWholeFile(path, xlsxImage(table));
}

}  // namespace SheetFile
