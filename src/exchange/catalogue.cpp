/*
 * Shared by the collection readers: the sheet's column headers, the sentences that refuse or
 * explain a file, and Builder, which turns each movie a reader gives into a row. A reader makes
 * one Builder, calls add for each movie until it returns false, then calls finish; to give up it
 * uses fail, or refuse without a Builder. Along the way add rewrites regions and ratings into the
 * pick list's forms, notes each change against the movie's place, and tallies what has no column,
 * and finish turns those tallies into closing notes.
 */
#include "exchange/catalogue.h"

#include "exchange/movie_import.h"
#include "model/movie_table.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace Catalogue {

using MovieImport::moviesText;

namespace {

// Gives tr the context "Catalogue", the one the QT_TRANSLATE_NOOP texts below are marked with, so
// Text::tr(h) finds their translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

// clang-format off
constexpr const char* kHeaders[kColumnCount] = {
    QT_TRANSLATE_NOOP("Catalogue", "Title"), QT_TRANSLATE_NOOP("Catalogue", "Year"),
    QT_TRANSLATE_NOOP("Catalogue", "Medium"), QT_TRANSLATE_NOOP("Catalogue", "Region"),
    QT_TRANSLATE_NOOP("Catalogue", "Genre"), QT_TRANSLATE_NOOP("Catalogue", "Rating"),
    QT_TRANSLATE_NOOP("Catalogue", "Comment"), QT_TRANSLATE_NOOP("Catalogue", "Original Title"),
    QT_TRANSLATE_NOOP("Catalogue", "Plot"), QT_TRANSLATE_NOOP("Catalogue", "Director"),
    QT_TRANSLATE_NOOP("Catalogue", "Actors"),
};

// notMovies indexes this list by the Holding value, so its order must follow the enum's. The
// static_assert below checks only the count: one text for each value up to Items.
constexpr const char* kHoldings[] = {
    QT_TRANSLATE_NOOP("Catalogue", "books"),
    QT_TRANSLATE_NOOP("Catalogue", "music"),
    QT_TRANSLATE_NOOP("Catalogue", "comics"),
    QT_TRANSLATE_NOOP("Catalogue", "wines"),
    QT_TRANSLATE_NOOP("Catalogue", "coins"),
    QT_TRANSLATE_NOOP("Catalogue", "stamps"),
    QT_TRANSLATE_NOOP("Catalogue", "cards"),
    QT_TRANSLATE_NOOP("Catalogue", "video games"),
    QT_TRANSLATE_NOOP("Catalogue", "board games"),
    QT_TRANSLATE_NOOP("Catalogue", "TV series"),
    QT_TRANSLATE_NOOP("Catalogue", "TV episodes"),
    QT_TRANSLATE_NOOP("Catalogue", "model cars"),
    QT_TRANSLATE_NOOP("Catalogue", "periodicals"),
    QT_TRANSLATE_NOOP("Catalogue", "smart cards"),
    QT_TRANSLATE_NOOP("Catalogue", "software"),
    QT_TRANSLATE_NOOP("Catalogue", "references"),
    QT_TRANSLATE_NOOP("Catalogue", "files"),
    QT_TRANSLATE_NOOP("Catalogue", "items of another kind"),
};
// clang-format on
static_assert(std::size(kHoldings) == static_cast<std::size_t>(Holding::Items) + 1);

// Names a note lists before it counts the rest.
constexpr int kNamesShown = 10;

// With 13 names the text is the first 10, joined by commas, then " and 3 more"; with 10 or fewer
// there is no count.
QString namesText(const QStringList& names) {
    QStringList shown = names.mid(0, kNamesShown);
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > kNamesShown) {
        text += Text::tr(" and %1 more").arg(names.size() - kNamesShown);
    }
    return text;
}

// A name from a file, cut short should it be a text of megabytes.
QString shortName(const QString& name) {
    // simplified folds line breaks and runs of blanks into single spaces. A 100-character name
    // then keeps its first 60 characters plus an ellipsis, 61 in all.
    constexpr qsizetype kLongest = 60;
    const QString simple = name.simplified();
    return simple.size() > kLongest ? simple.first(kLongest) + QChar(0x2026) : simple;
}

}  // namespace

// Returns the untranslated source texts in column order; they form row 0 of each sheet, and
// shownHeader puts them into the user's language.
QStringList headers() {
    QStringList list;
    for (const char* h : kHeaders) {
        list.append(QLatin1String(h));
    }
    return list;
}

