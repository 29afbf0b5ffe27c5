// Ant Movie Catalog's collections: the binary .amc (versions 3.1 to 4.2) and the XML it
// saves. Both come to one record of texts a movie, field by field, which then becomes the
// movie the Builder takes.
//
// The binary file is a 65-byte text header naming the version, the owner's strings, from
// 4.0 on the definitions of the user's own fields, then the movies one after another up to
// the end of the file (no count is stored). Integers are four bytes, little-endian, and -1
// is empty; a string is a four-byte length and that many bytes of Windows-1252.
#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"
#include "exchange/safe_xml.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>

namespace Catalogue {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

constexpr const char* kProgram = "Ant Movie Catalog";

// A version as a number: 3.5 is 35.
constexpr int kNewest = 42;
// The layouts of the binary file, oldest first; a version between two is read as the older.
constexpr std::array<int, 6> kLayouts = {31, 33, 35, 40, 41, 42};

// The fields of a movie, in the order of the binary record, then those only the XML has.
enum Field {
    kNumber,
    kDate,
    kDateWatched,
    kUserRating,
    kRating,
    kYear,
    kLength,
    kVideoBitrate,
    kAudioBitrate,
    kDisks,
    kColorTag,
    kChecked,
    kMediaLabel,
    kMediaType,
    kSource,
    kBorrower,
    kOriginalTitle,
    kTranslatedTitle,
    kDirector,
    kProducer,
    kWriter,
    kComposer,
    kCountry,
    kCategory,
    kCertification,
    kActors,
    kUrl,
    kDescription,
    kComments,
    kFilePath,
    kVideoFormat,
    kAudioFormat,
    kResolution,
    kFramerate,
    kLanguages,
    kSubtitles,
    kSize,
    // Only in the XML: the picture's path and a title made for other programs.
    kPicture,
    kFormattedTitle,
    kFieldCount
};

enum class Type { Integer, Boolean, String };
constexpr int kXmlOnly = 99;

struct FieldInfo {
    // The attribute of the XML.
    QStringView name;
    Type type;
    // The first version whose binary record holds it (kXmlOnly for none).
    int since;
    // How the program labels a value Reelkeep keeps nowhere; nullptr for the values it
    // takes and for bookkeeping.
    const char* label;
    // Written on several lines.
    bool multiLine;
};

// clang-format off
constexpr FieldInfo kFields[kFieldCount] = {
    {u"Number", Type::Integer, 31, nullptr, false},
    {u"Date", Type::Integer, 31, nullptr, false},
    {u"DateWatched", Type::Integer, 42, nullptr, false},
    {u"UserRating", Type::Integer, 42, nullptr, false},
    {u"Rating", Type::Integer, 31, nullptr, false},
    {u"Year", Type::Integer, 31, nullptr, false},
    {u"Length", Type::Integer, 31, "Length", false},
    {u"VideoBitrate", Type::Integer, 31, "Video Bitrate", false},
    {u"AudioBitrate", Type::Integer, 31, "Audio Bitrate", false},
    {u"Disks", Type::Integer, 31, "Disks", false},
    {u"ColorTag", Type::Integer, 41, "Color Tag", false},
    {u"Checked", Type::Boolean, 31, nullptr, false},
    {u"MediaLabel", Type::String, 31, "Media Label", false},
    {u"MediaType", Type::String, 33, nullptr, false},
    {u"Source", Type::String, 33, "Source", false},
    {u"Borrower", Type::String, 31, nullptr, false},
    {u"OriginalTitle", Type::String, 31, nullptr, false},
    {u"TranslatedTitle", Type::String, 31, nullptr, false},
    {u"Director", Type::String, 31, nullptr, false},
    {u"Producer", Type::String, 31, "Producer", false},
    {u"Writer", Type::String, 42, "Writer", false},
    {u"Composer", Type::String, 42, "Composer", false},
    {u"Country", Type::String, 31, "Country", false},
    {u"Category", Type::String, 31, nullptr, false},
    {u"Certification", Type::String, 42, "Certification", false},
    {u"Actors", Type::String, 31, nullptr, true},
    {u"URL", Type::String, 31, "URL", false},
    {u"Description", Type::String, 31, nullptr, true},
    {u"Comments", Type::String, 31, nullptr, true},
    {u"FilePath", Type::String, 42, "File Path", false},
    {u"VideoFormat", Type::String, 31, "Video Format", false},
    {u"AudioFormat", Type::String, 31, "Audio Format", false},
    {u"Resolution", Type::String, 31, "Resolution", false},
    {u"Framerate", Type::String, 31, "Framerate", false},
    {u"Languages", Type::String, 31, "Languages", false},
    {u"Subtitles", Type::String, 31, "Subtitles", false},
    {u"Size", Type::String, 31, "Size", false},
    {u"Picture", Type::String, kXmlOnly, nullptr, false},
    {u"FormattedTitle", Type::String, kXmlOnly, nullptr, false},
};
// clang-format on

// One movie as the file holds it: a text a field, empty where the field is.
struct Record {
    std::array<QString, kFieldCount> values;
    // The scales of the two ratings: 0-10 in the XML and in the oldest files, else 0-100.
    double ratingScale = 10;
    double userRatingScale = 10;
    bool picture = false;
    bool extras = false;
    // The labels of the user's own fields that have a value.
    QStringList customFields;
    // The names of values the file holds beyond the known fields.
    QStringList unknown;
};

// An integer's text: a negative one is no value.
QString integerText(qint64 n) {
    return n < 0 ? QString() : QString::number(n);
}

// Whether a field holds anything: a number holds nothing at 0 or below ("-1", "0.0").
bool hasValue(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    // Most numbers are whole ones, told without a parse.
    bool digits = true;
    bool nonZero = false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            digits = false;
            break;
        }
        nonZero = nonZero || c != u'0';
    }
    if (digits) {
        return nonZero;
    }
    const QChar first = text.front();
    if (first.isDigit() || first == u'-' || first == u'.') {
        bool number = false;
        const double n = text.toDouble(&number);
        if (number) {
            return n > 0;
        }
    }
    return !text.trimmed().isEmpty();
}

