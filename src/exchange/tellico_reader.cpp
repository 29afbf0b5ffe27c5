// Tellico's collections: a zip archive (.tc, and .bc from the days the program was called
// Bookcase) whose member tellico.xml, or bookcase.xml in the oldest, is the collection, or
// that XML on its own. Every syntax version from 1 to 12 is read: the entries named after
// the collection's unit before 4, <entry> after; several values in one element joined by
// "; " in 1, in a plural container (<genres><genre>) after; booleans as empty elements
// before 4; ratings as a choice ("3 - Neutral") before 8, a number after.
//
// Only a video collection holds movies. The loans come after the collection in the
// document, so the entries are gathered first and added once the borrowers are known.

#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"
#include "exchange/zip_memory.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Catalogue {

namespace {

constexpr const char* kProgram = "Tellico";
constexpr int kNewestSyntax = 12;
constexpr qint64 kMaxUnpackedMb = 100;

// What a field's value is to the movie.
enum class Role {
    Own,      // a field the user added, said by its label
    Other,    // a field of Tellico's that Reelkeep has no place for, said by its label
    Ignored,  // bookkeeping (ids, dates of creation and change) and values derived from others
    Title,
    OriginalTitle,
    Year,
    Medium,
    Region,
    Genre,
    Rating,
    Comment,
    Plot,
    Director,
    Cast,
    Picture,
    Seen,
    Loaned,
};

struct VideoField {
    const char* name;
    Role role;
    const char* label;  // for Role::Other: the field's English label
    bool checkbox;
};

// The fields of a video collection as Tellico makes it, and those its converters from
// other programs add (the original title, seen).
// clang-format off
constexpr VideoField kVideoFields[] = {
    {"title", Role::Title, nullptr, false},
    {"origtitle", Role::OriginalTitle, nullptr, false},
    {"year", Role::Year, nullptr, false},
    {"medium", Role::Medium, nullptr, false},
    {"region", Role::Region, nullptr, false},
    {"genre", Role::Genre, nullptr, false},
    {"rating", Role::Rating, nullptr, false},
    {"comments", Role::Comment, nullptr, false},
    {"plot", Role::Plot, nullptr, false},
    {"director", Role::Director, nullptr, false},
    {"cast", Role::Cast, nullptr, false},
    {"cover", Role::Picture, nullptr, false},
    {"seen", Role::Seen, nullptr, true},
    {"loaned", Role::Loaned, nullptr, true},
    {"id", Role::Ignored, nullptr, false},
    {"cdate", Role::Ignored, nullptr, false},
    {"mdate", Role::Ignored, nullptr, false},
    {"certification", Role::Other, "Certification", false},
    {"nationality", Role::Other, "Nationality", false},
    {"format", Role::Other, "Format", false},
    {"producer", Role::Other, "Producer", false},
    {"writer", Role::Other, "Writer", false},
    {"composer", Role::Other, "Composer", false},
    {"studio", Role::Other, "Studio", false},
    {"language", Role::Other, "Language", false},
    {"subtitle", Role::Other, "Subtitle", false},
    {"audio-track", Role::Other, "Audio Track", false},
    {"running-time", Role::Other, "Running Time", false},
    {"aspect-ratio", Role::Other, "Aspect Ratio", false},
    {"widescreen", Role::Other, "Widescreen", true},
    {"directors-cut", Role::Other, "Director's Cut", true},
    {"color", Role::Other, "Color", false},
    {"keyword", Role::Other, "Keywords", false},
    {"pur_date", Role::Other, "Purchase Date", false},
    {"pur_price", Role::Other, "Purchase Price", false},
    {"gift", Role::Other, "Gift", true},
};

// What a collection holds by its type number (syntax 4 on) or, before, its unit.
struct Kind {
    int type;
    const char* unit;
    std::optional<Holding> holding;  // nothing for videos
};
constexpr Kind kKinds[] = {
    {1, "entry", Holding::Items},
    {2, "book", Holding::Books},
    {3, "video", std::nullopt},
    {4, "album", Holding::Music},
    {5, "bibtex", Holding::Bibliography},
    {6, "comic", Holding::Comics},
    {7, "wine", Holding::Wines},
    {8, "coin", Holding::Coins},
    {9, "stamp", Holding::Stamps},
    {10, "card", Holding::Cards},
    {11, "game", Holding::VideoGames},
    {12, "file", Holding::Files},
    {13, "boardgame", Holding::BoardGames},
};
// clang-format on

// The field flag of a value derived from the others.
constexpr int kDerived = 32;
// Field types: a checkbox, a picture, and the old kind whose value derives from others.
constexpr int kCheckboxType = 4;
constexpr int kImageType = 10;
constexpr int kDependentType = 11;

struct Field {
    Role role = Role::Own;
    QString label;
    bool checkbox = false;
};

// The fields of one file: the video defaults, then what its definitions add or change.
struct Fields {
    QHash<QString, Field> byName;
    // The top of the personal rating's scale: 5 unless its definition says otherwise.
    double ratingScale = 5;

