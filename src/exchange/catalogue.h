#pragma once

#include "exchange/import_sheet.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Collections of other movie-catalogue programs, read for the import: each reader turns
// its program's file into movies of the values below, and the Builder turns those into the
// sheet the import preview shows. Every reader gives the same columns, so the column
// finder knows them all; the values Reelkeep has no field for are columns the user can
// still point a field at (the plot), or notes that say what is left behind.
namespace Catalogue {

// The columns of every catalogue's sheet, in order. The first seven fill Reelkeep's
// fields by their names; the rest are there to be seen and chosen.
enum Column {
    kTitle,
    kYear,
    kMedium,
    kRegion,
    kGenre,
    kRating,
    kComment,
    kOriginalTitle,
    kPlot,
    kDirector,
    kActors,
    kColumnCount
};
// Their names in the header, in English as every file's header is: "Title", "Year",
// "Medium", "Region", "Genre", "Rating", "Comment", "Original Title", "Plot", "Director",
// "Actors".
QStringList headers();
// A column of these headers as the preview and its notes name it, in the user's language.
QString shownHeader(const QString& header);

// A movie as the other program keeps it.
struct Movie {
    // The title the user sees in that program; the original title when it has no other.
    QString title;
    QString originalTitle;
    // A year, or a date whose first run of four digits is the year.
    QString year;
    // The program's word for the medium ("DVD", "Blu-ray", "VHS"); empty when none.
    QString medium;
    // The disc region as the program writes it: "2", "Region 2", "Region 0 (No Region
    // Coding)". Written as the pick list writes a region ("R2").
    QString region;
    QStringList genres;
    // The user's own rating on a scale of 0 to `ratingScale` (5, 10 or 100, or the
    // maximum of an "8 / 10"); nothing, 0 or less is no rating. Never a site's average.
    std::optional<double> rating;
    double ratingScale = 5;
    // The user's own comment or notes, never the plot.
    QString comment;
    QString plot;
    QStringList directors;
    QStringList actors;

    // What Reelkeep cannot hold, said in the notes.
    bool picture = false;
    bool seen = false;
    // Whom it is lent to; empty when it is not lent.
    QString lentTo;
    // The labels of the user's own fields that have a value ("Location", "Price").
    QStringList customFields;
    // The labels of the program's other fields that have a value and that Reelkeep keeps
    // nowhere ("Country", "Studio", "Running time").
    QStringList otherValues;
};

// The entries of a list a program keeps as one text ("Drama, Comedy"), split on any of
// `separators`, each trimmed, the empty ones left out.
QStringList splitList(QStringView text, QStringView separators);

// A reader's table of the names its program uses, found by name: each row by its member
// `name` (a C string).
template <typename Row, std::size_t N>
QHash<QString, const Row*> indexByName(const Row (&rows)[N], const char* Row::*name) {
    QHash<QString, const Row*> index;
    index.reserve(static_cast<qsizetype>(N));
    for (const Row& row : rows) {
        index.insert(QLatin1String(row.*name), &row);
    }
    return index;
}

// What another program's collection may hold instead of movies.
enum class Holding {
    Books,
    Music,
    Comics,
    Wines,
    Coins,
    Stamps,
    Cards,
    VideoGames,
    BoardGames,
    TvSeries,
    TvEpisodes,
    ModelCars,
    Periodicals,
    SmartCards,
    Software,
    Bibliography,
    Files,
    Items,
};

// The sentences that refuse a file, as a reader puts them into Sheet::error. `program` is
// the program's name ("GCstar").
// "This GCstar file holds a collection of books, not movies."
QString notMovies(const char* program, Holding holding);
// "This GCstar file holds a collection of its own kind (Knives), not movies."
QString notMovies(const char* program, const QString& kindName);
// "This Tellico file is of format version 13, newer than Reelkeep can read."
QString newerVersion(const char* program, const QString& version);
// "This Tellico file cannot be read: it is not well-formed XML (line 3: ...)."
QString unreadable(const char* program, const QString& reason);
// Reasons for unreadable() that more than one reader meets.
QString noCollection();              // "it holds no collection"
QString pastTheEnd();                // "a record runs past the end of the file"
QString unpacksTooLarge(qint64 mb);  // "it unpacks to more than 100 MB"

// The movies of one file, gathered into the sheet.
class Builder {
public:
    // How many movies a file may hold: a full collection is kept, the rest counted up to
    // this, where the file is given up.
    static constexpr int kMaxMovies = 100000;

    explicit Builder(const char* program);

    // Adds the next movie of the file. False once the file holds more movies than
    // kMaxMovies: the reader stops there, and finish() gives the error.
    bool add(const Movie& movie);
    // How many movies were added.
    int count() const { return added_; }
    // The file as the preview takes it. A reader that met a fault gives it to fail()
    // instead.
    MovieImport::Sheet finish();
    // The sheet of a file that cannot be read, with unreadable()'s sentence.
    MovieImport::Sheet fail(const QString& reason) const;
    // The sheet of a refused file with a whole sentence of its own (notMovies(),
    // newerVersion()).
    static MovieImport::Sheet refuse(const QString& sentence);

    // The rating of `value` on a scale of 0 to `scale` in half stars ("3.5"), or nothing
    // for no rating: 0 and below are none, above nothing but below 1 is 1. Also what the
    // builder does with a movie's rating.
    static std::optional<double> stars(double value, double scale);
    // A region as the pick list writes it: "Region 2" and "2" become "R2", "1/2" "R1/R2";
    // any other text stays as it is.
    static QString pickListRegion(const QString& region);
    // "8 / 10" as 8 on a scale of 10; nothing when the text is no such fraction.
    struct Fraction {
        double value;
        double scale;
    };
    static std::optional<Fraction> fraction(QStringView text);

private:
    void note(const QString& text, int movie);

    const char* program_;
    // The notes of changes, in the user's language, made once.
    const QString regionNote_;
    const QString tenNote_;
    const QString hundredNote_;
    const QString belowOneNote_;
    const QString roundedNote_;
    MovieImport::Sheet sheet_;
    int added_ = 0;
    bool tooMany_ = false;
    QHash<QString, int> noteIndex_;
    int pictures_ = 0;
    int seen_ = 0;
    QStringList borrowers_;
    int lent_ = 0;
    int withCustom_ = 0;
    QStringList customNames_;
    // Labels of other values in the order first met, with how many movies had each.
    struct Other {
        QString label;
        int movies;
        int lastMovie;
    };
    std::vector<Other> others_;
    QHash<QString, int> otherIndex_;
};

}  // namespace Catalogue