// The disc region, which the program keeps nowhere but in the video format's text
// ("DivX 5 Region 2").
QString regionIn(const QString& videoFormat) {
    if (!videoFormat.contains(QLatin1String("egion"), Qt::CaseInsensitive)) {
        return QString();
    }
    static const QRegularExpression region(QStringLiteral("\\bregion\\s*[0-8]\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return region.match(videoFormat).captured();
}

std::optional<double> ratingOf(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

Movie movieOf(const Record& r) {
    const auto& v = r.values;
    Movie m;
    m.originalTitle = v[kOriginalTitle];
    m.title = v[kTranslatedTitle].trimmed().isEmpty() ? v[kOriginalTitle] : v[kTranslatedTitle];
    m.year = hasValue(v[kYear]) ? v[kYear] : QString();
    m.medium = v[kMediaType];
    m.region = regionIn(v[kVideoFormat]);
    m.genres = splitList(v[kCategory], u",/");
    // The user's own rating where it is set; else the rating, which before it came was the
    // user's as well. The one not taken, or one that is no number, is left behind.
    const bool own = !v[kUserRating].isEmpty();
    const Field rating = own ? kUserRating : kRating;
    m.rating = ratingOf(v[rating]);
    m.ratingScale = own ? r.userRatingScale : r.ratingScale;
    for (const Field f : {kUserRating, kRating}) {
        if ((f != rating || !m.rating) && hasValue(v[f])) {
            m.otherValues.append(kFields[f].name.toString());
        }
    }
    m.comment = v[kComments];
    m.plot = v[kDescription];
    m.directors = splitList(v[kDirector], u",\n");
    m.actors = splitList(v[kActors], u",\n");
    m.lentTo = v[kBorrower].trimmed();
    m.seen = hasValue(v[kDateWatched]);
    m.picture = r.picture || hasValue(v[kPicture]);
    m.customFields = r.customFields;
    for (int f = 0; f < kFieldCount; ++f) {
        if (kFields[f].label != nullptr && hasValue(v[f])) {
            m.otherValues.append(QLatin1String(kFields[f].label));
        }
    }
    if (r.extras) {
        m.otherValues.append(QStringLiteral("Extras"));
    }
    m.otherValues += r.unknown;
    return m;
}

// ---- The binary file ----

// The header is 65 bytes of text that start with " AMC_" and the version ("AMC_4.2").
constexpr qsizetype kHeaderSize = 65;

// The headers of the versions before 3.1, whose records are of another kind, and the
// versions they stand for.
struct OldHeader {
    const char* text;
    const char* versions;
};
constexpr OldHeader kOldHeaders[] = {
    {"ANSYsoft Movie Catalog", "1.0\u20132.1"},
    {"Ant Movie Catalog www.buypin.com", "3.0"},
};
// Where an old header's text may start: after a blank or a length byte.
constexpr qsizetype kOldHeaderOffset = 4;

// The version of a header " AMC_x.y ...", as a number (3.5 as 35) and as it is written, or
// nothing.
struct Version {
    int number = 0;
    QString text;
};
std::optional<Version> versionOf(QByteArrayView head) {
    if (!head.startsWith(" AMC_")) {
        return std::nullopt;
    }
    auto digits = [&head](qsizetype at, qsizetype& end) {
        end = at;
        while (end < head.size() && end - at < 3 && head[end] >= '0' && head[end] <= '9') {
            ++end;
        }
        return head.sliced(at, end - at);
    };
    qsizetype end = 0;
    const QByteArrayView major = digits(5, end);
    if (major.isEmpty() || end >= head.size() || head[end] != '.') {
        return std::nullopt;
    }
    const QByteArrayView minor = digits(end + 1, end);
    if (minor.isEmpty()) {
        return std::nullopt;
    }
    // A minor version past 9 is newer than any of its major version.
    Version v;
    v.number = major.toInt() * 10 + std::min(minor.toInt(), 9);
    v.text = QString::fromLatin1(major) + QLatin1Char('.') + QString::fromLatin1(minor);
    return v;
}

const OldHeader* oldHeaderOf(QByteArrayView head) {
    for (const OldHeader& old : kOldHeaders) {
        const qsizetype at = head.first(std::min<qsizetype>(head.size(), 64)).indexOf(old.text);
        if (at >= 0 && at <= kOldHeaderOffset) {
            return &old;
        }
    }
    return nullptr;
}

// The file's bytes read from the front; every read is checked against what is left.
class Bytes {
public:
    Bytes(QByteArrayView bytes, qsizetype at) : bytes_(bytes), at_(at) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    qsizetype left() const { return bytes_.size() - at_; }

    bool skip(qint64 n) {
        if (n < 0 || n > left()) {
            return false;
        }
        at_ += static_cast<qsizetype>(n);
        return true;
    }
    bool integer(qint32& out) {
        if (left() < 4) {
            return false;
        }
        out = qFromLittleEndian<qint32>(bytes_.data() + at_);
        at_ += 4;
        return true;
    }
    bool boolean(bool& out) {
        if (left() < 1) {
            return false;
        }
        out = bytes_[at_++] != 0;
        return true;
    }
    // A length read as unsigned: -1 is four gigabytes, past the end of any file here.
    bool string(QByteArrayView& out) {
        if (left() < 4) {
            return false;
        }
        const quint32 length = qFromLittleEndian<quint32>(bytes_.data() + at_);
        if (length > static_cast<quint64>(left() - 4)) {
            return false;
        }
        out = bytes_.sliced(at_ + 4, length);
        at_ += 4 + static_cast<qsizetype>(length);
        return true;
    }
    bool text(QString& out) {
        QByteArrayView s;
        if (!string(s)) {
            return false;
        }
        out = s.isEmpty() ? QString() : fromCp1252(s);
        return true;
    }
    bool skipStrings(int n) {
        QByteArrayView s;
        for (int i = 0; i < n; ++i) {
            if (!string(s)) {
                return false;
            }
        }
        return true;
    }
    // A picture: its name (an extension when it is embedded, else a path), then its
    // bytes. Whether there is one.
    bool picture(bool& present) {
        QByteArrayView name;
        qint32 size = 0;
        if (!string(name) || !integer(size) || !skip(static_cast<quint32>(size))) {
            return false;
        }
        present = size != 0 || !name.trimmed().isEmpty();
        return true;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_;
};

// Passes over the owner's name, mail, site and description (and, before 3.5, the ICQ
// number), and reads the labels of the user's own fields.
bool readPreamble(Bytes& in, int version, QStringList& customLabels) {
    if (!in.skipStrings(version < 35 ? 5 : 4)) {
        return false;
    }
    if (version < 40) {
        return true;
    }
    qint32 count = 0;
    if (!in.skipStrings(2) || !in.integer(count) || count < 0) {
        return false;
    }
    const bool extended = version >= 41;
    // Each definition takes this much at least, so a count can be checked before any of
    // them is read.
    const qint64 smallest = extended ? 36 : 22;
    if (count > in.left() / smallest) {
        return false;
    }
    for (qint32 i = 0; i < count; ++i) {
        QString tag;
        QString name;
        QString type;
        bool flag = false;
        if (!in.text(tag) || !in.text(name) || (extended && !in.skipStrings(1)) || !in.text(type) ||
            !in.skipStrings(extended ? 2 : 1) || !in.boolean(flag) ||
            (extended && (!in.skip(4) || !in.skip(2))) || !in.boolean(flag) || !in.skipStrings(1)) {
            return false;
        }
        if (type.compare(QLatin1String("ftList"), Qt::CaseInsensitive) == 0) {
            qint32 choices = 0;
            if (!in.integer(choices) || choices < 0 || !in.skipStrings(choices) ||
                (extended && !in.skip(4))) {
                return false;
            }
        }
        customLabels.append(name.trimmed().isEmpty() ? tag : name);
    }
    return true;
}

bool readRecord(Bytes& in, int version, const QStringList& customLabels, Record& r) {
    for (int f = 0; f < kFieldCount; ++f) {
        const FieldInfo& info = kFields[f];
        if (version < info.since) {
            continue;
        }
        QString& value = r.values[f];
        bool flag = false;
        qint32 n = 0;
        switch (info.type) {
            case Type::Integer:
                if (!in.integer(n)) {
                    return false;
                }
                value = integerText(n);
                break;
            case Type::Boolean:
                if (!in.boolean(flag)) {
                    return false;
                }
                break;
            case Type::String:
                if (!in.text(value)) {
                    return false;
                }
                if (info.multiLine && value.contains(QLatin1Char('\r'))) {
                    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                }
                break;
        }
    }
    if (!in.picture(r.picture)) {
        return false;
    }
    r.ratingScale = version < 35 ? 10 : 100;
    r.userRatingScale = 100;
    for (const QString& label : customLabels) {
        QByteArrayView value;
        if (!in.string(value)) {
            return false;
        }
        if (!value.trimmed().isEmpty()) {
            r.customFields.append(label);
        }
    }
    if (version < 42) {
        return true;
    }
    // The extras: a check mark, seven texts and a picture each.
    constexpr qint64 kSmallestExtra = 1 + 7 * 4 + 4 + 4;
    qint32 extras = 0;
    if (!in.integer(extras) || extras < 0 || extras > in.left() / kSmallestExtra) {
        return false;
    }
    for (qint32 i = 0; i < extras; ++i) {
        bool flag = false;
        if (!in.boolean(flag) || !in.skipStrings(7) || !in.picture(flag)) {
            return false;
        }
    }
    r.extras = extras > 0;
    return true;
}

MovieImport::Sheet readBinary(QByteArrayView bytes, const Version& version) {
    Builder builder(kProgram);
    if (version.number > kNewest) {
        return Builder::refuse(newerVersion(kProgram, version.text));
    }
    if (version.number < kLayouts.front()) {
        return builder.fail(
            QCoreApplication::translate("Catalogue",
                                        "it is of format version %1, older than Reelkeep can read")
                .arg(version.text));
    }
    int layout = kLayouts.front();
    for (int known : kLayouts) {
        if (known <= version.number) {
            layout = known;
        }
    }
    if (bytes.size() < kHeaderSize) {
        return builder.fail(pastTheEnd());
    }
    Bytes in(bytes, kHeaderSize);
    QStringList customLabels;
    if (!readPreamble(in, layout, customLabels)) {
        return builder.fail(pastTheEnd());
    }
    while (!in.atEnd()) {
        Record r;
        if (!readRecord(in, layout, customLabels, r)) {
            return builder.fail(pastTheEnd());
        }
        if (!builder.add(movieOf(r))) {
            break;
        }
    }
    return builder.finish();
}

// ---- The XML ----

// The attributes in the order the program writes them.
constexpr Field kXmlOrder[] = {
    kNumber,      kChecked,       kColorTag,        kMediaLabel,     kMediaType,
    kSource,      kDate,          kBorrower,        kDateWatched,    kUserRating,
    kRating,      kOriginalTitle, kTranslatedTitle, kFormattedTitle, kDirector,
    kProducer,    kWriter,        kComposer,        kActors,         kCountry,
    kYear,        kLength,        kCategory,        kCertification,  kUrl,
    kDescription, kComments,      kFilePath,        kVideoFormat,    kVideoBitrate,
    kAudioFormat, kAudioBitrate,  kResolution,      kFramerate,      kLanguages,
    kSubtitles,   kSize,          kDisks,           kPicture,
};
constexpr int kXmlFields = static_cast<int>(std::size(kXmlOrder));
static_assert(kXmlFields == kFieldCount);

// The field of an attribute, or -1. It is looked for from `hint` on, where the one after
// the last found is: in the order the program writes them each is a step or two further.
int fieldNamed(QStringView name, int& hint) {
    for (int i = 0; i < kXmlFields; ++i) {
        const int at = (hint + i) % kXmlFields;
        if (kFields[kXmlOrder[at]].name == name) {
            hint = at + 1;
            return kXmlOrder[at];
        }
    }
    return -1;
}

Record recordOf(const SafeXml::Element& movie, const QHash<QString, QString>& customLabels) {
    Record r;
    int hint = 0;
    for (const QXmlStreamAttribute& a : movie.attributes) {
        const QStringView name = a.name();
        const int f = fieldNamed(name, hint);
        if (f >= 0) {
            QString value = a.value().toString();
            if (kFields[f].multiLine) {
                value.replace(QLatin1Char('|'), QLatin1Char('\n'));
            }
            // -1 is empty, as in the binary file.
            const bool negative = kFields[f].type == Type::Integer && value.startsWith(u'-');
            r.values[f] = negative ? QString() : value;
        } else if (!a.value().trimmed().isEmpty()) {
            r.unknown.append(name.toString());
        }
    }
    for (const SafeXml::Element& child : movie.children) {
        if (child.name == u"CustomFields") {
            for (const QXmlStreamAttribute& a : child.attributes) {
                if (!a.value().trimmed().isEmpty()) {
                    const QString tag = a.name().toString();
                    r.customFields.append(customLabels.value(tag, tag));
                }
            }
        } else if (child.name == u"Extras") {
            r.extras = r.extras || !child.children.empty();
        } else if (!child.attributes.isEmpty() || !child.allText().trimmed().isEmpty()) {
            r.unknown.append(child.name);
        }
    }
    return r;
}

MovieImport::Sheet readXml(QByteArrayView bytes) {
    Builder builder(kProgram);
    SafeXml::Reader xml(bytes);
    auto failed = [&] {
        return builder.fail(xml.fault().isEmpty() ? noCollection() : xml.fault());
    };
    if (!xml.next() || xml.name() != u"AntMovieCatalog") {
        return failed();
    }
    const QString format = xml.attributes().value(QLatin1String("Format")).trimmed().toString();
    bool numeric = false;
    if (format.toInt(&numeric) > kNewest && numeric) {
        return Builder::refuse(newerVersion(kProgram, format));
    }
    QHash<QString, QString> customLabels;
    bool catalog = false;
    SafeXml::Element e;
    while (xml.next()) {
        const QStringView name = xml.name();
        if (name == u"Catalog") {
            catalog = true;
        } else if (name == u"CustomFieldsProperties") {
            if (!xml.readElement(e)) {
                break;
            }
            for (const SafeXml::Element& field : e.children) {
                const QString tag = field.attribute(u"Tag");
                const QString label = field.attribute(u"Name").trimmed();
                customLabels.insert(tag, label.isEmpty() ? tag : label);
            }
        } else if (name == u"Movie") {
            if (!xml.readElement(e)) {
                break;
            }
            if (!builder.add(movieOf(recordOf(e, customLabels)))) {
                return builder.finish();
            }
        }
    }
    if (!xml.fault().isEmpty() || !catalog) {
        return failed();
    }
    return builder.finish();
}

}  // namespace

bool isAntMovieCatalog(QByteArrayView head) {
    if (versionOf(head) || oldHeaderOf(head) != nullptr) {
        return true;
    }
    if (const std::optional<SafeXml::Head> xml = SafeXml::headOf(head)) {
        return xml->root == u"AntMovieCatalog";
    }
    // A document that cannot be read at its head (it declares entities) but whose type
    // names the program's root is the program's, and the reader says why it is refused.
    return head.first(std::min<qsizetype>(head.size(), 1024)).contains("<!DOCTYPE AntMovieCatalog");
}

MovieImport::Sheet readAntMovieCatalog(QByteArrayView bytes) {
    if (const std::optional<Version> version = versionOf(bytes)) {
        return readBinary(bytes, *version);
    }
    if (const OldHeader* old = oldHeaderOf(bytes)) {
        return readBinary(bytes, Version{0, QString::fromUtf8(old->versions)});
    }
    return readXml(bytes);
}

}  // namespace Catalogue