    Fields() {
        for (const VideoField& v : kVideoFields) {
            byName.insert(QLatin1String(v.name), Field{v.role, QLatin1String(v.label), v.checkbox});
        }
    }

    // A <field> (an <attribute> in syntax 3) of <fields>.
    void define(const SafeXml::Element& definition) {
        const QString name = definition.attribute(u"name");
        if (name.isEmpty() || name == u"_default") {
            return;
        }
        const int type = definition.attribute(u"type").toInt();
        const int flags = definition.attribute(u"flags").toInt();
        auto it = byName.find(name);
        if (it == byName.end()) {
            QString label = definition.attribute(u"title").trimmed();
            it = byName.insert(name, Field{Role::Own, label.isEmpty() ? name : label, false});
        }
        if (type != 0) {
            it->checkbox = type == kCheckboxType;
        }
        // A value derived from the others says nothing new.
        const bool derived = (flags & kDerived) != 0 || type == kDependentType;
        if (derived && (it->role == Role::Own || it->role == Role::Other)) {
            it->role = Role::Ignored;
        } else if (type == kImageType && it->role == Role::Own) {
            it->role = Role::Picture;
        }
        if (it->role == Role::Rating) {
            for (const SafeXml::Element& prop : definition.children) {
                bool ok = false;
                const double top = prop.text.trimmed().toDouble(&ok);
                if (prop.name == u"prop" && prop.attribute(u"name") == u"maximum" && ok &&
                    top > 0) {
                    ratingScale = top;
                }
            }
        }
    }
};

// A value as text: a date's parts as year-month-day, a table row's first column, else the
// text itself.
QString valueText(const SafeXml::Element& value) {
    if (value.children.empty()) {
        return value.text.trimmed();
    }
    if (const SafeXml::Element* column = value.child(u"column")) {
        return column->text.trimmed();
    }
    QStringList parts;
    for (const char16_t* part : {u"year", u"month", u"day"}) {
        const QString text = value.childText(part);
        if (!text.isEmpty()) {
            parts.append(text);
        }
    }
    return parts.isEmpty() ? value.allText().trimmed() : parts.join(QLatin1Char('-'));
}

// The values of a list, one element holding several joined by "; " as syntax 1 writes them.
void appendSplit(QStringList& list, const QString& text) {
    if (!text.contains(u';')) {
        if (!text.isEmpty()) {
            list.append(text);
        }
        return;
    }
    for (QStringView part : QStringView(text).split(u';')) {
        if (!part.trimmed().isEmpty()) {
            list.append(part.trimmed().toString());
        }
    }
}

// Whether an element holds any text but blanks, in it or in the elements inside it.
bool isBlank(const SafeXml::Element& element) {
    for (QChar c : element.text) {
        if (!c.isSpace()) {
            return false;
        }
    }
    return std::all_of(element.children.begin(), element.children.end(), isBlank);
}

// The leading number of a rating: "4", and "3 - Neutral" as ratings were choices before
// syntax 8.
double leadingNumber(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) {
        ++end;
    }
    return QStringView(text).first(end).toDouble();
}

struct Entry {
    Movie movie;
    QString id;
    bool loaned = false;
};

class Collection {
public:
    explicit Collection(int syntax) : syntax_(syntax) {}

    void define(const SafeXml::Element& definitions) {
        for (const SafeXml::Element& d : definitions.children) {
            fields_.define(d);
        }
        recent_.clear();
    }

    Entry read(const SafeXml::Element& element) {
        Entry entry;
        entry.id = element.attribute(u"id").trimmed();
        for (std::size_t place = 0; place < element.children.size(); ++place) {
            take(entry, place, element.children[place]);
        }
        return entry;
    }

private:
    using Values = QVarLengthArray<const SafeXml::Element*, 4>;

    // The field an entry's child names, itself or as the plural container of its values
    // (then `single` names the values).
    struct Named {
        QString name;
        const Field* field = nullptr;
        QString single;
    };

