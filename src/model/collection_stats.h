#pragma once

#include "model/movie_table.h"

#include <QString>
#include <vector>

// One bar of a chart: what it counts and how many movies.
struct StatBar {
    QString label;
    int count = 0;

    bool operator==(const StatBar&) const = default;
};

// How the collection divides, for the statistics charts.
struct CollectionStats {
    int movies = 0;
    // The eight media in code order; then "Unknown" for the movies of any other code,
    // present only when there are such movies.
    std::vector<StatBar> media;
    // The nine ratings from "1" to "5"; then "No rating" for "-" and for any text that is
    // no rating of the list (the grid shows those without stars too).
    std::vector<StatBar> ratings;
    // The decades that hold movies, oldest first, labelled "1990s"; the empty ones between
    // them are shown too unless that would make more than kMaxDecadeBars bars. Then "No
    // year" for the movies of year 1000, present only when there are such movies.
    std::vector<StatBar> decades;
    // At most ten genres, the most movies first, equal counts in the order of their names;
    // "_" and an empty genre are no genre and not counted.
    std::vector<StatBar> genres;

    bool operator==(const CollectionStats&) const = default;
};

inline constexpr int kMaxDecadeBars = 30;
inline constexpr int kTopGenres = 10;
// The labels of the bars beyond the lists, in English. The stats carry every label as a
// chart shows it, translated when counted: these three, the decades ("1990s") and the media's
// option captions.
inline const QString kUnknownMedium =
    QStringLiteral(QT_TRANSLATE_NOOP("CollectionStats", "Unknown"));
inline const QString kNoRatingBar =
    QStringLiteral(QT_TRANSLATE_NOOP("CollectionStats", "No rating"));
inline const QString kNoYearBar = QStringLiteral(QT_TRANSLATE_NOOP("CollectionStats", "No year"));

// Counts movies 1 to MovieCount.
CollectionStats collectionStats(const MovieTable& table);
