// libFuzzer target for the CSV import: any bytes give a bounded plan of checked movies,
// and what such a plan adds to a table is exported and read back unchanged.
// Seed corpus: fuzz/seeds/fuzz_csv.

#include "exchange/movie_csv.h"
#include "model/movie_table.h"
#include "model/value_rules.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MovieCsv::ImportPlan plan = MovieCsv::readImport(bytes);
    if (plan.movies.size() > MovieTable::kCapacity ||
        plan.problems.size() > MovieCsv::kShownProblems || (!plan.usable && !plan.movies.empty())) {
        std::abort();
    }
    const QStringList ratings = ValueRules::ratingTexts();
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        if (m.name.isEmpty() || m.format < 1 || m.format > 8 || !ratings.contains(m.rating) ||
            m.region.isEmpty() || m.genre.isEmpty() || m.region.contains(QLatin1Char(',')) ||
            m.genre.contains(QLatin1Char(','))) {
            std::abort();
        }
    }
    MovieTable table;
    if (MovieCsv::appendMovies(table, plan.movies) != plan.movies.size()) {
        std::abort();
    }
    const MovieCsv::ImportPlan again = MovieCsv::readImport(MovieCsv::csvImage(table));
    if (!again.problems.isEmpty() || again.movies.size() != plan.movies.size()) {
        std::abort();
    }
    for (qsizetype i = 0; i < plan.movies.size(); ++i) {
        const MovieCsv::ImportedMovie& a = plan.movies[i];
        const MovieCsv::ImportedMovie& b = again.movies[i];
        if (a.name != b.name || a.year != b.year || a.format != b.format || a.region != b.region ||
            a.rating != b.rating || a.comment != b.comment || a.genre != b.genre) {
            std::abort();
        }
    }
    return 0;
}
