#pragma once

#include "exchange/import_sheet.h"
#include "exchange/movie_import.h"

#include <QString>
#include <QStringView>
#include <optional>

// What the files of the import share among themselves (not for other callers): the words
// of headers and media (import_words.cpp), and the rules of values (import_values.cpp). The
// readers of lists (list_readers.cpp), the column finder (column_finder.cpp) and the plan
// (import_plan.cpp) stand on them.
namespace MovieImport {

// ---------------------------------------------------------------------------------------
// Words.

// Lower case, accents and surplus blanks gone, so "Année" is "annee".
QString folded(QStringView text);

// A column's name, folded, with the field it fills. Of two columns of one field, the one of
// the lower rank wins: a Title before an Original Title, a Year before a release date.
struct HeaderName {
    const char* name;
    Field field;
    int rank;
};
std::optional<HeaderName> headerName(const QString& key);
// A site's or a community's average: no one's own rating, so no field takes it.
bool isAverageRating(const QString& key);
// "Note" is a rating in French and German, a comment in Italian: its column's values say.
inline const QString kNote = QStringLiteral("note");
// On a scale of ten at sites that use one.
inline const QString kYourRating = QStringLiteral("your rating");

// The medium of a cell and whether the word was one of Reelkeep's own (a code, a label
// of its windows or its page), which needs no note.
struct MediumReading {
    qint16 code;
    bool own;
};
MediumReading readMedium(const QString& text);

// A value named in a note: a header or a word of the file, cut short should the file hold
// a text of megabytes there.
QString quoted(QStringView value);

// ---------------------------------------------------------------------------------------
// Values.

// A number with an optional sign and one decimal point or comma, nothing else.
bool isPlainNumber(QStringView text);
// A number as people write it: blanks around it, a decimal point or comma.
std::optional<double> numberOf(const QString& text);
// Stars as sites draw them: "★★★½".
std::optional<double> starsOf(const QString& text);
// The year in a date: the first run of exactly four digits from 1000 to 2999.
std::optional<qint16> yearInDate(QStringView text);
// A genre list ("Action, Drama, Sci-Fi") becomes one genre text, its items joined by a
// slash, as many whole items as fit into this length.
inline constexpr qsizetype kGenreListLength = 40;
// A rating of stars as the collection writes it: "3.5".
QString ratingText(double stars);

// The cells of one column, from the rows under the header, with their lines.
template <typename F>
void forEachCell(const Sheet& sheet, int column, F&& f) {
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const QStringList& fields = sheet.rows[r].fields;
        if (column < fields.size()) {
            f(fields[column], sheet.rows[r].line);
        }
    }
}

}  // namespace MovieImport
