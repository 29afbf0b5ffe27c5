#pragma once

// Movie tables for tests and benchmarks: one movie at a time, or whole generated tables.

#include "model/medium.h"
#include "model/movie_table.h"

#include <QRandomGenerator>
#include <QStringList>

namespace tables {

// Puts a movie after the last one and counts it in FormatCount when its code is a
// medium's, as the program counts; returns its slot.
inline int append(MovieTable& t, const Movie& m) {
    const int i = ++t.MovieCount;
    t.setMovie(i, m);
    if (isFormatCode(m.format)) {
        ++t.FormatCount[static_cast<std::size_t>(m.format)];
    }
    return i;
}

// Puts n generated movies into slots 1 to n, made by `movieAt(i)`, and counts the formats.
template <typename MovieAt>
void fill(MovieTable& t, int n, MovieAt movieAt) {
    t.MovieCount = static_cast<qint16>(n);
    for (int i = 1; i <= n; ++i) {
        t.setMovie(i, movieAt(i));
    }
    t.recountFormats();
}

template <typename T>
const T& pick(QRandomGenerator& rng, const QList<T>& values) {
    return values[static_cast<qsizetype>(rng.bounded(static_cast<quint32>(values.size())))];
}

// n movies with few distinct values in every column, so every key and every name ties
// often, and equal keys meet equal names. Each comment is unique ("#" and the slot
// before the sort), so rows that tie in key and name can still be told apart.
inline void fillWithTies(MovieTable& t, int n, QRandomGenerator& rng) {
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
    static const QList<qint16> years = {1000, 0, 1999, 2001, 1950, -5};
    static const QList<qint16> formats = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10};
    static const QStringList regions = {
        QStringLiteral("?"), QStringLiteral("R1"), QStringLiteral("R2"),   QStringLiteral("1"),
        QString(),           QStringLiteral("r2"), QStringLiteral("R2/R4")};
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
    static const QStringList genres = {QStringLiteral("_"),      QStringLiteral("-"),
                                       QStringLiteral("Drama"),  QStringLiteral("Action"),
                                       QStringLiteral("action"), QString(),
                                       QStringLiteral("Sci-Fi")};
    // Narrow each column further at random, so some tables tie in almost every row.
    const qsizetype width = 1 + static_cast<qsizetype>(rng.bounded(4U));
    auto narrow = [width](const auto& list) { return list.mid(0, std::max<qsizetype>(width, 1)); };
    const bool narrowAll = rng.bounded(3U) == 0;
    const QStringList n1 = narrowAll ? narrow(names) : names;
    const QList<qint16> y1 = narrowAll ? narrow(years) : years;
    const QList<qint16> f1 = narrowAll ? narrow(formats) : formats;
    const QStringList r1 = narrowAll ? narrow(regions) : regions;
    const QStringList s1 = narrowAll ? narrow(ratings) : ratings;
    const QStringList g1 = narrowAll ? narrow(genres) : genres;

    // Braced initialisers run in order, so the generator is asked column by column.
    fill(t, n, [&](int i) {
        return Movie{pick(rng, n1), pick(rng, y1), pick(rng, f1),
                     pick(rng, r1), pick(rng, s1), QLatin1Char('#') + QString::number(i),
                     pick(rng, g1)};
    });
}

// n movies as a real collection holds them: titles of one to four words, the years, regions,
// ratings and genres of the pick lists, all eight formats.
inline void fillRealistic(MovieTable& t, int n, QRandomGenerator& rng) {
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

    fill(t, n, [&](int) {
        QStringList title;
        const int count = 1 + static_cast<int>(rng.bounded(4U));
        for (int w = 0; w < count; ++w) {
            title.append(pick(rng, words));
        }
        return Movie{
            title.join(QLatin1Char(' ')),
            rng.bounded(10U) == 0 ? qint16(1000) : static_cast<qint16>(1920 + rng.bounded(105U)),
            static_cast<qint16>(1 + rng.bounded(8U)),
            pick(rng, regions),
            pick(rng, ratings),
            rng.bounded(3U) == 0 ? QStringLiteral("Director's cut") : QString(),
            pick(rng, genres)};
    });
}

}  // namespace tables