    // The entries of a file are written alike: the child at a place mostly has the name
    // the child at that place of the entry before had, and is looked up once.
    const Named& named(std::size_t place, const SafeXml::Element& child) {
        if (place < recent_.size() && recent_[place].name == child.name) {
            return recent_[place];
        }
        Named named{child.name, nullptr, QString()};
        auto field = fields_.byName.constFind(child.name);
        if (field == fields_.byName.cend() && child.name.endsWith(u's')) {
            named.single = child.name.chopped(1);
            field = fields_.byName.constFind(named.single);
        }
        named.field = field == fields_.byName.cend() ? nullptr : &*field;
        if (place >= recent_.size()) {
            recent_.resize(place + 1);
        }
        recent_[place] = std::move(named);
        return recent_[place];
    }

    // The values of a container: its children of the single name.
    static Values valuesIn(const SafeXml::Element& container, const QString& single) {
        Values values;
        for (const SafeXml::Element& v : container.children) {
            if (v.name == single) {
                values.append(&v);
            }
        }
        return values;
    }

    // One child of an entry: a field's value, or the plural container of its values.
    void take(Entry& entry, std::size_t place, const SafeXml::Element& child) {
        const Named& named = this->named(place, child);
        if (named.field != nullptr) {
            Values values;
            if (!named.single.isEmpty()) {
                values = valuesIn(child, named.single);
            }
            if (values.isEmpty()) {
                values.append(&child);
            }
            apply(entry, *named.field, values);
            return;
        }
        // Neither defined by the file nor one of Tellico's: a field of the user's, said by
        // its name (a checkbox as like as not before syntax 4); a container when its values
        // are named after it.
        const bool container = !named.single.isEmpty() && !child.children.empty() &&
                               child.children.front().name == named.single;
        Values values = container ? valuesIn(child, named.single) : Values{&child};
        if (hasValue(values, true)) {
            entry.movie.customFields.append(container ? named.single : child.name);
        }
    }

    void apply(Entry& entry, const Field& field, const Values& values) const {
        Movie& movie = entry.movie;
        switch (field.role) {
            case Role::Ignored:
                return;
            case Role::Own:
                if (hasValue(values, field.checkbox)) {
                    movie.customFields.append(field.label);
                }
                return;
            case Role::Other:
                if (hasValue(values, field.checkbox)) {
                    movie.otherValues.append(field.label);
                }
                return;
            case Role::Picture:
                movie.picture = movie.picture || hasValue(values, false);
                return;
            case Role::Seen:
                movie.seen = movie.seen || hasValue(values, true);
                return;
            case Role::Loaned:
                entry.loaned = entry.loaned || hasValue(values, true);
                return;
            case Role::Genre:
            case Role::Director:
            case Role::Cast: {
                QStringList& list = field.role == Role::Genre      ? movie.genres
                                    : field.role == Role::Director ? movie.directors
                                                                   : movie.actors;
                bool roles = false;
                for (const SafeXml::Element* v : values) {
                    appendSplit(list, valueText(*v));
                    // A cast's second column is the role, which Reelkeep has no place for.
                    if (field.role == Role::Cast && v->children.size() > 1 &&
                        !v->children[1].text.trimmed().isEmpty()) {
                        roles = true;
                    }
                }
                if (roles) {
                    movie.otherValues.append(QCoreApplication::translate("Catalogue", "Roles"));
                }
                return;
            }
            case Role::Rating:
                if (!values.isEmpty()) {
                    movie.rating = leadingNumber(valueText(*values.front()));
                    movie.ratingScale = fields_.ratingScale;
                }
                return;
            default:
                break;
        }
        QString text = valueText(*values.front());
        for (qsizetype i = 1; i < values.size(); ++i) {
            const QString more = valueText(*values[i]);
            if (!more.isEmpty()) {
                text += text.isEmpty() ? more : QStringLiteral("; ") + more;
            }
        }
        switch (field.role) {
            case Role::Title:
                movie.title = text;
                break;
            case Role::OriginalTitle:
                movie.originalTitle = text;
                break;
            case Role::Year:
                movie.year = text;
                break;
            case Role::Medium:
                movie.medium = text;
                break;
            case Role::Region:
                movie.region = text;
                break;
            case Role::Comment:
                movie.comment = text;
                break;
            case Role::Plot:
                movie.plot = text;
                break;
            default:
                break;
        }
    }

