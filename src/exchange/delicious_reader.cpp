#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <utility>
#include <vector>

// Delicious Library's XML, in two shapes. Version 1: <library version="1"> with <items>,
// each item an element named by its kind (<movie>, <book>, ...) whose values are
// attributes, lists one entry a line; then the user's <shelves>, naming items by uuid.
// Version 2 and later: a property list, an <array> of one <dict> an item, its kind under
// the key "type" and its values under keys named mostly as version 1 named the attributes.
// Both are read into the same key-value pairs.
namespace Catalogue {

namespace {

constexpr const char* kProgram = "Delicious Library";

using SafeXml::Element;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

enum class Use {
    Title,
    TheatricalDate,
    PublishDate,
    Medium,
    Genres,
    Rating,
    StoreRating,
    Plot,
    Directors,
    Actors,
    Seen,
    Other,
    Ignored,
};

struct Known {
    const char* key;  // lower case: the versions differ in case
    Use use;
    const char* label;  // for a value left behind
};

constexpr Known kKeys[] = {
    {"title", Use::Title, nullptr},
    {"theatricaldate", Use::TheatricalDate, nullptr},
    {"published", Use::PublishDate, nullptr},
    {"publishdate", Use::PublishDate, nullptr},
    {"aspect", Use::Medium, nullptr},
    {"formatsingularstring", Use::Medium, nullptr},
    {"genre", Use::Genres, nullptr},
    {"genrescompositestring", Use::Genres, nullptr},
    {"rating", Use::Rating, nullptr},
    // The average of a store's customers, not the user's.
    {"netrating", Use::StoreRating, QT_TRANSLATE_NOOP("Catalogue", "Store rating")},
    {"description", Use::Plot, nullptr},
    {"director", Use::Directors, nullptr},
    {"creatorscompositestring", Use::Directors, nullptr},
    {"stars", Use::Actors, nullptr},
    {"actorscompositestring", Use::Actors, nullptr},
    {"hasexperienced", Use::Seen, nullptr},
    {"features", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Features")},
    {"featurescompositestring", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Features")},
    {"minutes", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Running time")},
    {"mpaarating", Use::Other, QT_TRANSLATE_NOOP("Catalogue", "Certification")},
    // Bookkeeping: the kind, ids, the title with its edition, when it was added or looked up.
    {"type", Use::Ignored, nullptr},
    {"uuid", Use::Ignored, nullptr},
    {"uuidstring", Use::Ignored, nullptr},
    {"fulltitle", Use::Ignored, nullptr},
    {"sorttitle", Use::Ignored, nullptr},
    {"asin", Use::Ignored, nullptr},
    {"ean", Use::Ignored, nullptr},
    {"upc", Use::Ignored, nullptr},
    {"isbn", Use::Ignored, nullptr},
    {"created", Use::Ignored, nullptr},
    {"creationdate", Use::Ignored, nullptr},
    {"added", Use::Ignored, nullptr},
    {"dateadded", Use::Ignored, nullptr},
    {"lastmodified", Use::Ignored, nullptr},
    {"lastlookuptime", Use::Ignored, nullptr},
};

const QHash<QString, const Known*>& knownKeys() {
    static const QHash<QString, const Known*> known = Catalogue::indexByName(kKeys, &Known::key);
    return known;
}

// "purchasePrice" as "Purchase price".
QString labelOf(const QString& key) {
    QString label;
    for (const QChar c : key) {
        if (c.isUpper() && !label.isEmpty()) {
            label += QLatin1Char(' ');
            label += c.toLower();
        } else {
            label += c;
        }
    }
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

// The text of an RTF document: its words and line breaks, without the groups that only
// describe (fonts, colours, pictures) and without the control words.
QString plainText(const QString& text) {
    if (!text.startsWith(QLatin1String("{\\rtf"))) {
        return text.trimmed();
    }
    // The groups that describe, by their first control word.
    const auto describes = [](QStringView word) {
        for (const char* name :
             {"fonttbl", "colortbl", "expandedcolortbl", "stylesheet", "info", "pict"}) {
            if (word == QLatin1String(name)) {
                return true;
            }
        }
        return false;
    };
    QString out;
    int depth = 0;
    int skipFrom = -1;  // the depth of the group passed over, or -1
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (depth == skipFrom) {
                skipFrom = -1;
            }
            --depth;
        } else if (c == u'\\' && i + 1 < n) {
            const QChar d = text[++i];
            if (d.isLetter()) {
                qsizetype end = i;
                while (end < n && text[end].isLetter()) {
                    ++end;
                }
                const QStringView word = QStringView(text).sliced(i, end - i);
                qsizetype numberEnd = end;
                if (numberEnd < n && text[numberEnd] == u'-') {
                    ++numberEnd;
                }
                while (numberEnd < n && text[numberEnd].isDigit()) {
                    ++numberEnd;
                }
                const int number = QStringView(text).sliced(end, numberEnd - end).toInt();
                i = numberEnd < n && text[numberEnd] == u' ' ? numberEnd : numberEnd - 1;
                if (skipFrom >= 0) {
                    continue;
                }
                if (describes(word)) {
                    skipFrom = depth;
                } else if (word == u"par" || word == u"line") {
                    out += QLatin1Char('\n');
                } else if (word == u"tab") {
                    out += QLatin1Char('\t');
                } else if (word == u"u") {
                    out += QChar(static_cast<char16_t>(number));
                    // The stand-in for readers without Unicode follows.
                    if (i + 1 < n && text[i + 1] != u'\\' && text[i + 1] != u'{') {
                        ++i;
                    }
                }
            } else if (d == u'*') {
                if (skipFrom < 0) {
                    skipFrom = depth;
                }
            } else if (d == u'\'' && i + 2 < n) {
                bool ok = false;
                const int byte = text.sliced(i + 1, 2).toInt(&ok, 16);
                i += 2;
                if (ok && skipFrom < 0) {
                    const char b = static_cast<char>(byte);
                    out += fromCp1252(QByteArrayView(&b, 1));
                }
            } else if (skipFrom < 0 && d != u'\n' && d != u'\r') {
                out += d;
            } else if (skipFrom < 0) {
                out += QLatin1Char('\n');
            }
        } else if (skipFrom < 0 && c != u'\n' && c != u'\r') {
            out += c;
        }
    }
    return out.trimmed();
}

// Entries of a list kept one a line.
QStringList linesOf(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.trimmed());
        }
    }
    return lines;
}

// A value that says nothing: empty, or a count, rating or flag of 0 ("0", "0.0").
bool isUnset(QStringView value) {
    value = value.trimmed();
    bool zero = false;
    for (const QChar c : value) {
        if (c != u'0' && c != u'.') {
            return false;
        }
        zero = zero || c == u'0';
    }
    return value.isEmpty() || zero;
}

// The values of one movie, key by key in either version's names.
class MovieValues {
public:
    void take(const QString& key, const QString& value) {
        if (isUnset(value)) {
            return;
        }
        const Known* known = knownKeys().value(key.toLower());
        if (known == nullptr) {
            movie_.otherValues.append(labelOf(key));
            return;
        }
        switch (known->use) {
            case Use::Title:
                movie_.title = value.trimmed();
                break;
            case Use::TheatricalDate:
                movie_.year = value.trimmed();
                break;
            case Use::PublishDate:
                published_ = value.trimmed();
                break;
            case Use::Medium:
                movie_.medium = value.trimmed();
                break;
            case Use::Genres:
                takeGenres(value);
                break;
            case Use::Rating: {
                bool ok = false;
                const double rating = value.toDouble(&ok);
                if (ok) {
                    movie_.rating = rating;
                    movie_.ratingScale = 5;
                }
                break;
            }
            case Use::Plot:
                movie_.plot = plainText(value);
                break;
            case Use::Directors:
                movie_.directors = linesOf(value);
                break;
            case Use::Actors:
                movie_.actors = linesOf(value);
                break;
            case Use::Seen:
                movie_.seen = true;
                break;
            case Use::StoreRating:
            case Use::Other:
                movie_.otherValues.append(Text::tr(known->label));
                break;
            case Use::Ignored:
                break;
        }
    }

