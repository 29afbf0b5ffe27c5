// Find as you type on the table alone: which movies a text finds, folded for case and
// accents, and narrowing by more text against a fresh search.
#include "model/movie_filter.h"
#include "model/movie_table.h"

#include <QtTest>

class TstMovieFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fold_data();
    void fold();
    void finds_data();
    void finds();
    void narrowingMatchesFreshSearch();
    void indexFollowsTheTable();
};

namespace {

// One movie's four searched texts as UTF-8 literals, so accented names can be written as they are.
struct Row {
    const char* name;
    const char* genre;
    const char* region;
    const char* comment;
};

// Movie i + 1 is row i.
void fill(MovieTable& t, std::initializer_list<Row> rows) {
    // Rows are filled from 1, slot 0 stays unused, and MovieCount becomes the number of rows.
    int i = 0;
    for (const Row& r : rows) {
        ++i;
        t.MovieName[i] = QString::fromUtf8(r.name);
        t.MovieGenre[i] = QString::fromUtf8(r.genre);
        t.MovieRegion[i] = QString::fromUtf8(r.region);
        t.MovieComment[i] = QString::fromUtf8(r.comment);
    }
    t.MovieCount = static_cast<qint16>(i);
}

// Six movies with the placeholders _, ? and - in genre, region and comment, and accented letters
// in names and comments, so each searched field and the folding have a case to find.
void fillSample(MovieTable& t) {
    fill(t, {{"Amélie", "Comedy", "R2", "-"},
             {"AMELIA", "_", "?", "bought in Kraków"},
             {"Crouching Tiger", "Action", "R3", ""},
             {"Ponyo", "Anime", "R2", "Miyazaki"},
             {"The Thing", "Horror", "R1", "-"},
             {"Naïve", "Drama", "?", "lent to Zoë"}});
}

}  // namespace

void TstMovieFilter::fold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Folding lowercases and drops accents that come apart from their letter (é, ó, ź and Ñ become
    // e, o, z and n), while æ, ø and ł only lose case. A combining mark typed as its own character
    // is dropped too.
    QTest::newRow("ascii") << "The THING 2"
                           << "the thing 2";
    QTest::newRow("latin accents") << "Amélie Ærø Ñandú"
                                   << "amelie ærø nandu";
    QTest::newRow("beyond latin-1")
        << QStringLiteral("Kraków Łódź Ōkami") << QStringLiteral("krakow łodz okami");
    QTest::newRow("combining mark typed apart") << QStringLiteral("e\u0301te\u0301") << "ete";
    QTest::newRow("greek") << QStringLiteral("ΆΛΦΑ") << QStringLiteral("αλφα");
    QTest::newRow("empty") << ""
                           << "";
}

void TstMovieFilter::fold() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(MovieFilter::fold(text), folded);
}

// clang-format off
void TstMovieFilter::finds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("shown");
    // Empty text shows every row from 1 to 6. Placeholders never match: - finds neither movie 1
    // nor movie 5, although both comments are -.
    QTest::newRow("nothing typed shows all") << "" << std::vector<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("name, any case, any accent") << "AMEL" << std::vector<int>{1, 2};
    QTest::newRow("accent typed finds plain") << "amé" << std::vector<int>{1, 2};
    QTest::newRow("genre") << "anime" << std::vector<int>{4};
    QTest::newRow("region") << "r2" << std::vector<int>{1, 4};
    QTest::newRow("comment") << "krakow" << std::vector<int>{2};
    QTest::newRow("comment with accent") << "ZOE" << std::vector<int>{6};
    QTest::newRow("inside a word") << "hin" << std::vector<int>{3, 5};
    QTest::newRow("placeholder genre is no text") << "_" << std::vector<int>{};
    QTest::newRow("placeholder region is no text") << "?" << std::vector<int>{};
    QTest::newRow("placeholder comment is no text") << "-" << std::vector<int>{};
    // Each field is searched on its own, so text that spans the name and the genre finds nothing.
    QTest::newRow("no match across fields") << "ponyoanime" << std::vector<int>{};
    QTest::newRow("blank is a character") << "the " << std::vector<int>{5};
}
// clang-format on

void TstMovieFilter::finds() {
    QFETCH(QString, text);
    QFETCH(std::vector<int>, shown);
    MovieTable t;
    fillSample(t);
    MovieFilter f;
    f.index(t);
    f.setText(text);
    QCOMPARE(f.shown(), shown);
    // The filter is active only for non-empty text, and movieCount counts every indexed movie, not
    // just the shown ones.
    QCOMPARE(f.active(), !text.isEmpty());
    QCOMPARE(f.movieCount(), 6);
}

// Typing one character at a time, deleting and typing elsewhere in the text always gives
// what a fresh search of the same text gives.
void TstMovieFilter::narrowingMatchesFreshSearch() {
    MovieTable t;
    fillSample(t);
    MovieFilter typed;
    typed.index(t);
    // The steps grow the text, shrink it, restart from another letter, clear it to empty, change
    // its case and end on text with no match.
    const QStringList steps = {QStringLiteral("a"),   QStringLiteral("am"),
                               QStringLiteral("ame"), QStringLiteral("amel"),
                               QStringLiteral("ame"), QStringLiteral("am"),
                               QStringLiteral("m"),   QStringLiteral("mi"),
                               QStringLiteral("ami"), QString(),
                               QStringLiteral("r"),   QStringLiteral("r2"),
                               QStringLiteral("R"),   QStringLiteral("o"),
                               QStringLiteral("on"),  QStringLiteral("ton"),
                               QStringLiteral("tonz")};
    for (const QString& text : steps) {
        typed.setText(text);
        // A new filter, indexed from scratch at each step, gives the result to compare against.
        MovieFilter fresh;
        fresh.index(t);
        fresh.setText(text);
        QVERIFY2(typed.shown() == fresh.shown(), qPrintable(text));
    }
}

void TstMovieFilter::indexFollowsTheTable() {
    MovieTable t;
    fillSample(t);
    MovieFilter f;
    f.index(t);
    f.setText(QStringLiteral("tiger"));
    QCOMPARE(f.shown(), std::vector<int>{3});
    // The table changes under the filter: row 5 becomes a second tiger, and row 6 falls outside
    // MovieCount.
    t.MovieName[5] = QStringLiteral("Tiger Bay");
    t.MovieCount = 5;
    // Indexing again keeps the typed text and applies it to the new rows, so movie 5 joins the
    // result and movieCount drops to 5.
    f.index(t);
    QCOMPARE(f.text(), QStringLiteral("tiger"));
    QCOMPARE(f.shown(), (std::vector<int>{3, 5}));
    QCOMPARE(f.movieCount(), 5);
}

QTEST_GUILESS_MAIN(TstMovieFilter)
#include "tst_movie_filter.moc"
