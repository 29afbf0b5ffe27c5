/*
 * Builds random movie tables for property tests and a benchmark: fillWithTies draws every column
 * from short lists of near-equal values so keys and names tie often, while fillRealistic draws
 * multi-word titles and ordinary column values. Both draw each column through pick from the
 * caller's QRandomGenerator, so one seed gives one table. Both write slots 1 to n, set MovieCount
 * to n as a qint16, and then call recountFormats so the format counts match what was drawn. No
 * bound on n is checked here, so callers keep it within the table.
 */
#pragma once

// Movie tables for the sort and removal properties and the sorting benchmark.

#include "model/movie_table.h"

#include <QRandomGenerator>
#include <QStringList>

namespace generated {

// Draws one entry of `values` with equal odds: bounded(size) gives an index from 0 to size - 1, so
// `values` must hold at least one entry.
template <typename T>
const T& pick(QRandomGenerator& rng, const QList<T>& values) {
    return values[static_cast<qsizetype>(rng.bounded(static_cast<quint32>(values.size())))];
}

// n movies with few distinct values in every column, so every key and every name ties
// often, and equal keys meet equal names. Each comment is unique ("#" and the slot
// before the sort), so rows that tie in key and name can still be told apart.
inline void fillWithTies(MovieTable& t, int n, QRandomGenerator& rng) {
    // Holds the empty string, pairs that differ only in case ("A" and "a"), in a blank ("Ab" and
    // "A b") or in both, two punctuation marks and a non-ASCII letter, so the name comparison
    // meets each kind of near-equal pair.
    static const QStringList names = {QString(),
                                      QStringLiteral("A"),
                                      QStringLiteral("a"),
                                      QStringLiteral("Z"),
                                      QStringLiteral("Ab"),
                                      QStringLiteral("A b"),
                                      QStringLiteral("AB"),
                                      QStringLiteral("-"),
                                      QStringLiteral("_"),
                                      QStringLiteral("\u00e4")};
    // Holds zero and a negative year beside ordinary ones.
    static const QList<qint16> years = {1000, 0, 1999, 2001, 1950, -5};
    // Formats 0, 9 and 10 lie outside 1 to 8, the only formats fillRealistic draws.
    static const QList<qint16> formats = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10};
    // Holds an empty region, a case-only variant ("r2" beside "R2") and a combined "R2/R4".
    static const QStringList regions = {
        QStringLiteral("?"), QStringLiteral("R1"), QStringLiteral("R2"),   QStringLiteral("1"),
        QString(),           QStringLiteral("r2"), QStringLiteral("R2/R4")};
    // Holds the half steps from 1 to 5, the "-" text and an empty rating.
    static const QStringList ratings = {QStringLiteral("-"),
                                        QStringLiteral("1"),
                                        QStringLiteral("1.5"),
                                        QStringLiteral("2"),
                                        QStringLiteral("2.5"),
                                        QStringLiteral("3"),
                                        QStringLiteral("3.5"),
                                        QStringLiteral("4"),
                                        QStringLiteral("4.5"),
                                        QStringLiteral("5"),
                                        QString()};
    // Holds "_" and "-", an empty genre and the case-only pair "Action" and "action".
    static const QStringList genres = {QStringLiteral("_"),      QStringLiteral("-"),
                                       QStringLiteral("Drama"),  QStringLiteral("Action"),
                                       QStringLiteral("action"), QString(),
                                       QStringLiteral("Sci-Fi")};
    // Narrow each column further at random, so some tables tie in almost every row.
    const qsizetype width = 1 + static_cast<qsizetype>(rng.bounded(4U));
    // mid(0, width) keeps the first `width` entries; every list here is longer than 4, so a
    // narrowed column always has exactly `width` values.
    auto narrow = [width](const auto& list) { return list.mid(0, std::max<qsizetype>(width, 1)); };
    // One table in three, on average, is narrowed, and then all six columns take the same width
    // together.
    const bool narrowAll = rng.bounded(3U) == 0;
    // Example with width 1: every row gets the empty name, year 1000, format 1, region "?", rating
    // "-" and genre "_", so all rows tie in every column and only the comments set them apart.
    const QStringList n1 = narrowAll ? narrow(names) : names;
    const QList<qint16> y1 = narrowAll ? narrow(years) : years;
    const QList<qint16> f1 = narrowAll ? narrow(formats) : formats;
    const QStringList r1 = narrowAll ? narrow(regions) : regions;
    const QStringList s1 = narrowAll ? narrow(ratings) : ratings;
    const QStringList g1 = narrowAll ? narrow(genres) : genres;

