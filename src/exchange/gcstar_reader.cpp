// GCstar's collections: the XML of a .gcs file, whose model (the `type` of its root) must be
// the movie model GCfilms, and the one-line-per-movie text of GCfilms (.gcf), the program
// GCstar grew from. Both come down to fields by GCstar's names, read by one table.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringTokenizer>
#include <array>

namespace Catalogue {

namespace {

constexpr const char* kProgram = "GCstar";

// What a field of the movie model fills.
enum class Target {
    Ignored,  // bookkeeping: ids, the date added, the loan's date
    Title,
    Original,
    Year,
    Medium,
    Region,
    Genres,     // a list; as one text split at "," "/" and ";"
    Rating,     // 0 to 10
    Comment,    // the user's own
    Plot,       // the synopsis
    Directors,  // names split at ","
    Actors,     // actor and role; as one text "Actor (Role), Actor;Role"
    Picture,
    Seen,
    Borrower,
    Other,  // kept nowhere: said in the notes by its label
};

struct Field {
    QStringView name;
    Target target;
    // For Target::Other, the label the notes name it by.
    const char* label = nullptr;
    // The model's default, which says nothing of the movie (GCstar writes every field).
    QStringView none = {};
};

// The fields of GCfilms with its lending and tags. The first 28 are also the columns of a
// .gcf line, in their order.
constexpr std::array kFields = {
    Field{u"id", Target::Ignored},
    Field{u"title", Target::Title},
    Field{u"date", Target::Year},
    Field{u"time", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Running time")},
    Field{u"director", Target::Directors},
    Field{u"country", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Country")},
    Field{u"genre", Target::Genres},
    Field{u"image", Target::Picture},
    Field{u"actors", Target::Actors},
    Field{u"original", Target::Original},
    Field{u"synopsis", Target::Plot},
    Field{u"webPage", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Web page")},
    Field{u"seen", Target::Seen, nullptr, u"0"},
    Field{u"format", Target::Medium},
    Field{u"number", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Number"), u"1"},
    Field{u"place", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Location")},
    Field{u"rating", Target::Rating, nullptr, u"0"},
    Field{u"comment", Target::Comment},
    Field{u"audio", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Audio")},
    Field{u"subt", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Subtitles")},
    Field{u"borrower", Target::Borrower, nullptr, u"none"},
    Field{u"lendDate", Target::Ignored},
    Field{u"borrowings", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Loan history")},
    Field{u"age", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Certification"), u"0"},
    Field{u"video", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Video format")},
    Field{u"serie", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Series")},
    Field{u"rank", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Series"), u"0"},
    Field{u"trailer", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Trailer")},
    // Only in the XML.
    Field{u"backpic", Target::Picture},
    Field{u"region", Target::Region},
    Field{u"identifier", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Identifier"), u"0"},
    Field{u"ratingpress", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Press rating"), u"0"},
    Field{u"favourite", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Favourite"), u"0"},
    Field{u"tags", Target::Other, QT_TRANSLATE_NOOP("Catalogue", "Tags")},
    Field{u"added", Target::Ignored},
    Field{u"gcsautoid", Target::Ignored},
};
constexpr std::size_t kTextColumns = 28;

const Field* fieldNamed(QStringView name) {
    for (const Field& f : kFields) {
        if (name == f.name) {
            return &f;
        }
    }
    return nullptr;
}

// The models GCstar ships besides GCfilms.
struct Model {
    const char* name;
    Holding holding;
};
constexpr Model kModels[] = {
    {"GCbooks", Holding::Books},
    {"GCmusics", Holding::Music},
    {"GCcomics", Holding::Comics},
    {"GCwines", Holding::Wines},
    {"GCcoins", Holding::Coins},
    {"GCgames", Holding::VideoGames},
    {"GCboardgames", Holding::BoardGames},
    {"GCTVseries", Holding::TvSeries},
    {"GCTVepisodes", Holding::TvEpisodes},
    {"GCminicars", Holding::ModelCars},
    {"GCperiodicals", Holding::Periodicals},
    {"GCsmartcards", Holding::SmartCards},
    {"GCsoftware", Holding::Software},
    {"GCstamps", Holding::Stamps},
};

bool isMovieModel(QStringView model) {
    return model.trimmed().compare(QLatin1String("GCfilms"), Qt::CaseInsensitive) == 0;
}

// The sentence that refuses a collection of any model but the movies'.
QString refusalOf(QStringView model) {
    const QStringView name = model.trimmed();
    if (name.isEmpty()) {
        return notMovies(kProgram, Holding::Items);
    }
    for (const Model& m : kModels) {
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) {
            return notMovies(kProgram, m.holding);
        }
    }
    return notMovies(kProgram, name.toString());
}

// The files GCstar 1 writes; a later major version may have changed them.
bool newerThanKnown(QStringView version) {
    const qsizetype dot = version.indexOf(u'.');
    bool ok = false;
    const int major = version.first(dot < 0 ? version.size() : dot).trimmed().toInt(&ok);
    return ok && major > 1;
}

// A field of the user's own, added to the model in the file.
struct UserField {
    QString label;
    // A yes/no or a number field holds 0 when the user left it.
    bool zeroIsNone = false;
};
using UserFields = QHash<QString, UserField>;

UserFields userFieldsOf(const SafeXml::Element& userCollection) {
    UserFields fields;
    const SafeXml::Element* list = userCollection.child(u"fields");
    for (const SafeXml::Element& f : list == nullptr ? userCollection.children : list->children) {
        const QString name = f.attribute(u"value");
        if (f.name != u"field" || name.isEmpty()) {
            continue;
        }
        const QString type = f.attribute(u"type");
        const QString label = f.attribute(u"label").trimmed();
        fields.insert(
            name, UserField{label.isEmpty() ? name : label, type == u"yesno" || type == u"number"});
    }
    return fields;
}

// An actor with the role, as GCstar writes the pair in one text: "Actor (Role)".
QString actorText(const QString& actor, const QString& role) {
    return role.isEmpty() ? actor : actor + QStringLiteral(" (") + role + QLatin1Char(')');
}

// GCstar's picture of none.
bool isNoPicture(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.compare(QLatin1String("no.png"), Qt::CaseInsensitive) == 0 ||
           path.endsWith(QLatin1String("images/no.png"), Qt::CaseInsensitive);
}

// The fields of one movie, put one by one, as text or as rows.
class MovieFields {
public:
    MovieFields(const UserFields& userFields, const QStringList& labels)
        : userFields_(userFields), labels_(labels) {}

    // A field held as one text.
    void put(QStringView name, QStringView value) {
        const Field* field = fieldNamed(name);
        if (field == nullptr) {
            unknown(name, value.trimmed());
        } else {
            put(*field, value);
        }
    }

    void put(const Field& field, QStringView value) {
        const QStringView trimmed = value.trimmed();
        if (trimmed.isEmpty() ||
            (!field.none.isNull() && trimmed.compare(field.none, Qt::CaseInsensitive) == 0)) {
            return;
        }
        switch (field.target) {
            case Target::Ignored:
                break;
            case Target::Title:
                movie.title = trimmed.toString();
                break;
            case Target::Original:
                movie.originalTitle = trimmed.toString();
                break;
            case Target::Year:
                movie.year = trimmed.toString();
                break;
            case Target::Medium:
                movie.medium = trimmed.toString();
                break;
            case Target::Region:
                movie.region = trimmed.toString();
                break;
            case Target::Genres:
                movie.genres += splitList(trimmed, u",/;");
                break;
            case Target::Rating: {
                bool ok = false;
                const double rating =
                    trimmed.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                if (ok) {
                    movie.rating = rating;
                    movie.ratingScale = 10;
                }
                break;
            }
            case Target::Comment:
                movie.comment = trimmed.toString();
                break;
            case Target::Plot:
                movie.plot = trimmed.toString();
                break;
            case Target::Directors:
                movie.directors += splitList(trimmed, u",");
                break;
            case Target::Actors:
                for (const QString& pair : splitList(trimmed, u",")) {
                    const qsizetype semicolon = pair.indexOf(QLatin1Char(';'));
                    movie.actors.append(semicolon < 0
                                            ? pair
                                            : actorText(pair.first(semicolon).trimmed(),
                                                        pair.sliced(semicolon + 1).trimmed()));
                }
                break;
            case Target::Picture:
                movie.picture = movie.picture || !isNoPicture(trimmed.toString());
                break;
            case Target::Seen:
                movie.seen = true;
                break;
            case Target::Borrower:
                movie.lentTo = trimmed.toString();
                break;
            case Target::Other:
                movie.otherValues.append(labels_[&field - kFields.data()]);
                break;
        }
    }

    // A field held as a child element of the item: text, or rows of columns
    // (<line><col>..</col></line>), the second column an actor's role.
    void put(const SafeXml::Element& element) {
        if (element.child(u"line") == nullptr) {
            put(element.name, element.children.empty() ? element.text : element.allText());
            return;
        }
        const Field* field = fieldNamed(element.name);
        const Target target = field == nullptr ? Target::Other : field->target;
        for (const SafeXml::Element& line : element.children) {
            const auto column = [&line](std::size_t i) {
                return i < line.children.size() ? line.children[i].text.trimmed() : QString();
            };
            const QString first = column(0);
            if (line.name != u"line") {
                continue;
            }
            if (target == Target::Genres || target == Target::Directors) {
                if (!first.isEmpty()) {
                    (target == Target::Genres ? movie.genres : movie.directors).append(first);
                }
            } else if (target == Target::Actors) {
                if (!first.isEmpty()) {
                    movie.actors.append(actorText(first, column(1)));
                }
            } else {
                // Any other field as rows: each row as one text.
                put(element.name, line.allText());
            }
        }
    }

    Movie movie;

private:
    // A field the movie model does not name: the user's own, or one of a model newer than
    // this table.
    void unknown(QStringView name, QStringView text) {
        if (text.isEmpty()) {
            return;
        }
        const auto user = userFields_.constFind(name.toString());
        if (user != userFields_.constEnd()) {
            if (!(user->zeroIsNone && text == u"0")) {
                movie.customFields.append(user->label);
            }
        } else if (name.startsWith(QLatin1String("gcsfield"))) {
            movie.customFields.append(name.toString());
        } else {
            movie.otherValues.append(name.toString());
        }
    }

    const UserFields& userFields_;
    const QStringList& labels_;
};

// The labels of kFields in the user's language, looked up once a file.
QStringList fieldLabels() {
    QStringList labels;
    for (const Field& f : kFields) {
        labels.append(f.label == nullptr ? QString()
                                         : QCoreApplication::translate("Catalogue", f.label));
    }
    return labels;
}

// The model an inline description names: its own `name`, or that of the model inside it.
QString inlineModelName(const SafeXml::Element& description) {
    if (description.hasAttribute(u"name")) {
        return description.attribute(u"name");
    }
    const QString named = description.childText(u"name");
    if (!named.isEmpty() || description.children.empty()) {
        return named;
    }
    return description.children.front().attribute(u"name");
}

// The reader's fault, on one line: it may quote a name from the file, line breaks and all.
MovieImport::Sheet failed(const Builder& builder, const SafeXml::Reader& xml) {
    return builder.fail(xml.fault().isEmpty() ? noCollection() : xml.fault().simplified());
}

MovieImport::Sheet readCollection(QByteArrayView bytes) {
    Builder builder(kProgram);
    SafeXml::Reader xml(bytes);
    if (!xml.next()) {
        return failed(builder, xml);
    }
    const QXmlStreamAttributes root = xml.attributes();
    if (xml.name() != u"collection" || !root.hasAttribute(QLatin1String("type"))) {
        return builder.fail(noCollection());
    }
    const QStringView model = root.value(QLatin1String("type"));
    // An inline model is known by the description that comes before the items.
    bool modelPending = model.trimmed() == u"inline";
    if (!modelPending && !isMovieModel(model)) {
        return Builder::refuse(refusalOf(model));
    }
    const QStringView version = root.value(QLatin1String("version"));
    if (newerThanKnown(version)) {
        return Builder::refuse(newerVersion(kProgram, version.toString()));
    }

    const QStringList labels = fieldLabels();
    UserFields userFields;
    SafeXml::Element element;
    while (xml.next()) {
        if (xml.depth() != 2) {
            xml.skip();
        } else if (xml.name() == u"item") {
            if (modelPending) {
                return Builder::refuse(notMovies(kProgram, Holding::Items));
            }
            if (!xml.readElement(element)) {
                break;
            }
            MovieFields fields(userFields, labels);
            for (const QXmlStreamAttribute& a : element.attributes) {
                fields.put(a.name(), a.value());
            }
            for (const SafeXml::Element& child : element.children) {
                fields.put(child);
            }
            if (!builder.add(fields.movie)) {
                return builder.finish();
            }
        } else if (xml.name() == u"userCollection") {
            if (!xml.readElement(element)) {
                break;
            }
            userFields = userFieldsOf(element);
        } else if (xml.name() == u"collectionInlineDescription" && modelPending) {
            if (!xml.readElement(element)) {
                break;
            }
            const QString name = inlineModelName(element);
            if (!isMovieModel(name)) {
                return Builder::refuse(refusalOf(name));
            }
            modelPending = false;
        } else {
            xml.skip();
        }
    }
    if (!xml.fault().isEmpty()) {
        return failed(builder, xml);
    }
    if (modelPending) {
        return Builder::refuse(notMovies(kProgram, Holding::Items));
    }
    return builder.finish();
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

bool isFilmsText(QByteArrayView bytes) {
    bytes = withoutByteOrderMark(bytes);
    constexpr QByteArrayView kMark("GCfilms");
    if (!bytes.startsWith(kMark)) {
        return false;
    }
    const QByteArrayView rest = bytes.sliced(kMark.size());
    return rest.isEmpty() || rest[0] == '|' || rest[0] == '\r' || rest[0] == '\n';
}

// A field of a .gcf line as text: <br> a line break, any other tag left out.
QString withoutTags(QStringView field) {
    if (!field.contains(u'<')) {
        return field.toString();
    }
    QString text;
    text.reserve(field.size());
    qsizetype i = 0;
    while (i < field.size()) {
        const qsizetype open = field.indexOf(u'<', i);
        const qsizetype close = open < 0 ? -1 : field.indexOf(u'>', open + 1);
        if (close < 0) {
            text += field.sliced(i);
            break;
        }
        text += field.sliced(i, open - i);
        const QStringView tag = field.sliced(open + 1, close - open - 1).trimmed();
        if (tag.startsWith(QLatin1String("br"), Qt::CaseInsensitive) &&
            (tag.size() == 2 || tag[2] == u'/' || tag[2].isSpace())) {
            text += QLatin1Char('\n');
        }
        i = close + 1;
    }
    return text;
}

// Line 1 is "GCfilms|version|UTF8" or without the UTF8 for the 8-bit code page; each
// further line is a movie, its fields between "|" in the order of kFields, as many as the
// line has.
MovieImport::Sheet readFilmsText(QByteArrayView bytes) {
    bytes = withoutByteOrderMark(bytes);
    Builder builder(kProgram);
    const QStringList labels = fieldLabels();
    const UserFields noUserFields;
    bool utf8 = false;
    bool first = true;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', from);
        const qsizetype end = newline < 0 ? bytes.size() : newline;
        QByteArrayView line = bytes.sliced(from, end - from);
        from = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (first) {
            first = false;
            const QByteArray encoding = line.toByteArray().split('|').value(2).trimmed().toUpper();
            utf8 = encoding == "UTF8" || encoding == "UTF-8";
            continue;
        }
        const QString text = utf8 ? QString::fromUtf8(line) : fromCp1252(line);
        if (text.trimmed().isEmpty()) {
            continue;
        }
        MovieFields fields(noUserFields, labels);
        std::size_t column = 0;
        for (const QStringView value : QStringView(text).tokenize(u'|')) {
            if (column >= kTextColumns) {
                break;
            }
            fields.put(kFields[column++], withoutTags(value));
        }
        if (!builder.add(fields.movie)) {
            break;
        }
    }
    return builder.finish();
}

}  // namespace

bool isGcstar(QByteArrayView head) {
    if (isFilmsText(head)) {
        return true;
    }
    if (const std::optional<SafeXml::Head> xml = SafeXml::headOf(head)) {
        return xml->root == u"collection" && xml->attributes.hasAttribute(QLatin1String("type"));
    }
    // A document whose entities the XML reader turns away is still a collection by its
    // document type and its root's start, so that its refusal says why.
    const qsizetype doctype = head.indexOf("<!DOCTYPE collection");
    const qsizetype root = doctype < 0 ? -1 : head.indexOf("<collection", doctype);
    if (root < 0) {
        return false;
    }
    const qsizetype end = head.indexOf('>', root);
    return head.sliced(root, (end < 0 ? head.size() : end) - root).contains(" type=");
}

MovieImport::Sheet readGcstar(QByteArrayView bytes) {
    return isFilmsText(bytes) ? readFilmsText(bytes) : readCollection(bytes);
}

}  // namespace Catalogue