// Only an exact source text is translated; any other header comes back as given.
QString shownHeader(const QString& header) {
    for (const char* h : kHeaders) {
        if (header == QLatin1String(h)) {
            return Text::tr(h);
        }
    }
    return header;
}

// Splits at any one character of separators, trims each piece and drops empty ones: "Drama,
// /Comedy" with ",/" gives "Drama" and "Comedy". The loop runs on to i == size so the last piece
// is taken without a separator after it.
QStringList splitList(QStringView text, QStringView separators) {
    QStringList list;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.contains(text[i])) {
            const QStringView entry = text.sliced(from, i - from).trimmed();
            if (!entry.isEmpty()) {
                list.append(entry.toString());
            }
            from = i + 1;
        }
    }
    return list;
}

QString notMovies(const char* program, Holding holding) {
    return Text::tr("This %1 file holds a collection of %2, not movies.")
        .arg(QLatin1String(program), Text::tr(kHoldings[static_cast<std::size_t>(holding)]));
}

QString notMovies(const char* program, const QString& kindName) {
    return Text::tr("This %1 file holds a collection of its own kind (%2), not movies.")
        .arg(QLatin1String(program), shortName(kindName));
}

QString newerVersion(const char* program, const QString& version) {
    return Text::tr("This %1 file is of format version %2, newer than Reelkeep can read.")
        .arg(QLatin1String(program), shortName(version));
}

// The reason is a lower-case clause without a full stop, as noCollection and pastTheEnd give, set
// into one sentence.
QString unreadable(const char* program, const QString& reason) {
    return Text::tr("This %1 file cannot be read: %2.").arg(QLatin1String(program), reason);
}

QString noCollection() {
    return Text::tr("it holds no collection");
}

QString pastTheEnd() {
    return Text::tr("a record runs past the end of the file");
}

QString unpacksTooLarge(qint64 mb) {
    return Text::tr("it unpacks to more than %1 MB").arg(mb);
}

// The note texts are made once here, so every movie's note finds the same entry in noteIndex_. Row
// 0 holds the headers under the number 0.
Builder::Builder(const char* program)
    : program_(program),
      regionNote_(Text::tr("regions written as the pick list writes them ('Region 2' as 'R2')")),
      tenNote_(Text::tr("ratings on a scale of 0 to 10 halved")),
      hundredNote_(Text::tr("ratings on a scale of 0 to 100 divided by 20")),
      belowOneNote_(
          QCoreApplication::translate("MovieImport", "ratings below 1 become 1, the lowest")),
      roundedNote_(
          QCoreApplication::translate("MovieImport", "ratings rounded to the nearest half step")) {
    sheet_.byMovie = true;
    sheet_.rows.append(Csv::Record{0, headers(), QString()});
}

// Caps the value at the scale, brings it to five stars and rounds to the nearest half, never below
// 1. For example, 7 of 10 gives 3.5, 73 of 100 gives 3.65 and then 3.5, and 0.1 of 10 gives 0 and
// then 1. Zero, negative, NaN or infinite input gives nothing.
std::optional<double> Builder::stars(double value, double scale) {
    if (!(value > 0) || !(scale > 0) || !std::isfinite(value) || !std::isfinite(scale)) {
        return std::nullopt;
    }
    const double onFive = std::min(value, scale) * 5 / scale;
    return std::max(1.0, std::round(onFive * 2) / 2);
}

// Gives the pick list's form of a region, or the trimmed input when the text is not a plain list
// of region digits. For example, "Zone 2/4" gives "R2/R4", "Region 0 (No Region Coding)" gives
// "R0", and "Europe" comes back as it is.
QString Builder::pickListRegion(const QString& region) {
    QString text = region.simplified();
    // "Region 0 (No Region Coding)": the words in brackets only explain.
    const qsizetype bracket = text.indexOf(QLatin1Char('('));
    // A bracket at the very start is not cut, so such a text fails below and is kept as given.
    if (bracket > 0) {
        text = text.first(bracket).trimmed();
    }
    for (const char* word : {"region", "zone", "code"}) {
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive)) {
            text = text.mid(static_cast<qsizetype>(std::strlen(word))).trimmed();
            break;
        }
    }
    // Digits 0 to 8, one a region, between slashes, commas or semicolons.
    QString codes;
    // digitDue alternates: a digit must follow the start or a separator, and a separator must
    // follow a digit, so "22", "2//4" or a 9 keep the input.
    bool digitDue = true;
    for (const QChar c : text) {
        if (c == u' ') {
            continue;
        }
        if (digitDue && c >= u'0' && c <= u'8') {
            codes += (codes.isEmpty() ? QStringLiteral("R") : QStringLiteral("/R")) + c;
            digitDue = false;
        } else if (!digitDue && (c == u'/' || c == u',' || c == u';')) {
            digitDue = true;
        } else {
            return region.trimmed();
        }
    }
    // A text that ends on a separator, or has no digit at all, is kept as given.
    return digitDue ? region.trimmed() : codes;
}

