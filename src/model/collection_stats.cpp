/*
 * Counts movies 1 to MovieCount into the bars of CollectionStats, with one pass over the table for
 * each chart and each chart's bars in a fixed order. Labels are translated while counting, so the
 * stats hold the text a chart shows.
 */
#include "model/collection_stats.h"

#include "model/medium.h"
#include "model/value_rules.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <map>

namespace {

QString shown(const QString& label) {
    // Looked up under the CollectionStats context, where the three extra labels are marked for
    // translation.
    return QCoreApplication::translate("CollectionStats", label.toLatin1().constData());
}

std::vector<StatBar> mediaBars(const MovieTable& table) {
    std::vector<StatBar> bars;
    for (const Medium& medium : kMedia) {
        bars.push_back({QCoreApplication::translate("Medium", medium.optionCaption), 0});
    }
    int unknown = 0;
    for (int i = 1; i <= table.MovieCount; ++i) {
        const qint16 code = table.MovieFormat[static_cast<std::size_t>(i)];
        if (isFormatCode(code)) {
            // Indexed by code minus kFirstFormatCode; codes that isFormatCode rejects are counted
            // under Unknown instead.
            ++bars[static_cast<std::size_t>(code - kFirstFormatCode)].count;
        } else {
            ++unknown;
        }
    }
    if (unknown > 0) {
        bars.push_back({shown(kUnknownMedium), unknown});
    }
    return bars;
}

std::vector<StatBar> ratingBars(const MovieTable& table) {
    const QStringList texts = ValueRules::ratingTexts();
    std::vector<StatBar> bars;
    for (const QString& text : texts) {
        if (text != ValueRules::kNoRating) {
            bars.push_back({text, 0});
        }
    }
    // Bars before this index are the listed ratings, and the No rating bar sits right after them.
    const std::size_t numbered = bars.size();
    bars.push_back({shown(kNoRatingBar), 0});
    for (int i = 1; i <= table.MovieCount; ++i) {
        const QString& rating = table.MovieRating[static_cast<std::size_t>(i)];
        std::size_t bar = 0;
        // A rating that matches none of the listed texts, "-" included since it was left out,
        // stops at `numbered` and counts as No rating.
        while (bar < numbered && bars[bar].label != rating) {
            ++bar;
        }
        ++bars[bar].count;
    }
    return bars;
}

// A year's decade, rounding down for years before 0 too: -5 is in the -10s.
int decadeOf(int year) {
    // 1995 gives 1990; -10 stays -10, while -11 gives -20.
    return year >= 0 ? year / 10 * 10 : -((-year + 9) / 10 * 10);
}

std::vector<StatBar> decadeBars(const MovieTable& table) {
    std::map<int, int> decades;
    int noYear = 0;
    for (int i = 1; i <= table.MovieCount; ++i) {
        const qint16 year = table.MovieYear[static_cast<std::size_t>(i)];
        if (year == ValueRules::kNoYearNumber) {
            ++noYear;
        } else {
            ++decades[decadeOf(year)];
        }
    }
    std::vector<StatBar> bars;
    const QString decadeText = QCoreApplication::translate("CollectionStats", "%1s");
    auto label = [&decadeText](int decade) { return decadeText.arg(decade); };
    if (!decades.empty()) {
        const int first = decades.begin()->first;
        const int last = decades.rbegin()->first;
        // Movies from the 1950s to the 2020s give (2020 - 1950) / 10 + 1 = 8 bars, within the
        // limit, so the empty decades between them appear with 0. A wider span lists only the
        // decades that hold movies.
        if ((last - first) / 10 + 1 <= kMaxDecadeBars) {
            for (int decade = first; decade <= last; decade += 10) {
                const auto found = decades.find(decade);
                bars.push_back({label(decade), found == decades.end() ? 0 : found->second});
            }
        } else {
            for (const auto& [decade, count] : decades) {
                bars.push_back({label(decade), count});
            }
        }
    }
    if (noYear > 0) {
        bars.push_back({shown(kNoYearBar), noYear});
    }
    return bars;
}

std::vector<StatBar> genreBars(const MovieTable& table) {
    QHash<QString, int> counts;
    for (int i = 1; i <= table.MovieCount; ++i) {
        const QString& genre = table.MovieGenre[static_cast<std::size_t>(i)];
        if (!genre.isEmpty() && genre != ValueRules::kNoGenre) {
            ++counts[genre];
        }
    }
    std::vector<StatBar> bars;
    // QHash iterates in no set order, so the order of the bars comes only from the sort below.
    bars.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        bars.push_back({it.key(), it.value()});
    }
    auto before = [](const StatBar& a, const StatBar& b) {
        return a.count != b.count ? a.count > b.count : a.label < b.label;
    };
    // partial_sort orders just the first kTopGenres bars, most movies first and ties by name, and
    // the rest are dropped; with fewer genres, all of them are kept.
    const auto top = bars.begin() + std::min<std::ptrdiff_t>(kTopGenres, std::ssize(bars));
    std::partial_sort(bars.begin(), top, bars.end(), before);
    bars.erase(top, bars.end());
    return bars;
}

}  // namespace

CollectionStats collectionStats(const MovieTable& table) {
    CollectionStats stats;
    // A negative count reads as 0 movies, and the loops then count nothing.
    stats.movies = std::max<int>(table.MovieCount, 0);
    stats.media = mediaBars(table);
    stats.ratings = ratingBars(table);
    stats.decades = decadeBars(table);
    stats.genres = genreBars(table);
    return stats;
}