    // Whether the values say anything: a checkbox is ticked by "true", and before syntax 4
    // by the empty element alone.
    bool hasValue(const Values& values, bool checkbox) const {
        for (const SafeXml::Element* v : values) {
            if (!checkbox ? !isBlank(*v)
                          : v->text.trimmed().compare(u"false", Qt::CaseInsensitive) != 0 &&
                                (syntax_ < 4 || !isBlank(*v))) {
                return true;
            }
        }
        return false;
    }

    int syntax_;
    Fields fields_;
    std::vector<Named> recent_;
};

// The 16-bit and 32-bit little-endian numbers of a zip header.
quint32 littleEndian(QByteArrayView bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uchar>(bytes[at + i]);
    }
    return value;
}

// Whether a zip archive's members, as far as their local headers lie within `head`, include
// the collection at the root. Tellico writes it first; a spreadsheet's parts are others.
bool namesCollection(QByteArrayView head) {
    qint64 at = 0;
    while (at + 30 <= head.size() && head.sliced(at).startsWith("PK\x03\x04")) {
        const quint32 flags = littleEndian(head, at + 6, 2);
        const quint32 packed = littleEndian(head, at + 18, 4);
        const qint64 nameSize = littleEndian(head, at + 26, 2);
        const qint64 extraSize = littleEndian(head, at + 28, 2);
        if (at + 30 + nameSize > head.size()) {
            return false;
        }
        const QByteArrayView name = head.sliced(at + 30, nameSize);
        if (name.compare("tellico.xml", Qt::CaseInsensitive) == 0 ||
            name.compare("bookcase.xml", Qt::CaseInsensitive) == 0) {
            return true;
        }
        // A size given only after the data (or in a zip64 field) cannot be passed over.
        if ((flags & 8) != 0 || packed == 0xFFFFFFFF) {
            return false;
        }
        at += 30 + nameSize + extraSize + packed;
    }
    return false;
}

bool isZip(QByteArrayView bytes) {
    return bytes.startsWith("PK");
}

// The document without the control characters that XML does not allow and that Tellico
// once wrote into values (and passes over when it reads them). A document in UTF-16 or
// UTF-32 is left as it stands.
QByteArray withoutControls(QByteArrayView xml) {
    const auto isControl = [](char c) {
        return static_cast<uchar>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    };
    const QByteArrayView start = xml.first(std::min<qsizetype>(xml.size(), 4));
    const bool wide =
        start.contains('\0') || start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF");
    if (wide || std::none_of(xml.begin(), xml.end(), isControl)) {
        return QByteArray::fromRawData(xml.data(), xml.size());
    }
    QByteArray clean;
    clean.reserve(xml.size());
    std::copy_if(xml.begin(), xml.end(), std::back_inserter(clean),
                 [&](char c) { return !isControl(c); });
    return clean;
}

bool isCollectionRoot(QStringView root) {
    return root == u"tellico" || root == u"bookcase";
}

// The syntax version of the root: syntaxVersion, or version in syntax 1.
QString syntaxText(const QXmlStreamAttributes& root) {
    const QStringView syntax = root.value(QLatin1String("syntaxVersion"));
    return (syntax.isEmpty() ? root.value(QLatin1String("version")) : syntax).trimmed().toString();
}

// What the collection holds, by its type or, before syntax 4, its unit; nothing for movies.
std::optional<Holding> holdingOf(const QXmlStreamAttributes& collection) {
    const QStringView type = collection.value(QLatin1String("type")).trimmed();
    const QStringView unit = collection.value(QLatin1String("unit")).trimmed();
    bool numbered = false;
    const int number = type.toInt(&numbered);
    for (const Kind& kind : kKinds) {
        if (numbered ? number == kind.type
                     : QLatin1String(kind.unit).compare(type.isEmpty() ? unit : type,
                                                        Qt::CaseInsensitive) == 0) {
            return kind.holding;
        }
    }
    return Holding::Items;
}