// "7/10" gives 7 of 10. No slash, a part that is no number, or a scale of 0 or less gives nothing.
std::optional<Builder::Fraction> Builder::fraction(QStringView text) {
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        return std::nullopt;
    }
    bool valueOk = false;
    bool scaleOk = false;
    const double value = text.first(slash).trimmed().toDouble(&valueOk);
    const double scale = text.sliced(slash + 1).trimmed().toDouble(&scaleOk);
    if (!valueOk || !scaleOk || !(scale > 0)) {
        return std::nullopt;
    }
    return Fraction{value, scale};
}

// Keeps one note per text, in the order the texts first appear, and lists the movies under it.
void Builder::note(const QString& text, int movie) {
    auto it = noteIndex_.constFind(text);
    if (it == noteIndex_.constEnd()) {
        it = noteIndex_.insert(text, static_cast<int>(sheet_.notes.size()));
        sheet_.notes.append(MovieImport::Note{text, {}, true});
    }
    QList<int>& lines = sheet_.notes[*it].lines;
    // Comparing with the last entry suffices because add passes places that only grow, so a movie
    // noted twice for one text is listed once.
    if (lines.isEmpty() || lines.last() != movie) {
        lines.append(movie);
    }
}

// Returns false once more than kMaxMovies have come, and from then on every time, so the reader
// stops and finish reports the excess; otherwise true, even when the movie gets no row.
bool Builder::add(const Movie& movie) {
    if (tooMany_) {
        return false;
    }
    // Every movie takes a place, kept or not, so the count reaches kMaxMovies. Past kMaxRows rows,
    // header row included, a movie only adds to rowsNotKept, not to any tally.
    const int place = ++added_;
    if (added_ > kMaxMovies) {
        tooMany_ = true;
        return false;
    }
    if (sheet_.rows.size() >= MovieImport::kMaxRows) {
        ++sheet_.rowsNotKept;
        return true;
    }
    QStringList fields(kColumnCount);
    // A blank title falls back to the original title.
    fields[kTitle] =
        movie.title.trimmed().isEmpty() ? movie.originalTitle.trimmed() : movie.title.trimmed();
    fields[kYear] = movie.year.trimmed();
    fields[kMedium] = movie.medium.trimmed();
    if (!movie.region.trimmed().isEmpty()) {
        fields[kRegion] = pickListRegion(movie.region);
        if (fields[kRegion] != movie.region.trimmed()) {
            note(regionNote_, place);
        }
    }
    QStringList genres;
    for (const QString& g : movie.genres) {
        // Genres are trimmed and kept once each, compared with case as written, in the order first
        // met.
        if (!g.trimmed().isEmpty() && !genres.contains(g.trimmed())) {
            genres.append(g.trimmed());
        }
    }
    fields[kGenre] = genres.join(QStringLiteral(", "));
    if (movie.rating) {
        if (const std::optional<double> s = stars(*movie.rating, movie.ratingScale)) {
            fields[kRating] = QString::number(*s, 'g', 3);
            // This is the unrounded value on five stars, which the notes below test. For example,
            // 3.65 becomes 3.5 and gets the rounding note.
            const double exact = std::min(*movie.rating, movie.ratingScale) * 5 / movie.ratingScale;
            // A scale of 5 needs no note; 10 and 100 have fixed texts, and any other scale gets a
            // text that names it.
            if (movie.ratingScale == 10) {
                note(tenNote_, place);
            } else if (movie.ratingScale == 100) {
                note(hundredNote_, place);
            } else if (movie.ratingScale != 5) {
                note(Text::tr("ratings on a scale of 0 to %1 brought to 5 stars")
                         .arg(movie.ratingScale),
                     place);
            }
            // Below 0.75, rounding gives 0.5 or 0, both raised to 1, so this note stands in for
            // the rounding one; 0.7 rounds to 0.5, then becomes 1.
            if (exact < 0.75) {
                note(belowOneNote_, place);
            } else if (std::round(exact * 2) / 2 != exact) {
                note(roundedNote_, place);
            }
        }
    }
    fields[kComment] = movie.comment;
    fields[kOriginalTitle] = movie.originalTitle.trimmed();
    fields[kPlot] = movie.plot;
    fields[kDirector] = movie.directors.join(QStringLiteral(", "));
    fields[kActors] = movie.actors.join(QStringLiteral(", "));
    sheet_.rows.append(Csv::Record{place, fields, QString()});

    pictures_ += movie.picture ? 1 : 0;
    seen_ += movie.seen ? 1 : 0;
    if (!movie.lentTo.trimmed().isEmpty()) {
        ++lent_;
        const QString who = shortName(movie.lentTo);
        // New names stop being added once the list holds more than kNamesShown * 10; namesText
        // shows 10 of them and counts the rest.
        if (!borrowers_.contains(who) && borrowers_.size() <= kNamesShown * 10) {
            borrowers_.append(who);
        }
    }
    if (!movie.customFields.isEmpty()) {
        ++withCustom_;
        for (const QString& name : movie.customFields) {
            const QString shown = shortName(name);
            if (!customNames_.contains(shown) && customNames_.size() <= kNamesShown * 10) {
                customNames_.append(shown);
            }
        }
    }
    // Each label once a movie, found by the label as the reader gives it.
    for (const QString& name : movie.otherValues) {
        // otherIndex_ is keyed by the label as given, while others_ holds the shortened one.
        // lastMovie makes a label given twice for one movie count that movie once. A new label is
        // skipped once others_ holds more than kNamesShown * 10.
        auto it = otherIndex_.constFind(name);
        if (it == otherIndex_.constEnd()) {
            if (others_.size() > static_cast<std::size_t>(kNamesShown * 10)) {
                continue;
            }
            it = otherIndex_.insert(name, static_cast<int>(others_.size()));
            others_.push_back(Other{shortName(name), 0, 0});
        }
        Other& other = others_[static_cast<std::size_t>(*it)];
        if (other.lastMovie != place) {
            other.lastMovie = place;
            ++other.movies;
        }
    }
    return true;
}

