#pragma once

#include "model/movie_table.h"

#include <QString>

// The collection behind tests/data/html_grouped.html and html_table.html: every format
// code (9 included), the placeholders "?", "-" and year 1000, comments "", "-" and " ",
// markup characters in every text column and characters that Windows-1252 cannot hold.
// Every movie has the genre "Western", which the page never shows.
struct HtmlFixtureMovie {
    QString name;
    int year;
    int format;
    QString region;
    QString rating;
    QString comment;
};

inline QList<HtmlFixtureMovie> htmlFixtureMovies() {
    return {
        {QStringLiteral("Dogs, Cats"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
         QString()},
        {QStringLiteral("Tom & Jerry <Live> \"Uncut\""), 1000, 8, QStringLiteral("?"),
         QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("Am\u00e9lie \u263a ") + QString::fromUcs4(U"\U0001F600"), 2001, 1,
         QStringLiteral("R2"), QStringLiteral("4.5"), QStringLiteral("Caf\u00e9 \u03a9")},
        {QStringLiteral("Blade Runner"), 1982, 3, QStringLiteral("PAL"), QStringLiteral("5"),
         QStringLiteral("Director's cut")},
        {QStringLiteral("Alien"), 1979, 2, QStringLiteral("R1"), QStringLiteral("3.5"),
         QStringLiteral("a>b")},
        {QStringLiteral("Heat"), 1995, 4, QStringLiteral("R0"), QStringLiteral("2"), QString()},
        {QStringLiteral("Matrix"), 1999, 5, QStringLiteral("R2&R4"), QStringLiteral("1"),
         QStringLiteral("\u20ac 5")},
        {QStringLiteral("Odd One"), 1950, 9, QStringLiteral("?"), QStringLiteral("-"), QString()},
        {QStringLiteral("Jaws"), 1975, 6, QStringLiteral("R2"), QStringLiteral("2.5"),
         QStringLiteral("x")},
        {QStringLiteral("Tron"), 1982, 7, QStringLiteral("R1"), QStringLiteral("3"),
         QStringLiteral("-")},
        {QStringLiteral("Brazil"), 1985, 1, QStringLiteral("R2"), QStringLiteral("1.5"),
         QStringLiteral(" ")},
    };
}