    Movie done() {
        if (movie_.year.isEmpty()) {
            movie_.year = published_;
        }
        published_.clear();
        return std::exchange(movie_, Movie());
    }

private:
    // The store's categories, one a line: the genres among them, and the region some name
    // ("US & CA DVDs: Region 1"). A category of the store's own ("DVD: Widescreen") has a
    // colon and is no genre.
    void takeGenres(const QString& value) {
        static const QRegularExpression region(QStringLiteral("\\bRegion\\s*([0-8])\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : linesOf(value)) {
            if (movie_.region.isEmpty()) {
                const QRegularExpressionMatch m = region.match(line);
                if (m.hasMatch()) {
                    movie_.region = QStringLiteral("Region ") + m.captured(1);
                }
            }
            if (!line.contains(QLatin1Char(':'))) {
                movie_.genres.append(line);
            }
        }
    }

    Movie movie_;
    QString published_;
};

// What a library of other things holds, by an item's kind.
Holding holdingOf(const QString& kind) {
    const QString k = kind.toLower();
    if (k == QLatin1String("book")) {
        return Holding::Books;
    }
    if (k == QLatin1String("music")) {
        return Holding::Music;
    }
    if (k == QLatin1String("game")) {
        return Holding::VideoGames;
    }
    if (k == QLatin1String("software")) {
        return Holding::Software;
    }
    return Holding::Items;
}

// The movies of a library, gathered until the end: version 1 names the shelves after the
// items.
struct Library {
    std::vector<Movie> movies;
    std::vector<QString> uuids;
    QString otherKind;