// Adds the program's name to a reason, leaving the builder's own sheet untouched.
MovieImport::Sheet Builder::fail(const QString& reason) const {
    return refuse(unreadable(program_, reason));
}

// Static, so it is usable without a Builder; the sheet has only byMovie and the error set, with no
// header row and no notes.
MovieImport::Sheet Builder::refuse(const QString& sentence) {
    MovieImport::Sheet sheet;
    sheet.byMovie = true;
    sheet.error = sentence;
    return sheet;
}

// When too many movies came, the whole sheet gives way to an error, even the rows already built.
// Otherwise the closing notes follow those add made, in a fixed order: pictures, seen marks,
// loans, own fields, then other values.
MovieImport::Sheet Builder::finish() {
    if (tooMany_) {
        return fail(Text::tr("it holds more than %1 movies, and a collection holds %2 at most")
                        .arg(kMaxMovies)
                        .arg(MovieTable::kCapacity));
    }
    auto leftBehind = [this](const QString& text) {
        sheet_.notes.append(MovieImport::Note{text, {}, true});
    };
    if (pictures_ > 0) {
        leftBehind(Text::tr("pictures of %1 left behind").arg(moviesText(pictures_)));
    }
    if (seen_ > 0) {
        leftBehind(Text::tr("seen marks of %1 left behind").arg(moviesText(seen_)));
    }
    if (lent_ > 0) {
        leftBehind(Text::tr("%1 lent: to %2; the loans are left behind")
                       .arg(moviesText(lent_), namesText(borrowers_)));
    }
    if (withCustom_ > 0) {
        leftBehind(Text::tr("fields of your own of %1 left behind: %2")
                       .arg(moviesText(withCustom_), namesText(customNames_)));
    }
    // Two labels may read the same once made short; they are one value.
    QStringList parts;
    QStringList shown;
    for (const Other& other : others_) {
        const qsizetype at = shown.indexOf(other.label);
        if (at < 0) {
            shown.append(other.label);
            parts.append(other.label + QStringLiteral(" (") + moviesText(other.movies) +
                         QLatin1Char(')'));
        }
    }
    if (!parts.isEmpty()) {
        leftBehind(
            Text::tr("values Reelkeep has no field for, left behind: %1").arg(namesText(parts)));
    }
    // The sheet is moved out, so finish must be the builder's last call.
    return std::move(sheet_);
}

}  // namespace Catalogue
