#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"

#include <QCoreApplication>
#include <QHash>

// Data Crow's XML export: one element an item, named after its module, every field a child
// element named after the field. Before version 5 the items stand under the root and a
// reference field is <genres><genre><name>; from 5 on they stand in <movie-items> and a
// reference field is <genres-items><genre><name>. Either way a reference list is also
// written flattened into one text (<genres-list>, <genres-items-list>).
namespace Catalogue {

namespace {

constexpr const char* kProgram = "Data Crow";

using SafeXml::Element;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

// What a field of a movie fills.
enum class Use {
    Title,
    Year,
    Medium,
    Genres,
    Rating,
    Plot,
    Comment,
    Directors,
    Actors,
    State,
    Borrower,
    Loan,
    Other,  // said by its label
    Ignored,
};

struct Known {
    const char* name;
    Use use;
    const char* label = nullptr;
};

constexpr Known kFields[] = {
    {"title", Use::Title},
    {"year", Use::Year},
    {"storage-medium", Use::Medium},
    {"genres", Use::Genres},
    {"rating", Use::Rating},
    {"description", Use::Plot},
    {"comment", Use::Comment},
    {"directors", Use::Directors},
    {"actors", Use::Actors},
    {"state", Use::State},
    {"lend-by", Use::Borrower},
    {"loan-status", Use::Loan},
    {"loan-start-date", Use::Loan},
    {"loan-end-date", Use::Loan},
    {"due-date", Use::Loan},
    {"countries", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Country")},
    {"playlength", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Running time")},
    {"certification", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Certification")},
    {"webpage", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    {"series", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Series")},
    {"tags", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Tags")},
    {"languages", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Audio")},
    {"audio-languages", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Audio")},
    {"subtitle-languages", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Subtitles")},
    {"container", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Location")},
    // Bookkeeping: the item's id, its module, when it was made and changed, the label
    // Data Crow composes from the title, whether it is on loan, the loan's day count.
    {"id", Use::Ignored},
    {"datacrow-module-index", Use::Ignored},
    {"created", Use::Ignored},
    {"modified", Use::Ignored},
    {"label", Use::Ignored},
    {"item", Use::Ignored},
    {"available", Use::Ignored},
    {"days-loaned", Use::Ignored},
};

const QHash<QString, const Known*>& knownFields() {
    static const QHash<QString, const Known*> known = Catalogue::indexByName(kFields, &Known::name);
    return known;
}

// A field of no known meaning by its name: "aspect-ratio" as "Aspect ratio".
QString labelOf(const QString& field) {
    QString label = field;
    label.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

// The values of a field as written in full: the names of a reference list's objects, or
// the text of a plain field.
QStringList valuesOf(const Element& field) {
    QStringList values;
    if (field.children.empty()) {
        const QString text = field.text.trimmed();
        if (!text.isEmpty()) {
            values.append(text);
        }
        return values;
    }
    for (const Element& object : field.children) {
        const Element* name = object.child(u"name");
        const QString value = (name != nullptr ? name->text : object.text).trimmed();
        if (!value.isEmpty()) {
            values.append(value);
        }
    }
    return values;
}

// A rating: "8 / 10" before version 5, a bare number on 0 to 10 from it.
void takeRating(Movie& movie, const QString& text) {
    if (const std::optional<Builder::Fraction> f = Builder::fraction(text)) {
        movie.rating = f->value;
        movie.ratingScale = f->scale;
        return;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok) {
        movie.rating = value;
        movie.ratingScale = 10;
    }
}

class MovieReader {
public:
    Movie read(const Element& item) {
        movie_ = Movie();
        loanDetails_ = false;
        QList<QPair<QString, QString>> flattened;
        QStringList given;
        for (const Element& field : item.children) {
            const QString& name = field.name;
            if (name.endsWith(QLatin1String("-list"))) {
                QString base = name.chopped(5);
                if (base.endsWith(QLatin1String("-items"))) {
                    base.chop(6);
                }
                flattened.append({base, field.text});
                continue;
            }
            const QString base = name.endsWith(QLatin1String("-items")) ? name.chopped(6) : name;
            const QStringList values = valuesOf(field);
            if (!values.isEmpty()) {
                given.append(base);
                take(base, values);
            }
        }
        // The flattened text stands in for a list written only that way.
        for (const auto& [base, text] : flattened) {
            if (given.contains(base)) {
                continue;
            }
            QStringList values;
            for (const QString& v : text.split(QLatin1Char(','))) {
                if (!v.trimmed().isEmpty()) {
                    values.append(v.trimmed());
                }
            }
            if (!values.isEmpty()) {
                take(base, values);
            }
        }
        if (loanDetails_ && movie_.lentTo.isEmpty()) {
            movie_.otherValues.append(Text::tr("Loaned"));
        }
        return std::move(movie_);
    }

private:
    void take(const QString& field, const QStringList& values) {
        const Known* known = knownFields().value(field);
        if (known == nullptr) {
            if (field.startsWith(QLatin1String("picture"))) {
                movie_.picture = true;
            } else if (field.startsWith(QLatin1String("user-"))) {
                movie_.customFields.append(labelOf(field));
            } else {
                movie_.otherValues.append(labelOf(field));
            }
            return;
        }
        const QString& first = values.first();
        switch (known->use) {
            case Use::Title:
                movie_.title = first;
                break;
            case Use::Year:
                movie_.year = first;
                break;
            case Use::Medium:
                movie_.medium = first;
                break;
            case Use::Genres:
                movie_.genres = values;
                break;
            case Use::Rating:
                takeRating(movie_, first);
                break;
            case Use::Plot:
                movie_.plot = first;
                break;
            case Use::Comment:
                movie_.comment = first;
                break;
            case Use::Directors:
                movie_.directors = values;
                break;
            case Use::Actors:
                movie_.actors = values;
                break;
            case Use::State:
                for (const QString& state : values) {
                    if (state.compare(QLatin1String("Seen"), Qt::CaseInsensitive) == 0) {
                        movie_.seen = true;
                    } else {
                        movie_.otherValues.append(labelOf(field));
                    }
                }
                break;
            case Use::Borrower:
                movie_.lentTo = values.join(QStringLiteral(", "));
                break;
            case Use::Loan:
                if (first.compare(QLatin1String("Available"), Qt::CaseInsensitive) != 0) {
                    loanDetails_ = true;
                }
                break;
            case Use::Other:
                movie_.otherValues.append(Text::tr(known->label));
                break;
            case Use::Ignored:
                break;
        }
    }

    Movie movie_;
    bool loanDetails_ = false;
};

// What a collection of another module holds.
MovieImport::Sheet refusal(const QString& module) {
    if (module == QLatin1String("book")) {
        return Builder::refuse(notMovies(kProgram, Holding::Books));
    }
    if (module.startsWith(QLatin1String("music")) || module == QLatin1String("audio-cd")) {
        return Builder::refuse(notMovies(kProgram, Holding::Music));
    }
    if (module == QLatin1String("software")) {
        return Builder::refuse(notMovies(kProgram, Holding::Software));
    }
    return Builder::refuse(notMovies(kProgram, module));
}

}  // namespace

bool isDataCrow(QByteArrayView head) {
    const std::optional<SafeXml::Head> h = SafeXml::headOf(head);
    return h && h->root == QLatin1String("data-crow-objects");
}

MovieImport::Sheet readDataCrow(QByteArrayView bytes) {
    Builder builder(kProgram);
    SafeXml::Reader reader(bytes);
    if (!reader.next() || reader.name() != QLatin1String("data-crow-objects")) {
        return builder.fail(reader.fault().isEmpty() ? noCollection() : reader.fault());
    }
    MovieReader movies;
    QString otherModule;
    while (reader.next()) {
        // An item stands under the root, or from version 5 in its module's <X-items>,
        // which is gone into.
        if (reader.depth() == 2 && reader.name().endsWith(QLatin1String("-items"))) {
            continue;
        }
        if (reader.name() != QLatin1String("movie")) {
            if (otherModule.isEmpty()) {
                otherModule = reader.name().toString();
            }
            reader.skip();
            continue;
        }
        Element item;
        if (!reader.readElement(item)) {
            break;
        }
        if (!builder.add(movies.read(item))) {
            return builder.finish();
        }
    }
    if (!reader.fault().isEmpty()) {
        return builder.fail(reader.fault());
    }
    if (builder.count() == 0) {
        return otherModule.isEmpty() ? builder.fail(noCollection()) : refusal(otherModule);
    }
    return builder.finish();
}

}  // namespace Catalogue
