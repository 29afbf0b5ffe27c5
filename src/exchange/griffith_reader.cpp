#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

// Griffith's XML export: <root> with one <movie> a movie, each column of its table a child
// element whose text is indented on lines of its own (trimmed here). Which columns there
// are depends on the version that wrote the file: the later ones write a chosen set, the
// earliest every column of the table.
namespace Catalogue {

namespace {

constexpr const char* kProgram = "Griffith";

using SafeXml::Element;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

enum class Use {
    Title,
    OriginalTitle,
    Year,
    Medium,
    Genres,
    Rating,
    Notes,
    Plot,
    Cast,
    Director,
    Seen,
    Loaned,
    Picture,
    Other,  // said by its label
    Ignored,
};

struct Column {
    const char* name;
    Use use;
    const char* label = nullptr;
};

constexpr Column kColumns[] = {
    {"title", Use::Title},
    {"o_title", Use::OriginalTitle},
    {"year", Use::Year},
    {"media_name", Use::Medium},
    {"genre", Use::Genres},
    {"rating", Use::Rating},
    {"notes", Use::Notes},
    {"plot", Use::Plot},
    {"cast", Use::Cast},
    {"director", Use::Director},
    {"seen", Use::Seen},
    {"loaned", Use::Loaned},
    {"image", Use::Picture},
    {"poster_md5", Use::Picture},
    {"classification", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Certification")},
    {"country", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Country")},
    {"runtime", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Running time")},
    {"studio", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Studio")},
    {"o_site", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    {"site", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    {"trailer", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Trailer")},
    // The box or shelf the disc is kept in, and the set of movies it belongs to.
    {"volumes_name", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Location")},
    {"collections_name", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Series")},
    // Bookkeeping: Griffith's own number of the movie and the keys of its tables.
    {"number", Use::Ignored},
};

const QHash<QString, const Column*>& knownColumns() {
    static const QHash<QString, const Column*> known =
        Catalogue::indexByName(kColumns, &Column::name);
    return known;
}

// A column of no known meaning by its name: "media_num" as "Media num".
QString labelOf(const QString& column) {
    QString label = column;
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    label[0] = label[0].toUpper();
    return label;
}

// "Comedy / Romance" and "Fantasy, Comedy": Griffith keeps the genres as one text.
QStringList splitList(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("\\s+/\\s+|\\s*,\\s*|\\n"));
    return text.split(separator, Qt::SkipEmptyParts);
}

Movie movieOf(const Element& item) {
    Movie movie;
    for (const Element& column : item.children) {
        const QString value = column.text.trimmed();
        // An unset column is empty, an unset flag or count 0; the earliest exports write
        // the flags and the empty columns as Python words.
        if (value.isEmpty() || value == QLatin1String("0") || value == QLatin1String("False") ||
            value == QLatin1String("None")) {
            continue;
        }
        const Column* known = knownColumns().value(column.name);
        if (known == nullptr) {
            // The earliest exports also write the keys into the other tables.
            if (!column.name.endsWith(QLatin1String("_id")) && column.name != u"id") {
                movie.otherValues.append(labelOf(column.name));
            }
            continue;
        }
        switch (known->use) {
            case Use::Title:
                movie.title = value;
                break;
            case Use::OriginalTitle:
                movie.originalTitle = value;
                break;
            case Use::Year:
                movie.year = value;
                break;
            case Use::Medium:
                movie.medium = value;
                break;
            case Use::Genres:
                movie.genres = splitList(value);
                break;
            case Use::Rating: {
                bool ok = false;
                const double rating = value.toDouble(&ok);
                if (ok) {
                    movie.rating = rating;
                    movie.ratingScale = 10;
                }
                break;
            }
            case Use::Notes:
                movie.comment = value;
                break;
            case Use::Plot:
                movie.plot = value;
                break;
            case Use::Cast:
                // One actor a line, "Actor as Role".
                for (const QString& line : value.split(QLatin1Char('\n'))) {
                    const qsizetype as = line.indexOf(QLatin1String(" as "));
                    const QString actor = (as < 0 ? line : line.first(as)).trimmed();
                    if (!actor.isEmpty()) {
                        movie.actors.append(actor);
                    }
                    if (as >= 0 && !line.sliced(as + 4).trimmed().isEmpty()) {
                        movie.otherValues.append(Text::tr("Roles"));
                    }
                }
                break;
            case Use::Director:
                movie.directors = splitList(value);
                break;
            case Use::Seen:
                movie.seen = true;
                break;
            case Use::Loaned:
                // The export has the flag alone; to whom lives in tables it leaves out.
                movie.otherValues.append(Text::tr("Loaned"));
                break;
            case Use::Picture:
                movie.picture = true;
                break;
            case Use::Other:
                movie.otherValues.append(Text::tr(known->label));
                break;
            case Use::Ignored:
                break;
        }
    }
    return movie;
}

}  // namespace

bool isGriffith(QByteArrayView head) {
    const std::optional<SafeXml::Head> h = SafeXml::headOf(head);
    return h && h->root == QLatin1String("root") && h->firstChild == QLatin1String("movie");
}

MovieImport::Sheet readGriffith(QByteArrayView bytes) {
    Builder builder(kProgram);
    SafeXml::Reader reader(bytes);
    if (!reader.next() || reader.name() != QLatin1String("root")) {
        return builder.fail(reader.fault().isEmpty() ? noCollection() : reader.fault());
    }
    while (reader.next()) {
        if (reader.name() != QLatin1String("movie")) {
            reader.skip();
            continue;
        }
        Element item;
        if (!reader.readElement(item)) {
            break;
        }
        if (!builder.add(movieOf(item))) {
            return builder.finish();
        }
    }
    if (!reader.fault().isEmpty()) {
        return builder.fail(reader.fault());
    }
    return builder.count() == 0 ? builder.fail(noCollection()) : builder.finish();
}

}  // namespace Catalogue
