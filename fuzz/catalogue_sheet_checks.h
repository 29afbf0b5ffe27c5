#pragma once

// What every reader of another catalogue program's collection is held to under fuzzing:
// the sheet of a catalogue or one sentence that refuses the file. Every row holds all the
// columns, the movies' places increase, a rating is a number of half stars, each note says
// its text once with places the file has; a refusal is one line, ends with a full stop and
// leaves nothing to import. Any break of these ends the run (abort), for libFuzzer to keep.

#include "exchange/catalogue.h"
#include "exchange/import_sheet.h"
#include "exchange/movie_import.h"

#include <cstdlib>

namespace fuzzing {

inline void holds(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline bool isStars(const QString& text) {
    bool ok = false;
    const double stars = text.toDouble(&ok);
    return ok && stars >= 1 && stars <= 5 && stars * 2 == double(int(stars * 2));
}

// `program` is the name a refusal starts with ("This GCstar file "); none for any.
inline void checkCatalogueSheet(const MovieImport::Sheet& sheet, const char* program = nullptr) {
    holds(sheet.byMovie);
    if (!sheet.error.isEmpty()) {
        const QString start = program == nullptr
                                  ? QStringLiteral("This ")
                                  : QStringLiteral("This %1 file ").arg(QLatin1String(program));
        holds(sheet.error.startsWith(start) && sheet.error.endsWith(QLatin1Char('.')) &&
              !sheet.error.contains(QLatin1Char('\n')) && sheet.rows.isEmpty() &&
              sheet.notes.isEmpty());
        return;
    }
    holds(!sheet.rows.isEmpty() && sheet.rows[0].fields == Catalogue::headers() &&
          sheet.rows.size() <= MovieImport::kMaxRows);
    int last = 0;
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        const Csv::Record& r = sheet.rows[i];
        holds(r.line > last && r.fields.size() == Catalogue::kColumnCount && r.fault.isEmpty() &&
              (r.fields[Catalogue::kRating].isEmpty() || isStars(r.fields[Catalogue::kRating])));
        last = r.line;
    }
    const int movies = last + sheet.rowsNotKept;
    QStringList texts;
    for (const MovieImport::Note& n : sheet.notes) {
        holds(!n.text.isEmpty() && !texts.contains(n.text) && n.byMovie &&
              !n.text.contains(QLatin1Char('\n')));
        texts.append(n.text);
        int place = 0;
        for (const int line : n.lines) {
            holds(line > place && line <= movies);
            place = line;
        }
    }
}

}  // namespace fuzzing
