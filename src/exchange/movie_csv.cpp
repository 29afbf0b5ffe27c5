#include "exchange/movie_csv.h"

#include "exchange/csv.h"
#include "exchange/movie_import.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/picture.h"
#include "model/value_rules.h"
#include "platform/cp1252.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>

namespace MovieCsv {

namespace {

enum Column { kNumber, kFormat, kName, kYear, kRegion, kGenre, kRating, kComment, kColumns };

const std::array<const char*, kColumns> kHeaders = {"No.",    "Format", "Name",   "Year",
                                                    "Region", "Genre",  "Rating", "Comment"};

// Header names a spreadsheet may use besides the program's own, lower case.
struct HeaderName {
    const char* name;
    Column column;
};
constexpr std::array<HeaderName, 15> kHeaderNames = {{
    {"no.", kNumber},
    {"no", kNumber},
    {"format", kFormat},
    {"medium", kFormat},
    {"media", kFormat},
    {"name", kName},
    {"title", kName},
    {"year", kYear},
    {"region", kRegion},
    {"reg.", kRegion},
    {"genre", kGenre},
    {"rating", kRating},
    {"comment", kComment},
    {"comments", kComment},
    {"notes", kComment},
}};

// Other names of the media, as the program's windows and page show them, lower case.
struct MediumName {
    const char* name;
    qint16 code;
};
constexpr std::array<MediumName, 6> kOtherMediumNames = {{
    {"vhs-copy", 4},
    {"vhsc", 4},
    {"divx", 5},
    {"other cd", 7},
    {"others", 7},
    {"tv recording", 8},
}};

const QString kAsItStands = QStringLiteral("; the row is read as it stands");

QString decode(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

QString quoted(const QString& value) {
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

std::optional<qint16> mediumCode(const QString& text) {
    const QString key = text.trimmed().toLower();
    for (const Medium& m : kMedia) {
        if (key == QString::number(m.code) || key == QString::fromLatin1(m.spokenName).toLower()) {
            return m.code;
        }
    }
    for (const MediumName& m : kOtherMediumNames) {
        if (key == QLatin1String(m.name)) {
            return m.code;
        }
    }
    return std::nullopt;
}

// Collects problems up to the bound, counting the rest.
class Problems {
public:
    explicit Problems(ImportPlan& plan) : plan_(plan) {}
    void add(int line, const QString& text) {
        if (plan_.problems.size() < kShownProblems) {
            plan_.problems.append(QStringLiteral("line %1: ").arg(line) + text);
        } else {
            ++plan_.problemsNotKept;
        }
    }

private:
    ImportPlan& plan_;
};

// The column of each field of the header record, kColumns for one that is left out.
std::vector<Column> headerColumns(const Csv::Record& header, Problems& problems) {
    if (!header.fault.isEmpty()) {
        problems.add(header.line, header.fault + kAsItStands);
    }
    std::vector<Column> columns;
    std::array<bool, kColumns> seen{};
    for (const QString& field : header.fields) {
        const QString key = field.trimmed().toLower();
        Column column = kColumns;
        for (const HeaderName& h : kHeaderNames) {
            if (key == QLatin1String(h.name)) {
                column = h.column;
            }
        }
        if (column == kColumns) {
            if (!key.isEmpty()) {
                problems.add(header.line, QStringLiteral("the column %1 is not one Reelkeep "
                                                         "knows; it is left out")
                                              .arg(quoted(field)));
            }
        } else if (seen[column]) {
            problems.add(header.line,
                         QStringLiteral("the column %1 comes twice; the second is left out")
                             .arg(quoted(field)));
            column = kColumns;
        } else {
            seen[column] = true;
        }
        columns.push_back(column);
    }
    return columns;
}

// A region or genre holds no comma, as the dialogs' comma filter makes sure.
QString withoutCommas(const QString& value, const char* what, int line, Problems& problems) {
    if (!value.contains(QLatin1Char(','))) {
        return value;
    }
    QString filtered = value;
    filtered.replace(QLatin1Char(','), QLatin1Char('_'));
    problems.add(line, QStringLiteral("the %1 %2 holds a comma, which becomes '_'")
                           .arg(QLatin1String(what), quoted(value)));
    return filtered;
}

qint16 checkedYear(const QString& text, int line, Problems& problems) {
    if (text.trimmed().isEmpty()) {
        return ValueRules::kNoYearNumber;
    }
    try {
        return ValueRules::convertYear(text);
    } catch (const RuntimeError& e) {
        const QString why = e.number() == kErrOverflow ? QStringLiteral("is out of range")
                                                       : QStringLiteral("is not a number");
        problems.add(line,
                     QStringLiteral("year %1 %2; the movie gets no year").arg(quoted(text), why));
        return ValueRules::kNoYearNumber;
    }
}

QString checkedRating(const QString& text, int line, Problems& problems) {
    const QString rating = text.trimmed();
    if (rating.isEmpty()) {
        return ValueRules::kNoRating;
    }
    if (ValueRules::ratingTexts().contains(rating)) {
        return rating;
    }
    problems.add(line, QStringLiteral("rating %1 is not one of 1, 1.5, 2, ... 5; the movie "
                                      "gets no rating")
                           .arg(quoted(text)));
    return ValueRules::kNoRating;
}

qint16 checkedFormat(const QString& text, int line, Problems& problems) {
    if (const std::optional<qint16> code = mediumCode(text)) {
        return *code;
    }
    const QString fallback = pictureText(formatPicture(ValueRules::kDefaultFormat));
    problems.add(line, text.trimmed().isEmpty()
                           ? QStringLiteral("no medium is given; the movie gets %1").arg(fallback)
                           : QStringLiteral("medium %1 is not known; the movie gets %2")
                                 .arg(quoted(text), fallback));
    return ValueRules::kDefaultFormat;
}

// The movie of one record, or nothing when the row cannot be a movie.
std::optional<ImportedMovie> movieOf(const Csv::Record& record, const std::vector<Column>& columns,
                                     Problems& problems) {
    std::array<std::optional<QString>, kColumns> cells;
    const qsizetype known = std::min<qsizetype>(record.fields.size(), qsizetype(columns.size()));
    for (qsizetype i = 0; i < known; ++i) {
        const Column c = columns[static_cast<std::size_t>(i)];
        if (c != kColumns) {
            cells[c] = MovieImport::withoutFormulaGuard(record.fields[i]);
        }
    }
    const int line = record.line;
    if (!record.fault.isEmpty()) {
        problems.add(line, record.fault + kAsItStands);
    }
    if (record.fields.size() > qsizetype(columns.size())) {
        problems.add(line, QStringLiteral("%1 values, but the header names %2; the rest are "
                                          "left out")
                               .arg(record.fields.size())
                               .arg(columns.size()));
    }
    const QString name = cells[kName].value_or(QString());
    if (name.isEmpty()) {
        problems.add(line, QStringLiteral("the name is empty; the row is left out"));
        return std::nullopt;
    }
    ImportedMovie m;
    m.line = line;
    m.name = name;
    m.comment = cells[kComment].value_or(QString());
    m.year = checkedYear(cells[kYear].value_or(QString()), line, problems);
    const QString region = cells[kRegion].value_or(QString());
    m.region =
        region.isEmpty() ? ValueRules::kNoRegion : withoutCommas(region, "region", line, problems);
    const QString genre = cells[kGenre].value_or(QString());
    m.genre =
        genre.isEmpty() ? ValueRules::kNoGenre : withoutCommas(genre, "genre", line, problems);
    m.rating = checkedRating(cells[kRating].value_or(QString()), line, problems);
    m.format = checkedFormat(cells[kFormat].value_or(QString()), line, problems);
    return m;
}

}  // namespace

QStringList headers() {
    QStringList list;
    for (const char* h : kHeaders) {
        list.append(QLatin1String(h));
    }
    return list;
}

QString mediumText(int code) {
    return isFormatCode(code) ? QLatin1String(mediumOf(code).spokenName) : QString::number(code);
}

namespace {

// A whole number's digits at p; gives the end.
char* writeNumber(char* p, int value) {
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    Q_UNUSED(error);
    return std::copy(digits, end, p);
}

}  // namespace

QByteArray csvImage(const MovieTable& t) {
    const QStringList names = headers();
    // Room for the worst case, made once: three bytes a UTF-16 unit, quotes around every
    // text and room for the numbers, the medium and the separators of each row.
    qsizetype most = 3 + 2;
    for (const QString& name : names) {
        most += 3 * name.size() + 3;
    }
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        most += 64 + 4 +
                3 * (t.MovieName[s].size() + t.MovieRegion[s].size() + t.MovieGenre[s].size() +
                     t.MovieRating[s].size() + t.MovieComment[s].size());
    }
    QByteArray bytes(most, Qt::Uninitialized);
    char* p = bytes.data();
    for (char c : {'\xEF', '\xBB', '\xBF'}) {
        *p++ = c;
    }
    for (qsizetype c = 0; c < names.size(); ++c) {
        if (c > 0) {
            *p++ = ',';
        }
        p = Csv::writeUtf8Field(p, names[c]);
    }
    *p++ = '\r';
    *p++ = '\n';
    // The media's labels once, not a text a row.
    std::array<QByteArray, kLastFormatCode + 1> labels;
    for (int code = kFirstFormatCode; code <= kLastFormatCode; ++code) {
        labels[static_cast<std::size_t>(code)] = mediumText(code).toUtf8();
    }
    // A text a spreadsheet would take for a formula carries the apostrophe that keeps it a
    // text; the import takes it off again.
    const auto field = [&p](const QString& value) {
        p = Csv::writeUtf8Field(
            p, MovieImport::needsFormulaGuard(value) ? QLatin1Char('\'') + value : value);
    };
    // A placeholder for "not given" is an empty cell.
    const auto text = [&p, &field](const QString& value, const QString& placeholder) {
        if (value != placeholder) {
            field(value);
        }
        *p++ = ',';
    };
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        p = writeNumber(p, i);
        *p++ = ',';
        const qint16 format = t.MovieFormat[s];
        if (isFormatCode(format)) {
            const QByteArray& label = labels[static_cast<std::size_t>(format)];
            p = std::copy(label.begin(), label.end(), p);
        } else {
            p = writeNumber(p, format);
        }
        *p++ = ',';
        field(t.MovieName[s]);
        *p++ = ',';
        if (t.MovieYear[s] != ValueRules::kNoYearNumber) {
            p = writeNumber(p, t.MovieYear[s]);
        }
        *p++ = ',';
        text(t.MovieRegion[s], ValueRules::kNoRegion);
        text(t.MovieGenre[s], ValueRules::kNoGenre);
        text(t.MovieRating[s], ValueRules::kNoRating);
        field(t.MovieComment[s]);
        *p++ = '\r';
        *p++ = '\n';
    }
    bytes.truncate(p - bytes.data());
    return bytes;
}

void saveCsvFile(const QString& path, const MovieTable& table) {
    saveWholeFile(path, csvImage(table));
}

ImportPlan readImport(QByteArrayView bytes) {
    ImportPlan plan;
    Problems problems(plan);
    if (bytes.size() > kMaxFileBytes) {
        plan.usable = false;
        problems.add(1, QStringLiteral("the file is larger than %1 MiB; nothing is imported")
                            .arg(kMaxFileBytes / (1024 * 1024)));
        return plan;
    }
    const QString text = decode(bytes);
    const QChar separator = Csv::detectSeparator(text);
    std::vector<Column> columns;
    bool header = true;
    Csv::readRecords(text, separator, [&](Csv::Record& record) {
        if (header) {
            header = false;
            columns = headerColumns(record, problems);
            if (std::find(columns.begin(), columns.end(), kName) == columns.end()) {
                plan.usable = false;
                problems.add(record.line, QStringLiteral("no column is called Name or Title; "
                                                         "nothing is imported"));
                return false;
            }
            return true;
        }
        std::optional<ImportedMovie> movie = movieOf(record, columns, problems);
        if (movie) {
            if (plan.movies.size() < MovieTable::kCapacity) {
                plan.movies.append(std::move(*movie));
            } else {
                ++plan.moviesNotKept;
            }
        }
        return true;
    });
    if (header) {
        plan.usable = false;
        problems.add(1, QStringLiteral("the file is empty; nothing is imported"));
    }
    return plan;
}

ImportPlan readImportFile(const QString& path) {
    QFile file;
    openFileForRead(file, path);
    errno = 0;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError(errorNumberFromErrno(errno, false));
    }
    return readImport(bytes);
}

int fittingCount(const MovieTable& table, int count) {
    return std::clamp(MovieTable::kCapacity - table.MovieCount, 0, count);
}

void putMovie(MovieTable& t, int slot, const ImportedMovie& m) {
    const auto s = static_cast<std::size_t>(slot);
    t.MovieName[s] = m.name;
    t.MovieYear[s] = m.year;
    t.MovieFormat[s] = m.format;
    t.MovieRegion[s] = m.region;
    t.MovieRating[s] = m.rating;
    t.MovieComment[s] = m.comment;
    t.MovieGenre[s] = m.genre;
}

int appendMovies(MovieTable& t, const QList<ImportedMovie>& movies) {
    const int added = fittingCount(t, static_cast<int>(movies.size()));
    for (int k = 0; k < added; ++k) {
        putMovie(t, ++t.MovieCount, movies[k]);
        ++t.FormatCount[static_cast<std::size_t>(movies[k].format)];
    }
    return added;
}

}  // namespace MovieCsv
