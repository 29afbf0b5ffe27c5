/*
 * Guesses which movie field each sheet column fills, mostly from its folded header. Each field
 * goes to the header with the lowest rank. A note column becomes the rating or the comment
 * depending on its cells. A number column is kept only when the given collection matches it.
 */
#include "exchange/import_rules.h"

#include "model/movie_table.h"

#include <array>
#include <limits>

namespace MovieImport {

namespace {

// True only when the column has at least one non-blank cell and every non-blank cell is a number
// from 0 to 10, so an all-blank column gives false.
bool holdsRatings(const Sheet& sheet, int column) {
    bool any = false;
    bool all = true;
    forEachCell(sheet, column, [&](const QString& cell, int) {
        if (cell.trimmed().isEmpty()) {
            return;
        }
        any = true;
        const std::optional<double> v = numberOf(cell);
        all = all && v && *v >= 0 && *v <= 10;
    });
    return any && all;
}

// Whether the numbered rows are mostly the collection's movies of those numbers.
bool numbersMatch(const Sheet& sheet, int numberColumn, int nameColumn,
                  const MovieTable& collection) {
    if (nameColumn < 0) {
        return false;
    }
    int numbered = 0;
    int same = 0;
    // Row 0 is the header. Rows too short to hold both columns are skipped.
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const QStringList& fields = sheet.rows[r].fields;
        if (numberColumn >= fields.size() || nameColumn >= fields.size()) {
            continue;
        }
        bool ok = false;
        const int number = fields[numberColumn].trimmed().toInt(&ok);
        // Numbers outside 1 to MovieCount are not counted, so they neither help nor hurt the
        // match.
        if (!ok || number < 1 || number > collection.MovieCount) {
            continue;
        }
        ++numbered;
        if (folded(fields[nameColumn]) ==
            folded(collection.MovieName[static_cast<std::size_t>(number)])) {
            ++same;
        }
    }
    // Half or more must match: 3 of 6 passes, 2 of 5 fails.
    return numbered > 0 && 2 * same >= numbered;
}

}  // namespace

Choices guessChoices(const Sheet& sheet, const MovieTable* collection) {
    Choices choices;
    if (sheet.rows.isEmpty()) {
        return choices;
    }
    const QStringList& header = sheet.rows.first().fields;
    std::array<int, kFieldCount> bestRank;
    bestRank.fill(std::numeric_limits<int>::max());
    std::array<int, kFieldCount> bestColumn;
    bestColumn.fill(-1);
    for (qsizetype c = 0; c < header.size(); ++c) {
        const QString key = folded(header[c]);
        std::optional<HeaderName> name = headerName(key);
        if (!name && key == kNote) {
            name = HeaderName{
                "note", holdsRatings(sheet, static_cast<int>(c)) ? Field::Rating : Field::Comment,
                1};
        }
        if (!name) {
            continue;
        }
        const auto f = static_cast<std::size_t>(name->field);
        // On equal ranks, the earlier column keeps the field.
        if (name->rank < bestRank[f]) {
            bestRank[f] = name->rank;
            bestColumn[f] = static_cast<int>(c);
        }
    }
    // Columns that no field chose stay Ignored.
    choices.columns.fill(Field::Ignored, header.size());
    for (int f = 0; f < kFieldCount; ++f) {
        if (bestColumn[static_cast<std::size_t>(f)] >= 0) {
            choices.columns[bestColumn[static_cast<std::size_t>(f)]] = static_cast<Field>(f);
        }
    }
    // A No. column counts as the collection's numbers only when the file is the collection.
    const int numberColumn = bestColumn[static_cast<std::size_t>(Field::Number)];
    if (numberColumn >= 0 &&
        (collection == nullptr ||
         !numbersMatch(sheet, numberColumn, bestColumn[static_cast<std::size_t>(Field::Name)],
                       *collection))) {
        choices.columns[numberColumn] = Field::Ignored;
    }
    return choices;
}

}  // namespace MovieImport