    // False once there are more than a builder takes.
    bool add(Movie movie, const QString& uuid) {
        movies.push_back(std::move(movie));
        uuids.push_back(uuid);
        return movies.size() <= std::size_t{Builder::kMaxMovies};
    }
    void other(const QString& kind) {
        if (otherKind.isEmpty()) {
            otherKind = kind;
        }
    }
    MovieImport::Sheet finish(const SafeXml::Reader& reader) {
        Builder builder(kProgram);
        if (!reader.fault().isEmpty()) {
            return builder.fail(reader.fault());
        }
        if (movies.empty()) {
            return otherKind.isEmpty() ? builder.fail(noCollection())
                                       : Builder::refuse(notMovies(kProgram, holdingOf(otherKind)));
        }
        for (const Movie& movie : movies) {
            if (!builder.add(movie)) {
                break;
            }
        }
        return builder.finish();
    }
};

// Version 1: the items' attributes and child elements, then the shelves.
MovieImport::Sheet readLibrary(SafeXml::Reader& reader) {
    const QString version = reader.attributes().value(QLatin1String("version")).toString();
    if (version.toDouble() > 1) {
        return Builder::refuse(newerVersion(kProgram, version));
    }
    Library library;
    MovieValues values;
    QSet<QString> shelved;
    while (reader.next()) {
        if (reader.depth() == 2) {
            if (reader.name() != QLatin1String("items") &&
                reader.name() != QLatin1String("shelves")) {
                reader.skip();
            }
            continue;
        }
        Element item;
        if (reader.depth() != 3 || !reader.readElement(item)) {
            reader.skip();
            continue;
        }
        if (item.name == QLatin1String("shelf")) {
            for (const Element& link : item.children) {
                shelved.insert(link.attribute(u"uuid"));
            }
        } else if (item.name != QLatin1String("movie")) {
            library.other(item.name);
        } else {
            for (const QXmlStreamAttribute& a : item.attributes) {
                values.take(a.name().toString(), a.value().toString());
            }
            for (const Element& child : item.children) {
                values.take(child.name, child.allText());
            }
            if (!library.add(values.done(), item.attribute(u"uuid"))) {
                break;
            }
        }
    }
    for (std::size_t i = 0; i < library.movies.size(); ++i) {
        if (!library.uuids[i].isEmpty() && shelved.contains(library.uuids[i])) {
            library.movies[i].otherValues.append(QCoreApplication::translate("Catalogue", "Shelf"));
        }
    }
    return library.finish(reader);
}

// A value of a property list as text: a list one entry a line, a flag as 1 or 0.
QString plistText(const Element& value) {
    if (value.name == QLatin1String("true")) {
        return QStringLiteral("1");
    }
    if (value.name == QLatin1String("array")) {
        QStringList entries;
        for (const Element& entry : value.children) {
            entries.append(plistText(entry));
        }
        return entries.join(QLatin1Char('\n'));
    }
    return value.children.empty() ? value.text : value.allText();
}

// The kind of an item of a property list ("Movie", "book"); empty when it names none.
QString kindOf(const Element& dict) {
    for (std::size_t i = 0; i + 1 < dict.children.size(); ++i) {
        if (dict.children[i].name == QLatin1String("key") &&
            dict.children[i].text.trimmed() == QLatin1String("type")) {
            return dict.children[i + 1].text.trimmed();
        }
    }
    return QString();
}

// Version 2 and later: each <dict> of the list, its keys each followed by the value.
MovieImport::Sheet readPropertyList(SafeXml::Reader& reader) {
    Library library;
    MovieValues values;
    while (reader.next()) {
        if (reader.depth() == 2 && reader.name() == QLatin1String("array")) {
            continue;
        }
        Element dict;
        if (reader.depth() != 3 || reader.name() != QLatin1String("dict") ||
            !reader.readElement(dict)) {
            reader.skip();
            continue;
        }
        const QString kind = kindOf(dict);
        if (kind.compare(QLatin1String("movie"), Qt::CaseInsensitive) != 0) {
            library.other(kind);
            continue;
        }
        for (std::size_t i = 0; i + 1 < dict.children.size(); ++i) {
            if (dict.children[i].name == QLatin1String("key")) {
                values.take(dict.children[i].text.trimmed(), plistText(dict.children[i + 1]));
                ++i;
            }
        }
        if (!library.add(values.done(), QString())) {
            break;
        }
    }
    return library.finish(reader);
}

// The kinds of item a library holds.
bool isItemKind(const QString& kind) {
    const QString k = kind.toLower();
    return k == QLatin1String("movie") || holdingOf(k) != Holding::Items;
}

}  // namespace

bool isDeliciousLibrary(QByteArrayView head) {
    const std::optional<SafeXml::Head> h = SafeXml::headOf(head);
    if (!h) {
        return false;
    }
    if (h->root == QLatin1String("library")) {
        return h->firstChild == QLatin1String("items");
    }
    if (h->root != QLatin1String("plist") || h->firstChild != QLatin1String("array")) {
        return false;
    }
    // Any program writes property lists: this one is a library when its first item has a
    // kind of the library's own, or keys no other program writes (the kind may come late,
    // as the keys stand in alphabetical order after a long description).
    SafeXml::Reader reader(head.first(std::min<qsizetype>(head.size(), 64 * 1024)));
    while (reader.next()) {
        if (reader.depth() < 4) {
            continue;
        }
        Element key;
        if (reader.name() != QLatin1String("key") || !reader.readElement(key)) {
            reader.skip();
            continue;
        }
        const QString name = key.text.trimmed();
        if (name.endsWith(QLatin1String("CompositeString")) ||
            name == QLatin1String("formatSingularString")) {
            return true;
        }
        if (name == QLatin1String("type")) {
            Element kind;
            return reader.next() && reader.depth() == 4 && reader.readElement(kind) &&
                   isItemKind(kind.text.trimmed());
        }
    }
    return false;
}

MovieImport::Sheet readDeliciousLibrary(QByteArrayView bytes) {
    SafeXml::Reader reader(bytes);
    if (reader.next()) {
        if (reader.name() == QLatin1String("library")) {
            return readLibrary(reader);
        }
        if (reader.name() == QLatin1String("plist")) {
            return readPropertyList(reader);
        }
    }
    return Builder(kProgram).fail(reader.fault().isEmpty() ? noCollection() : reader.fault());
}

}  // namespace Catalogue
