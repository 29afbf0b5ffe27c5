/*
 * Turns a catalogue program's XML export into a Sheet. A streaming SafeXml::Reader walks the file,
 * each movie element is read whole into an Element tree, movieOf maps that element's direct
 * children through kElements to Movie fields, and a Builder collects the movies and yields the
 * sheet. Values with no place in the collection become labels in otherValues. The movies wait in a
 * vector until all are read, because the rating scale depends on every rating. Exports of the same
 * family that hold books or music are recognised and refused with a sentence of their own.
 */
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

// Movie Collector's XML export: <movieinfo> holds the program's texts and the description of
// its fields, then <movielist> with one <movie> a movie. Only the direct children of a
// <movie> are the movie's own values: the same names stand deeper for its discs and
// episodes. A value from a pick list is wrapped: <format><displayname>DVD</displayname>.
namespace Catalogue {

namespace {

// Given to the builder and to notMovies for the messages that name the program.
constexpr const char* kProgram = "Movie Collector";

using SafeXml::Element;

// The tr context "Catalogue" matches the QT_TRANSLATE_NOOP context of the labels in kElements, so
// Text::tr finds their translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

// How movieOf treats a direct child of a movie: Other becomes a label left behind, Ignored is
// dropped without a trace, and the rest fill Movie fields.
enum class Use {
    Title,
    OriginalTitle,
    ReleaseDate,
    Format,
    Regions,
    Genres,
    MyRating,
    Notes,
    Plot,
    Crew,
    Cast,
    SeenIt,
    Picture,
    LoanedTo,
    Loan,
    CollectionStatus,
    Other,
    Ignored,
};

struct Known {
    const char* name;
    Use use;
    // The label of a value left behind; none for the values read.
    const char* label;
};

// Looked up by exact element name. Several names share a use or a label: every picture element
// sets the one picture flag, and purchase date and price both give "Purchase".
constexpr Known kElements[] = {
    {"title", Use::Title, nullptr},
    {"originaltitle", Use::OriginalTitle, nullptr},
    {"releasedate", Use::ReleaseDate, nullptr},
    {"format", Use::Format, nullptr},
    {"regions", Use::Regions, nullptr},
    {"genres", Use::Genres, nullptr},
    {"myrating", Use::MyRating, nullptr},
    {"notes", Use::Notes, nullptr},
    {"plot", Use::Plot, nullptr},
    {"crew", Use::Crew, nullptr},
    {"cast", Use::Cast, nullptr},
    {"seenit", Use::SeenIt, nullptr},
    {"coverfront", Use::Picture, nullptr},
    {"coverback", Use::Picture, nullptr},
    {"thumbfilepath", Use::Picture, nullptr},
    {"backdropurl", Use::Picture, nullptr},
    {"loanedto", Use::LoanedTo, nullptr},
    {"loandate", Use::Loan, nullptr},
    {"duedate", Use::Loan, nullptr},
    {"collectionstatus", Use::CollectionStatus, nullptr},
    // Bookkeeping: ids, the sort title, the running time again in words, the last change.
    {"id", Use::Ignored, nullptr},
    {"index", Use::Ignored, nullptr},
    {"titlesort", Use::Ignored, nullptr},
    {"runtimeminutes", Use::Ignored, nullptr},
    {"lastmodified", Use::Ignored, nullptr},
    {"hash", Use::Ignored, nullptr},
    // Values left behind.
    {"imdbrating", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Online rating")},
    {"imdburl", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    {"links", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    {"mpaarating", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Certification")},
    {"dvdreleasedate", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Release date")},
    {"runtime", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Running time")},
    {"purchasedate", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Purchase")},
    {"purchaseprice", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Purchase")},
    {"viewingdate", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Viewing date")},
    {"location", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Location")},
    {"storagedevice", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Location")},
    {"country", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Country")},
    {"language", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Audio")},
    {"audios", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Audio")},
    {"subtitles", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Subtitles")},
};

// Built on the first call and shared by every movie read.
const QHash<QString, const Known*>& knownElements() {
    static const QHash<QString, const Known*> known =
        Catalogue::indexByName(kElements, &Known::name);
    return known;
}

// A value as the user sees it: a pick list's display name, else the text.
QString shown(const Element& e) {
    // <format><displayname>DVD</displayname></format> gives "DVD", and a bare <title> gives its
    // own text.
    const Element* display = e.child(u"displayname");
    return (display != nullptr ? display->text : e.text).trimmed();
}

// Whether an element holds anything: a flag that is set, or some text.
bool hasValue(const Element& e) {
    // When the attribute is present it decides alone: only "1" counts, whatever text the element
    // holds. Without it, any non-blank text anywhere inside counts.
    if (e.hasAttribute(u"boolvalue")) {
        return e.attribute(u"boolvalue") == QLatin1String("1");
    }
    return !e.allText().trimmed().isEmpty();
}

// The display names of the children of a list (<genres><genre><displayname>).
QStringList shownList(const Element& list) {
    // Blank items are dropped, so a list of only blank items gives an empty list.
    QStringList values;
    for (const Element& item : list.children) {
        const QString value = shown(item);
        if (!value.isEmpty()) {
            values.append(value);
        }
    }
    return values;
}

// The name of a person of the cast or the crew.
QString personOf(const Element& member) {
    const Element* person = member.child(u"person");
    return person == nullptr ? QString() : shown(*person);
}

Movie movieOf(const Element& item) {
    Movie movie;
    bool loanDetails = false;
    for (const Element& e : item.children) {
        // An empty element is skipped before its name is looked up, so it neither sets a field nor
        // adds a label.
        if (!hasValue(e)) {
            continue;
        }
        const Known* known = knownElements().value(e.name);
        if (known == nullptr || known->use == Use::Other) {
            // A name missing from kElements is left behind under its own name with the first
            // letter raised, so <edition> adds "Edition". A known value left behind uses its
            // translated label.
            QString label = known != nullptr ? Text::tr(known->label) : e.name;
            label[0] = label[0].toUpper();
            movie.otherValues.append(label);
            continue;
        }
        switch (known->use) {
            case Use::Title:
                movie.title = shown(e);
                break;
            case Use::OriginalTitle:
                movie.originalTitle = shown(e);
                break;
            case Use::ReleaseDate: {
                const Element* year = e.child(u"year");
                const Element* date = e.child(u"date");
                // <year> is preferred, then <date>, then the element's own text, and the value
                // stays text here; <year>1979</year> beside <date>25.05.1979</date> gives "1979".
                movie.year = year != nullptr   ? shown(*year)
                             : date != nullptr ? shown(*date)
                                               : shown(e);
                break;
            }
            case Use::Format:
                movie.medium = shown(e);
                break;
            case Use::Regions: {
                const QStringList regions = shownList(e);
                // Only the first region is kept, and any further ones add a single "Other regions"
                // label.
                if (!regions.isEmpty()) {
                    movie.region = regions.first();
                }
                if (regions.size() > 1) {
                    movie.otherValues.append(Text::tr("Other regions"));
                }
                break;
            }
            case Use::Genres:
                movie.genres = shownList(e);
                break;
            case Use::MyRating:
                // The first one with a value; the second is written empty.
                if (!movie.rating) {
                    bool ok = false;
                    const double rating = shown(e).toDouble(&ok);
                    if (ok) {
                        movie.rating = rating;
                    }
                }
                break;
            case Use::Notes:
                movie.comment = e.text.trimmed();
                break;
            case Use::Plot:
                movie.plot = e.text.trimmed();
                break;
            case Use::Crew:
                for (const Element& member : e.children) {
                    // Only a member whose role reads "Director", in any case, adds a director, and
                    // only when it names a person. Each other member that holds a value adds a
                    // "Crew" label.
                    const Element* role = member.child(u"role");
                    if (role != nullptr &&
                        shown(*role).compare(QLatin1String("Director"), Qt::CaseInsensitive) == 0) {
                        if (const QString name = personOf(member); !name.isEmpty()) {
                            movie.directors.append(name);
                        }
                    } else if (hasValue(member)) {
                        movie.otherValues.append(Text::tr("Crew"));
                    }
                }
                break;
            case Use::Cast:
                for (const Element& star : e.children) {
                    // Each actor's name is kept, and a character played adds a "Roles" label even
                    // when the person's name is missing.
                    if (const QString name = personOf(star); !name.isEmpty()) {
                        movie.actors.append(name);
                    }
                    if (!star.childText(u"character").isEmpty()) {
                        movie.otherValues.append(Text::tr("Roles"));
                    }
                }
                break;
            case Use::SeenIt:
                // hasValue let this element through, so a boolvalue attribute here is "1" and
                // means seen. Without the attribute, any text but "No" means seen.
                movie.seen = e.hasAttribute(u"boolvalue") ||
                             shown(e).compare(QLatin1String("No"), Qt::CaseInsensitive) != 0;
                break;
            case Use::Picture:
                // A generic cover is the program's stand-in for none.
                if (!shown(e).startsWith(QLatin1String("Generic"), Qt::CaseInsensitive)) {
                    movie.picture = true;
                }
                break;
            case Use::LoanedTo:
                movie.lentTo = shown(e);
                break;
            case Use::Loan:
                // Loan and due dates are noted as "Loaned" below, and only when no borrower is
                // named.
                loanDetails = true;
                break;
            case Use::CollectionStatus:
                // Any status but "In Collection", such as "Wish List", is left behind as a label.
                if (shown(e).compare(QLatin1String("In Collection"), Qt::CaseInsensitive) != 0) {
                    movie.otherValues.append(Text::tr("Collection status"));
                }
                break;
            case Use::Other:
            case Use::Ignored:
                break;
        }
    }
    if (loanDetails && movie.lentTo.isEmpty()) {
        movie.otherValues.append(Text::tr("Loaned"));
    }
    return movie;
}

}  // namespace

bool isMovieCollector(QByteArrayView head) {
    // Book and music roots are claimed too, so that readMovieCollector answers them with a
    // sentence saying what the file holds.
    const std::optional<SafeXml::Head> h = SafeXml::headOf(head);
    return h && (h->root == QLatin1String("movieinfo") || h->root == QLatin1String("bookinfo") ||
                 h->root == QLatin1String("musicinfo"));
}

MovieImport::Sheet readMovieCollector(QByteArrayView bytes) {
    Builder builder(kProgram);
    SafeXml::Reader reader(bytes);
    // The first element read is the root. A failure without a fault of the reader is reported as
    // noCollection.
    if (!reader.next()) {
        return builder.fail(reader.fault().isEmpty() ? noCollection() : reader.fault());
    }
    // The same export of the other collectors of its maker.
    if (reader.name() == QLatin1String("bookinfo")) {
        return Builder::refuse(notMovies(kProgram, Holding::Books));
    }
    if (reader.name() == QLatin1String("musicinfo")) {
        return Builder::refuse(notMovies(kProgram, Holding::Music));
    }
    if (reader.name() != QLatin1String("movieinfo")) {
        return builder.fail(noCollection());
    }
    // The scale of the ratings is known once all are read: 0 to 10 when any is above 5.
    std::vector<Movie> movies;
    bool tenScale = false;
    while (reader.next()) {
        // The list element is entered rather than skipped, so its movies come up at depth 3. Any
        // other element is skipped with everything it holds.
        if (reader.depth() == 2 && reader.name() == QLatin1String("movielist")) {
            continue;
        }
        if (reader.depth() != 3 || reader.name() != QLatin1String("movie")) {
            reader.skip();
            continue;
        }
        Element item;
        if (!reader.readElement(item)) {
            break;
        }
        movies.push_back(movieOf(item));
        // A single rating above 5 puts every movie on the scale of ten: with ratings 4 and 8, both
        // are out of 10, while 4 and 5 alone are out of 5.
        tenScale = tenScale || movies.back().rating.value_or(0) > 5;
        // Reading stops one movie past Builder::kMaxMovies, and adding below stops as soon as
        // builder.add returns false.
        if (movies.size() > std::size_t{Builder::kMaxMovies}) {
            break;
        }
    }
    // A fault fails the whole read, even when movies were read before it.
    if (!reader.fault().isEmpty()) {
        return builder.fail(reader.fault());
    }
    if (movies.empty()) {
        return builder.fail(noCollection());
    }
    for (Movie& movie : movies) {
        movie.ratingScale = tenScale ? 10 : 5;
        if (!builder.add(movie)) {
            break;
        }
    }
    return builder.finish();
}

}  // namespace Catalogue