    t.MovieCount = static_cast<qint16>(n);
    // Slots are 1-based, as MovieCount counts them.
    for (int i = 1; i <= n; ++i) {
        t.MovieName[i] = pick(rng, n1);
        t.MovieYear[i] = pick(rng, y1);
        t.MovieFormat[i] = pick(rng, f1);
        t.MovieRegion[i] = pick(rng, r1);
        t.MovieRating[i] = pick(rng, s1);
        // Numbering by slot makes each comment distinct, e.g. slot 12 gets "#12".
        t.MovieComment[i] = QLatin1Char('#') + QString::number(i);
        t.MovieGenre[i] = pick(rng, g1);
    }
    // Runs after every format is drawn, so the counts cover slots 1 to n.
    t.recountFormats();
}

// n movies as a real collection holds them: titles of one to four words, the years, regions,
// ratings and genres of the pick lists, all eight formats.
inline void fillRealistic(MovieTable& t, int n, QRandomGenerator& rng) {
    // Words may repeat within a title, and lower-case "a" sits among capitalised words.
    static const QStringList words = {
        QStringLiteral("The"),   QStringLiteral("Night"), QStringLiteral("of"),
        QStringLiteral("Dark"),  QStringLiteral("Star"),  QStringLiteral("Return"),
        QStringLiteral("Blood"), QStringLiteral("Love"),  QStringLiteral("City"),
        QStringLiteral("Last"),  QStringLiteral("King"),  QStringLiteral("Dead"),
        QStringLiteral("War"),   QStringLiteral("Man"),   QStringLiteral("Woman"),
        QStringLiteral("Story"), QStringLiteral("a"),     QStringLiteral("Zero"),
        QStringLiteral("Ghost"), QStringLiteral("Fist"),  QStringLiteral("Dragon"),
        QStringLiteral("Time"),  QStringLiteral("Lost"),  QStringLiteral("Space"),
        QStringLiteral("Moon"),  QStringLiteral("Red"),   QStringLiteral("Fire"),
        QStringLiteral("Ice"),   QStringLiteral("II"),    QStringLiteral("III"),
        QStringLiteral("House"), QStringLiteral("Road")};
    static const QStringList regions = {
        QStringLiteral("R0"),    QStringLiteral("R1"),  QStringLiteral("R2"),
        QStringLiteral("R2/R4"), QStringLiteral("R3"),  QStringLiteral("R4"),
        QStringLiteral("R5"),    QStringLiteral("R6"),  QStringLiteral("AU"),
        QStringLiteral("DAN"),   QStringLiteral("DU"),  QStringLiteral("FI"),
        QStringLiteral("FIx"),   QStringLiteral("GER"), QStringLiteral("GRE"),
        QStringLiteral("JPN"),   QStringLiteral("NOR"), QStringLiteral("RUS"),
        QStringLiteral("SWE"),   QStringLiteral("UK"),  QStringLiteral("US"),
        QStringLiteral("?")};
    static const QStringList ratings = {
        QStringLiteral("-"),   QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"),
        QStringLiteral("2.5"), QStringLiteral("3"), QStringLiteral("3.5"), QStringLiteral("4"),
        QStringLiteral("4.5"), QStringLiteral("5")};
    static const QStringList genres = {
        QStringLiteral("_"),         QStringLiteral("Action"),    QStringLiteral("Action/Comedy"),
        QStringLiteral("Adventure"), QStringLiteral("Animation"), QStringLiteral("Comedy"),
        QStringLiteral("Drama"),     QStringLiteral("Horror"),    QStringLiteral("Sci-Fi"),
        QStringLiteral("Thriller"),  QStringLiteral("War"),       QStringLiteral("Western")};

    t.MovieCount = static_cast<qint16>(n);
    for (int i = 1; i <= n; ++i) {
        QStringList title;
        // bounded(4U) gives 0 to 3, so a title has 1 to 4 words.
        const int count = 1 + static_cast<int>(rng.bounded(4U));
        for (int w = 0; w < count; ++w) {
            title.append(pick(rng, words));
        }
        // Words are joined by single blanks, so titles never begin or end with a blank.
        t.MovieName[i] = title.join(QLatin1Char(' '));
        // One year in ten, on average, is 1000; the rest run from 1920 to 2024, as bounded(105U)
        // gives 0 to 104.
        t.MovieYear[i] =
            rng.bounded(10U) == 0 ? qint16(1000) : static_cast<qint16>(1920 + rng.bounded(105U));
        // Draws only formats 1 to 8.
        t.MovieFormat[i] = static_cast<qint16>(1 + rng.bounded(8U));
        t.MovieRegion[i] = pick(rng, regions);
        t.MovieRating[i] = pick(rng, ratings);
        // One movie in three, on average, has the comment; the rest have none.
        t.MovieComment[i] = rng.bounded(3U) == 0 ? QStringLiteral("Director's cut") : QString();
        t.MovieGenre[i] = pick(rng, genres);
    }
    // Runs after the loop so the counts cover every drawn format.
    t.recountFormats();
}

}  // namespace generated