// The document: the root, the collection (its fields, its entries), the borrowers after.
MovieImport::Sheet readDocument(QByteArrayView xml) {
    Builder builder(kProgram);
    // The reader reads the bytes where they are: they stay until it is done.
    const QByteArray document = withoutControls(xml);
    SafeXml::Reader reader(document);
    if (!reader.next()) {
        return builder.fail(reader.fault().isEmpty() ? noCollection() : reader.fault());
    }
    if (!isCollectionRoot(reader.name())) {
        return builder.fail(noCollection());
    }
    const QString version = syntaxText(reader.attributes());
    bool numbered = false;
    const double syntaxNumber = version.toDouble(&numbered);
    numbered = numbered && std::isfinite(syntaxNumber);
    if (numbered && syntaxNumber > kNewestSyntax) {
        return Builder::refuse(newerVersion(kProgram, version));
    }
    // Without a version: the oldest syntax of its root.
    const int syntax = numbered ? static_cast<int>(std::max(syntaxNumber, 1.0))
                       : reader.name() == u"bookcase" ? 1
                                                      : 7;

    std::optional<Collection> collection;
    QString unit;
    std::vector<Entry> entries;
    QHash<QString, QString> borrowerOf;
    QString section;
    QString borrower;
    while (reader.next()) {
        const int depth = reader.depth();
        if (depth == 2) {
            section = reader.name().toString();
            if (section == u"collection" && !collection) {
                if (const std::optional<Holding> holding = holdingOf(reader.attributes())) {
                    return Builder::refuse(notMovies(kProgram, *holding));
                }
                collection.emplace(syntax);
                unit = reader.attributes().value(QLatin1String("unit")).trimmed().toString();
            } else if (section != u"borrowers") {
                section.clear();
                reader.skip();
            }
        } else if (depth == 3 && section == u"collection") {
            const QStringView name = reader.name();
            if (name == u"fields" || name == u"attributes") {
                SafeXml::Element definitions;
                if (reader.readElement(definitions)) {
                    collection->define(definitions);
                }
            } else if (name == u"entry" || name == u"video" || (!unit.isEmpty() && name == unit)) {
                SafeXml::Element element;
                if (!reader.readElement(element)) {
                    break;
                }
                entries.push_back(collection->read(element));
                // One more than a collection may hold is enough to refuse the file.
                if (entries.size() > static_cast<std::size_t>(Builder::kMaxMovies)) {
                    break;
                }
            } else {
                reader.skip();
            }
        } else if (depth == 3 && section == u"borrowers") {
            borrower = reader.attributes().value(QLatin1String("name")).trimmed().toString();
        } else if (depth == 4 && section == u"borrowers" && reader.name() == u"loan") {
            const QString entry =
                reader.attributes().value(QLatin1String("entryRef")).trimmed().toString();
            if (!entry.isEmpty() && !borrowerOf.contains(entry)) {
                borrowerOf.insert(entry, borrower);
            }
        } else {
            reader.skip();
        }
    }
    if (!reader.fault().isEmpty()) {
        return builder.fail(reader.fault());
    }
    if (!collection) {
        return builder.fail(noCollection());
    }
    for (Entry& entry : entries) {
        entry.movie.lentTo = borrowerOf.value(entry.id);
        if (entry.loaned && entry.movie.lentTo.isEmpty()) {
            // Lent, but to whom the file does not say (syntax before 8 keeps no loans).
            entry.movie.otherValues.append(QStringLiteral("Loaned"));
        }
        if (!builder.add(entry.movie)) {
            break;
        }
    }
    return builder.finish();
}

}  // namespace

bool isTellico(QByteArrayView head) {
    if (isZip(head)) {
        return namesCollection(head);
    }
    if (const std::optional<SafeXml::Head> xml = SafeXml::headOf(head)) {
        return isCollectionRoot(xml->root);
    }
    // A document that the XML reader turns away at once (entities of its own) is still
    // Tellico's by its document type, so that the refusal says why.
    QByteArrayView start = head.first(std::min<qsizetype>(head.size(), 1024));
    if (start.startsWith("\xEF\xBB\xBF")) {
        start = start.sliced(3);
    }
    return (start.startsWith("<?xml") || start.startsWith("<!DOCTYPE")) &&
           (start.contains("<!DOCTYPE tellico") || start.contains("<!DOCTYPE bookcase"));
}

MovieImport::Sheet readTellico(QByteArrayView bytes) {
    if (!isZip(bytes)) {
        return readDocument(bytes);
    }
    const ZipMember member =
        unzipMember(bytes, {"tellico.xml", "bookcase.xml"}, kMaxUnpackedMb * 1024 * 1024);
    switch (member.status) {
        case ZipMember::Found:
            return readDocument(member.bytes);
        case ZipMember::TooLarge:
            return Builder(kProgram).fail(unpacksTooLarge(kMaxUnpackedMb));
        case ZipMember::Damaged:
            break;
        case ZipMember::Missing:
            // An archive whose first member is the collection, yet that cannot be opened, is
            // damaged; any other holds no collection of Tellico's.
            if (!namesCollection(bytes)) {
                return Builder(kProgram).fail(noCollection());
            }
            break;
    }
    return Builder(kProgram).fail(
        QCoreApplication::translate("SheetFile", "the archive is damaged"));
}

}  // namespace Catalogue
