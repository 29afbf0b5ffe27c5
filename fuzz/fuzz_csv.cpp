// libFuzzer target for the import of movie lists: any bytes read as CSV give a bounded plan
// of checked movies; applied to a table and exported, they read back unchanged.
// Seed corpus: fuzz/seeds/fuzz_csv.

#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/movie_table.h"
#include "model/value_rules.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MovieImport::Sheet sheet = MovieImport::readCsv(bytes);
    check(sheet.rows.size() <= MovieImport::kMaxRows);
    const MovieImport::Choices choices = MovieImport::guessChoices(sheet);
    const MovieImport::Plan plan = MovieImport::makePlan(sheet, choices, MovieTable());
    check(plan.movies.size() <= MovieTable::kCapacity);
    check(plan.duplicateOf.size() == plan.movies.size());
    check(plan.usable || plan.movies.empty());
    check(plan.problems.size() <= 201 && plan.changes.size() <= 201);
    const QStringList ratings = ValueRules::ratingTexts();
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        check(!m.name.isEmpty() && m.format >= 1 && m.format <= 8 && ratings.contains(m.rating) &&
              !m.region.isEmpty() && !m.genre.isEmpty() && !m.region.contains(QLatin1Char(',')) &&
              !m.genre.contains(QLatin1Char(',')));
    }
    MovieTable table;
    check(MovieImport::apply(table, plan, MovieImport::defaultDecision(plan)) ==
          !plan.movies.isEmpty());
    check(table.MovieCount == plan.movies.size());

    // Reelkeep's own file of those movies comes back as it went out.
    const MovieImport::Sheet again = MovieImport::readCsv(MovieCsv::csvImage(table));
    const MovieImport::Plan back =
        MovieImport::makePlan(again, MovieImport::guessChoices(again), MovieTable());
    check(back.problems.isEmpty() && back.changes.isEmpty());
    check(back.movies.size() == plan.movies.size());
    for (qsizetype i = 0; i < plan.movies.size(); ++i) {
        const MovieCsv::ImportedMovie& a = plan.movies[i];
        const MovieCsv::ImportedMovie& b = back.movies[i];
        check(a.name == b.name && a.year == b.year && a.format == b.format &&
              a.region == b.region && a.rating == b.rating && a.comment == b.comment &&
              a.genre == b.genre);
    }
    return 0;
}
