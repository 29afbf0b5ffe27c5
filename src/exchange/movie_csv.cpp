/*
 * Turns a MovieTable into the bytes of a CSV file and puts imported movies back into a table.
 * csvImage works out the worst-case size once and writes through one raw pointer: the UTF-8 byte
 * order mark, the header row, then one CRLF-ended row per movie. Placeholder values become empty
 * cells, and risky texts get a formula guard. saveCsvFile passes that image to saveWholeFile.
 * fittingCount, putMovie and appendMovies share one rule: slots are numbered from 1, and
 * MovieCount is raised before each new movie is written.
 */
#include "exchange/movie_csv.h"

#include "exchange/csv.h"
#include "exchange/movie_import.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/value_rules.h"
#include "platform/text_file.h"

#include <array>
#include <charconv>

namespace MovieCsv {

namespace {

// Column positions in file order; kColumns is their count and sizes kHeaders.
enum Column { kNumber, kFormat, kName, kYear, kRegion, kGenre, kRating, kComment, kColumns };

const std::array<const char*, kColumns> kHeaders = {"No.",    "Format", "Name",   "Year",
                                                    "Region", "Genre",  "Rating", "Comment"};

}  // namespace

QStringList headers() {
    QStringList list;
    for (const char* h : kHeaders) {
        list.append(QLatin1String(h));
    }
    return list;
}

// A known code writes its spoken name, and any other code writes its decimal digits, e.g. 12 gives
// "12".
QString mediumText(int code) {
    return isFormatCode(code) ? QLatin1String(mediumOf(code).spokenName) : QString::number(code);
}

namespace {

// A whole number's digits at p; gives the end.
char* writeNumber(char* p, int value) {
    // Twelve characters hold the sign and ten digits of any 32-bit int, so the conversion always
    // fits.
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
        // Each header's UTF-8 bytes, plus its two quotes and its comma.
        most += 3 * name.size() + 3;
    }
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Only the five free texts grow with the data; the 64 + 4 bytes cover the rest. For
        // example, a row whose name has 10 UTF-16 units adds 30 bytes for it.
        most += 64 + 4 +
                3 * (t.MovieName[s].size() + t.MovieRegion[s].size() + t.MovieGenre[s].size() +
                     t.MovieRating[s].size() + t.MovieComment[s].size());
    }
    // The buffer is left uninitialized because every byte that counts is written through p, and
    // the unused tail is cut off at the end.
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
    // The array is indexed by the code itself, so entries below kFirstFormatCode stay empty and
    // are never read.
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
        // A value equal to its placeholder writes nothing, but the comma still follows, so the
        // columns stay in place.
        if (value != placeholder) {
            field(value);
        }
        *p++ = ',';
    };
    // Slot 0 is never written; each row's number is its slot, from 1 to MovieCount.
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        p = writeNumber(p, i);
        *p++ = ',';
        const qint16 format = t.MovieFormat[s];
        if (isFormatCode(format)) {
            const QByteArray& label = labels[static_cast<std::size_t>(format)];
            p = std::copy(label.begin(), label.end(), p);
        } else {
            // A code that is none of the formats is written as its number instead of a label.
            p = writeNumber(p, format);
        }
        *p++ = ',';
        field(t.MovieName[s]);
        *p++ = ',';
        // The year placeholder number becomes an empty cell, like the text placeholders.
        if (t.MovieYear[s] != ValueRules::kNoYearNumber) {
            p = writeNumber(p, t.MovieYear[s]);
        }
        *p++ = ',';
        text(t.MovieRegion[s], ValueRules::kNoRegion);
        text(t.MovieGenre[s], ValueRules::kNoGenre);
        text(t.MovieRating[s], ValueRules::kNoRating);
        // The comment is the last column, so no comma follows it.
        field(t.MovieComment[s]);
        *p++ = '\r';
        *p++ = '\n';
    }
    // Cuts the buffer to the bytes actually written, which is at most the estimate made above.
    bytes.truncate(p - bytes.data());
    return bytes;
}

void saveCsvFile(const QString& path, const MovieTable& table) {
    saveWholeFile(path, csvImage(table));
}

int fittingCount(const MovieTable& table, int count) {
    // The free slots, clamped to count. For example, with 3 slots free, 5 movies give 3, 2 movies
    // give 2, and a full table gives 0.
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
        // The pre-increment puts the first movie into slot MovieCount + 1 and keeps MovieCount
        // equal to the last filled slot. FormatCount is indexed by the movie's code.
        putMovie(t, ++t.MovieCount, movies[k]);
        ++t.FormatCount[static_cast<std::size_t>(movies[k].format)];
    }
    return added;
}

}  // namespace MovieCsv
