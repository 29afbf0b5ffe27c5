// Each of the six sorts on 10000 movies, against std::stable_sort of the same table's
// (key, name) pairs measured in the same run; the literal two-pass selection sort beside
// it; the listing measured apart; sort plus listing against the 16 ms frame budget.

#include "bench_util.h"
#include "literal_reference.h"
#include "movie_tables.h"
#include "table_difference.h"

#include "model/grid_data.h"
#include "model/listing.h"
#include "model/movie_table.h"
#include "model/sorting.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMovies = 10000;
constexpr int kRounds = 21;
constexpr double kBudgetMs = 16.0;

double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The processor time of this thread: the machine is shared, and time spent waiting for
// the processor is no part of the work.
template <typename F>
double timeMs(F&& f) {
    const double start = threadMs();
    f();
    return threadMs() - start;
}

// One std::stable_sort of the table's (key, name) pairs in the sort's order; the pairs are
// built before the clock starts.
template <typename Key, typename Before>
double baselineMs(const MovieTable& t, const std::vector<Key>& column, Before before) {
    std::vector<std::pair<Key, QString>> pairs;
    pairs.reserve(static_cast<std::size_t>(t.MovieCount));
    for (int i = 1; i <= t.MovieCount; ++i) {
        pairs.emplace_back(column[static_cast<std::size_t>(i)],
                           t.MovieName[static_cast<std::size_t>(i)]);
    }
    return timeMs([&] {
        std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
            if (before(a.first, b.first)) {
                return true;
            }
            if (before(b.first, a.first)) {
                return false;
            }
            return a.second < b.second;
        });
    });
}

double baselineFor(const MovieTable& t, SortKey key) {
    auto less = [](const auto& a, const auto& b) { return a < b; };
    auto greater = [](const auto& a, const auto& b) { return b < a; };
    switch (key) {
        case SortKey::Name:
            return baselineMs(t, t.MovieName, less);
        case SortKey::Format:
            return baselineMs(t, t.MovieFormat, less);
        case SortKey::Year:
            return baselineMs(t, t.MovieYear, greater);
        case SortKey::Region:
            return baselineMs(t, t.MovieRegion, less);
        case SortKey::Rating:
            return baselineMs(t, t.MovieRating, greater);
        case SortKey::Genre:
            return baselineMs(t, t.MovieGenre, less);
    }
    return 0;
}

}  // namespace

int main() {
    const std::pair<SortKey, const char*> keys[] = {
        {SortKey::Name, "name"},     {SortKey::Format, "format"}, {SortKey::Year, "year"},
        {SortKey::Region, "region"}, {SortKey::Rating, "rating"}, {SortKey::Genre, "genre"}};

    auto base = std::make_unique<MovieTable>();
    QRandomGenerator rng(2026);
    tables::fillRealistic(*base, kMovies, rng);
    auto work = std::make_unique<MovieTable>();
    auto check = std::make_unique<MovieTable>();

    std::printf(
        "%d movies; this thread's processor time, median of %d runs after a warm-up, the sort "
        "and its baseline taking turns; the literal selection sort runs once\n\n",
        kMovies, kRounds);
    printHeader();
    bool allSame = true;
    for (const auto& [key, name] : keys) {
        // The sort and its baseline take turns, so both meet the same load.
        std::vector<double> sortTimes;
        std::vector<double> listTimes;
        std::vector<double> stableTimes;
        for (int r = 0; r <= kRounds; ++r) {
            *work = *base;
            const double sortMs = timeMs([&] { sortMovies(*work, key); });
            GridData grid;
            grid.setRows(work->MovieCount + 1);
            const double listMs = timeMs([&] { listMovies(*work, grid, ListingFlags{}); });
            const double stableMs = baselineFor(*base, key);
            if (r > 0) {  // the first round warms up
                sortTimes.push_back(sortMs);
                listTimes.push_back(listMs);
                stableTimes.push_back(stableMs);
            }
        }
        const double sortMs = median(sortTimes);
        const double listMs = median(listTimes);
        const double stableMs = median(stableTimes);

        *check = *base;
        const double literalMs = timeMs([&] { literal::selectionSort(*check, key); });
        *work = *base;
        sortMovies(*work, key);
        allSame = allSame && tableDifference(*work, *check, kMovies).isEmpty();

        const std::string sortOp = std::string("sort by ") + name;
        const std::string stableOp = std::string("std::stable_sort of (") + name + ", name) pairs";
        printRow(sortOp.c_str(), sortMs, stableOp.c_str(), stableMs, "within 3x");
        printRow((std::string("literal selection sort by ") + name).c_str(), literalMs,
                 sortOp.c_str(), sortMs, "reported");
        printRow((std::string("listing after sort by ") + name).c_str(), listMs, "-", 0,
                 "reported");
        printRow((sortOp + " + listing").c_str(), sortMs + listMs, "frame budget", kBudgetMs,
                 "within 16 ms");
    }
    std::printf("\nThe fast sorts left every row exactly as the literal selection sort did: %s\n",
                allSame ? "yes" : "NO");
    return 0;
}
