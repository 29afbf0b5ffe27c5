// The statistics' counting: every chart of generated tables against counts made here, and
// the edge values that a file edited by hand can hold.
#include "model/collection_stats.h"
#include "model/medium.h"
#include "movie_tables.h"

#include <QtTest>
#include <algorithm>
#include <map>

namespace {

using Bars = std::vector<StatBar>;

// Joins each bar as label=count with ", ", so two charts compare as one string and a failing
// QCOMPARE prints both readably. Bar order counts: the same bars in another order do not match,
// and an empty list gives an empty string.
QString show(const Bars& bars) {
    QStringList parts;
    for (const StatBar& b : bars) {
        parts.append(b.label + QLatin1Char('=') + QString::number(b.count));
    }
    return parts.join(QStringLiteral(", "));
}

// Sums the counts, so a test can check that every movie lands in exactly one bar of a chart.
int total(const Bars& bars) {
    int sum = 0;
    for (const StatBar& b : bars) {
        sum += b.count;
    }
    return sum;
}

// Appends the movies with tables::append in list order, so the table's rows follow the list.
MovieTable tableOf(const QList<Movie>& movies) {
    MovieTable t;
    for (const Movie& m : movies) {
        tables::append(t, m);
    }
    return t;
}

// The defaults give a DVD (format 1) with rating "-" and genre "_". countByHand leaves "_" out of
// the genres and counts "-" under no rating, so a test sets only the column it checks.
Movie movie(qint16 year, qint16 format = 1, const QString& rating = QStringLiteral("-"),
            const QString& genre = QStringLiteral("_")) {
    return Movie{QStringLiteral("M"), year, format, QStringLiteral("?"), rating, QString(), genre};
}

// The charts counted another way: a map per column over the rows, then laid out as bars.
struct Expected {
    std::map<int, int> perFormat;
    std::map<QString, int> perRating;
    std::map<int, int> perDecade;  // by floor(year / 10)
    // Rows whose year is 1000; they go to the "No year" bar and never to perDecade.
    int noYear = 0;
    std::map<QString, int> perGenre;
};

// Counts the table without collectionStats, so the two can be compared. std::map keeps keys
// sorted: decades come out oldest first and genres by name, which the expected charts rely on.
Expected countByHand(const MovieTable& t) {
    Expected e;
    // Rows are read from 1 to MovieCount inclusive.
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        ++e.perFormat[t.MovieFormat[s]];
        ++e.perRating[t.MovieRating[s]];
        if (t.MovieYear[s] == 1000) {
            ++e.noYear;
        } else {
            const int y = t.MovieYear[s];
            // C++ division truncates toward zero, so -1 / 10 would give decade 0. Negative years
            // round down instead: -1 gives -((1 + 9) / 10) = -1, -10 gives -1, -11 gives -((11 +
            // 9) / 10) = -2. These show as "-10s" and "-20s".
            ++e.perDecade[y >= 0 ? y / 10 : -((-y + 9) / 10)];
        }
        // Genre "_" and empty genres count nowhere. The match is exact, so "Drama" and "drama" are
        // two keys.
        if (t.MovieGenre[s] != QStringLiteral("_") && !t.MovieGenre[s].isEmpty()) {
            ++e.perGenre[t.MovieGenre[s]];
        }
    }
    return e;
}

}  // namespace

class TstCollectionStats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generatedTablesMatchCountsByHand_data();
    void generatedTablesMatchCountsByHand();
    void emptyCollection();
    void handEditedValues_data();
    void handEditedValues();
    void topTenGenres();
};

// The movie counts are seed * 337 % 2000: 337, 674, 1011, 1348, 1685 and, for seed 6, 2022 % 2000
// = 22. The realistic rows try a large table and a table of one.
void TstCollectionStats::generatedTablesMatchCountsByHand_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("realistic");
    QTest::addColumn<int>("movies");
    for (quint32 seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        QTest::addRow("ties, seed %u", seed) << seed << false << int(seed * 337 % 2000);
    }
    QTest::addRow("realistic, 10000") << 7U << true << 10000;
    QTest::addRow("realistic, 1") << 8U << true << 1;
}

void TstCollectionStats::generatedTablesMatchCountsByHand() {
    QFETCH(quint32, seed);
    QFETCH(bool, realistic);
    QFETCH(int, movies);
    // A fixed seed builds the same table on every run, so a failure repeats.
    QRandomGenerator rng(seed);
    MovieTable t;
    if (realistic) {
        tables::fillRealistic(t, movies, rng);
    } else {
        tables::fillWithTies(t, movies, rng);
    }
    const CollectionStats stats = collectionStats(t);
    const Expected e = countByHand(t);
    QCOMPARE(stats.movies, movies);

    // Media: the eight in code order, then every other code as one bar.
    Bars media;
    // Codes below 1 or above 8 are summed into one count, which becomes a single "Unknown" bar.
    int unknown = 0;
    for (const auto& [code, count] : e.perFormat) {
        if (code < 1 || code > 8) {
            unknown += count;
        }
    }
    // Indexed by code - 1, so code 1 is "DVD" and code 8 is "TV".
    const char* names[] = {"DVD", "LD", "VHS", "VHS-Copy", "DivX", "VCD", "Other", "TV"};
    for (int code = 1; code <= 8; ++code) {
        const auto found = e.perFormat.find(code);
        // Each of the eight is pushed even with no movies, so the medium chart always starts with
        // eight bars.
        media.push_back(
            {QLatin1String(names[code - 1]), found == e.perFormat.end() ? 0 : found->second});
    }
    // "Unknown" appears only when some code falls outside 1 to 8; emptyCollection checks that it
    // is absent on an empty table.
    if (unknown > 0) {
        media.push_back({QStringLiteral("Unknown"), unknown});
    }
    QCOMPARE(show(stats.media), show(media));

    // Ratings: the nine from 1 to 5, then "-" and every text not among them.
    Bars ratings;
    // Starts from every movie and takes off each listed rating. What is left is "-", empty text,
    // and any text that does not match exactly, such as " 4.5" with its space. None of these need
    // listing.
    int unrated = movies;
    for (const char* text : {"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"}) {
        const auto found = e.perRating.find(QLatin1String(text));
        const int count = found == e.perRating.end() ? 0 : found->second;
        ratings.push_back({QLatin1String(text), count});
        unrated -= count;
    }
    // "No rating" is always the tenth bar, even when it is zero.
    ratings.push_back({QStringLiteral("No rating"), unrated});
    QCOMPARE(show(stats.ratings), show(ratings));

    // Decades: every one from the oldest to the newest when they make thirty bars at most,
    // else the ones that hold movies.
    Bars decades;
    // With no dated rows there are no decade bars, only "No year" if any row has year 1000.
    if (!e.perDecade.empty()) {
        const int first = e.perDecade.begin()->first;
        const int last = e.perDecade.rbegin()->first;
        for (int d = first; d <= last; ++d) {
            const auto found = e.perDecade.find(d);
            // A gap of less than 30 means at most 30 decades, and then all are shown. For 1700 and
            // 1999 the keys are 170 and 199, a gap of 29, giving 30 bars. For -32768 and 32767 the
            // keys are -3277 and 3276, so only held decades are shown.
            if (found != e.perDecade.end() || last - first < 30) {
                // Key times ten plus "s": key -3277 gives "-32770s".
                decades.push_back({QString::number(d * 10) + QLatin1Char('s'),
                                   found == e.perDecade.end() ? 0 : found->second});
            }
        }
    }
    if (e.noYear > 0) {
        decades.push_back({QStringLiteral("No year"), e.noYear});
    }
    QCOMPARE(show(stats.decades), show(decades));

    // Genres: the ten largest counts, equal counts by name.
    Bars genres;
    // perGenre is in name order. A stable sort by count, descending, therefore keeps name order
    // among equal counts.
    for (const auto& [genre, count] : e.perGenre) {
        genres.push_back({genre, count});
    }
    std::stable_sort(genres.begin(), genres.end(),
                     [](const StatBar& a, const StatBar& b) { return a.count > b.count; });
    // Cut to ten, or fewer when fewer genres occur.
    genres.resize(std::min<std::size_t>(genres.size(), 10));
    QCOMPARE(show(stats.genres), show(genres));

    // Every movie is in exactly one bar of the first three charts.
    QCOMPARE(total(stats.media), movies);
    QCOMPARE(total(stats.ratings), movies);
    QCOMPARE(total(stats.decades), movies);
}

// On an empty table the two fixed charts still show all their bars at zero, with no "Unknown" bar.
// Decades and genres have no bars at all.
void TstCollectionStats::emptyCollection() {
    const CollectionStats stats = collectionStats(MovieTable());
    QCOMPARE(stats.movies, 0);
    QCOMPARE(show(stats.media),
             QStringLiteral("DVD=0, LD=0, VHS=0, VHS-Copy=0, DivX=0, VCD=0, Other=0, TV=0"));
    QCOMPARE(show(stats.ratings),
             QStringLiteral("1=0, 1.5=0, 2=0, 2.5=0, 3=0, 3.5=0, 4=0, 4.5=0, 5=0, No rating=0"));
    QVERIFY(stats.decades.empty());
    QVERIFY(stats.genres.empty());
}

// clang-format off
void TstCollectionStats::handEditedValues_data() {
    // chart names the chart that handEditedValues picks; expected is that chart as show() writes
    // it.
    QTest::addColumn<QList<Movie>>("movies");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("expected");
    // Codes 0, 9, 10 and -3 go to Unknown=4; code 8 is a normal TV movie.
    QTest::newRow("codes outside the eight are Unknown")
        << QList<Movie>{movie(1990, 0), movie(1990, 9), movie(1990, 10), movie(1990, -3), movie(1990, 8)}
        << "media" << "DVD=0, LD=0, VHS=0, VHS-Copy=0, DivX=0, VCD=0, Other=0, TV=1, Unknown=4";
    // Only the exact text "4.5" is a rating here. "x", empty, "-" and " 4.5" all count as none.
    QTest::newRow("a rating not in the list counts as none")
        << QList<Movie>{movie(1990, 1, QStringLiteral("x")), movie(1990, 1, QString()),
                        movie(1990, 1, QStringLiteral("-")), movie(1990, 1, QStringLiteral("4.5")),
                        movie(1990, 1, QStringLiteral(" 4.5"))}
        << "ratings" << "1=0, 1.5=0, 2=0, 2.5=0, 3=0, 3.5=0, 4=0, 4.5=1, 5=0, No rating=4";
    // 1960 and 1969 fall in the 1960s, and 1990 and 1999 in the 1990s. The 1970s and 1980s are
    // shown empty between them, and year 1000 comes last as "No year".
    QTest::newRow("empty decades between are shown, no year last")
        << QList<Movie>{movie(1999), movie(1000), movie(1960), movie(1969), movie(1990)}
        << "decades" << "1960s=2, 1970s=0, 1980s=0, 1990s=2, No year=1";
    QTest::newRow("year 0 and years before it")
        << QList<Movie>{movie(0), movie(-1), movie(-10), movie(-11), movie(9)}
        << "decades" << "-20s=1, -10s=2, 0s=2";
    // The qint16 limits -32768 and 32767 are 6553 decades apart, so only the three held decades
    // appear.
    QTest::newRow("a span too wide for every decade shows the ones held")
        << QList<Movie>{movie(1950), movie(32767), movie(-32768), movie(1955)}
        << "decades" << "-32770s=1, 1950s=2, 32760s=1";
    // 1700 and 1999 span decades 170 to 199, exactly thirty. The middle 28 are built here from
    // 1710 to 1980.
    QTest::newRow("thirty decades are still shown whole")
        << QList<Movie>{movie(1700), movie(1999)}
        << "decades" << QStringLiteral("1700s=1, ") + [] {
               QStringList middle;
               for (int d = 1710; d < 1990; d += 10) {
                   middle.append(QString::number(d) + QStringLiteral("s=0"));
               }
               return middle.join(QStringLiteral(", "));
           }() + QStringLiteral(", 1990s=1");
    // Only year 1000, so no decade bars, just "No year".
    QTest::newRow("only no year")
        << QList<Movie>{movie(1000), movie(1000)} << "decades" << "No year=2";
    QTest::newRow("no genre and empty genres are not counted; case tells genres apart")
        << QList<Movie>{movie(1990, 1, QStringLiteral("-"), QStringLiteral("_")),
                        movie(1990, 1, QStringLiteral("-"), QString()),
                        movie(1990, 1, QStringLiteral("-"), QStringLiteral("Drama")),
                        movie(1990, 1, QStringLiteral("-"), QStringLiteral("drama")),
                        movie(1990, 1, QStringLiteral("-"), QStringLiteral("Drama"))}
        << "genres" << "Drama=2, drama=1";
}
// clang-format on

void TstCollectionStats::handEditedValues() {
    QFETCH(QList<Movie>, movies);
    QFETCH(QString, chart);
    QFETCH(QString, expected);
    // Any chart name other than the first three selects the genres.
    const CollectionStats stats = collectionStats(tableOf(movies));
    const Bars& bars = chart == QStringLiteral("media")     ? stats.media
                       : chart == QStringLiteral("ratings") ? stats.ratings
                       : chart == QStringLiteral("decades") ? stats.decades
                                                            : stats.genres;
    QCOMPARE(show(bars), expected);
}

// Twelve genres of which the two smallest drop out; equal counts go by name.
void TstCollectionStats::topTenGenres() {
    QList<Movie> movies;
    // The ten kept are 5, 5, 4, 3, 3, 2, 2, 2, 2 and one of the three 1s. By name "Music" beats
    // "War" and "Western". The list is out of name order, so the expected order can only come from
    // the sort.
    const QList<std::pair<const char*, int>> counts = {
        {"War", 1},   {"Action", 5}, {"Horror", 2},  {"Drama", 5},    {"Comedy", 3}, {"Sci-Fi", 4},
        {"Crime", 2}, {"Anime", 2},  {"Western", 1}, {"Thriller", 3}, {"Music", 1},  {"Family", 2}};
    for (const auto& [genre, count] : counts) {
        for (int i = 0; i < count; ++i) {
            movies.append(movie(1990, 1, QStringLiteral("-"), QLatin1String(genre)));
        }
    }
    const CollectionStats stats = collectionStats(tableOf(movies));
    QCOMPARE(show(stats.genres),
             QStringLiteral("Action=5, Drama=5, Sci-Fi=4, Comedy=3, Thriller=3, Anime=2, "
                            "Crime=2, Family=2, Horror=2, Music=1"));
}

// QTEST_APPLESS_MAIN creates no application object; these tests build no widgets.
QTEST_APPLESS_MAIN(TstCollectionStats)
#include "tst_collection_stats.moc"
