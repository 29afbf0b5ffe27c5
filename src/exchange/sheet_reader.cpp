#include "exchange/sheet_reader.h"

#include "exchange/zip_memory.h"

#include <minizip/unzip.h>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace SheetFile {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

// A file that cannot be read: the message for the user. Thrown inside the reader only.
struct Unreadable {
    QString message;
};

// The message is one line, whatever bits of the file it quotes.
[[noreturn]] void fail(QString message) {
    for (QChar& c : message) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    throw Unreadable{message};
}

[[noreturn]] void notASheet(const QString& why) {
    fail(Text::tr("the file is not a spreadsheet Reelkeep can read: %1").arg(why));
}

[[noreturn]] void tooLarge() {
    fail(Text::tr("the spreadsheet unpacks to more than %1 MB; nothing is imported")
             .arg(kMaxUnpackedBytes / (1024 * 1024)));
}

// The bounds a sheet may not pass, each said with its number.
constexpr const char* kTooManyColumns =
    QT_TRANSLATE_NOOP("SheetFile", "the sheet has more than %1 columns; nothing is imported");
constexpr const char* kTooManyRows =
    QT_TRANSLATE_NOOP("SheetFile", "the sheet has more than %1 rows; nothing is imported");
constexpr const char* kTooManyCells =
    QT_TRANSLATE_NOOP("SheetFile", "the sheet has more than %1 cells; nothing is imported");

[[noreturn]] void pastBound(qint64 bound, const char* text) {
    fail(Text::tr(text).arg(bound));
}

void checkXml(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError()) {
        notASheet(Text::tr("its part %1 is not well-formed (line %2: %3)")
                      .arg(part, QString::number(xml.lineNumber()), xml.errorString().left(200)));
    }
}

// The part of the archive being read, inflated as the XML reader asks for more, never
// past the size its archive declares.
class PartDevice : public QIODevice {
public:
    enum Failure { kNone, kDamaged, kTooLarge };

    void start(unzFile zip, qint64 size) {
        zip_ = zip;
        left_ = size;
        failure_ = kNone;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    Failure failure() const { return failure_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (failure_ != kNone) {
            return -1;
        }
        const int got = unzReadCurrentFile(zip_, data, unsigned(std::min<qint64>(most, 1 << 20)));
        if (got < 0) {
            failure_ = kDamaged;
            return -1;
        }
        left_ -= got;
        if (left_ < 0) {
            failure_ = kTooLarge;
            return -1;
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    unzFile zip_ = nullptr;
    qint64 left_ = 0;
    Failure failure_ = kNone;
};

// The zip archive in memory, and the parts read from it, one at a time, within
// kMaxUnpackedBytes.
class Archive {
public:
    explicit Archive(QByteArrayView bytes)
        : file_{QByteArray::fromRawData(bytes.data(), bytes.size())} {
        zlib_filefunc64_def functions = zipMemoryFunctions(file_);
        zip_ = unzOpen2_64("archive", &functions);
        if (zip_ == nullptr) {
            notASheet(Text::tr("the archive is damaged"));
        }
    }
    ~Archive() { unzClose(zip_); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // Whether the archive has the part, whose name is matched ignoring case.
    bool has(const QString& name) {
        const QByteArray utf8 = name.toUtf8();
        return utf8.size() < 256 && unzLocateFile(zip_, utf8.constData(), 2) == UNZ_OK;
    }

    // Starts reading the part through part(); false when the archive has none. The size
    // the archive declares for it counts against the bound at once, and no more than that
    // is inflated.
    bool open(const QString& name) {
        if (!has(name)) {
            return false;
        }
        unz_file_info64 info = {};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            damaged(name);
        }
        if (info.uncompressed_size > ZPOS64_T(kMaxUnpackedBytes - unpacked_)) {
            tooLarge();
        }
        unpacked_ += qint64(info.uncompressed_size);
        if (unzOpenCurrentFile(zip_) != UNZ_OK) {
            damaged(name);
        }
        name_ = name;
        part_.start(zip_, qint64(info.uncompressed_size));
        return true;
    }

    QIODevice& part() { return part_; }

    // Ends the part being read. A part that could not be inflated fails first, then a fault
    // of its XML; `whole` reads the rest of it, so that its checksum is checked too.
    void close(const QXmlStreamReader* xml, bool whole = true) {
        if (whole) {
            char rest[16384];
            while (part_.read(rest, sizeof rest) > 0) {
            }
        }
        part_.close();
        const bool checked = unzCloseCurrentFile(zip_) == UNZ_OK;
        if (part_.failure() == PartDevice::kTooLarge) {
            tooLarge();
        }
        if (part_.failure() == PartDevice::kDamaged || !checked) {
            damaged(name_);
        }
        if (xml != nullptr) {
            checkXml(*xml, name_);
        }
    }

    // Counts bytes of text the reader makes beyond what it unpacks (spaces written as a
    // count).
    void charge(qint64 bytes) {
        unpacked_ += bytes;
        if (unpacked_ > kMaxUnpackedBytes) {
            tooLarge();
        }
    }

private:
    [[noreturn]] static void damaged(const QString& name) {
        notASheet(Text::tr("its part %1 is damaged").arg(name));
    }

    ZipMemoryFile file_;
    unzFile zip_ = nullptr;
    qint64 unpacked_ = 0;
    QString name_;
    PartDevice part_;
};

// Gathers the cells of one row and gives the row to `take`, within the bounds.
class Rows {
public:
    explicit Rows(const std::function<bool(Csv::Record&)>& take) : take_(take) {}

    // Puts `value` into `count` cells from `column` on (0-based) in the row being read.
    void put(qint64 column, const QString& value, qint64 count = 1) {
        if (value.isEmpty()) {
            return;
        }
        const qint64 end = column + count;
        if (end > kMaxColumns) {
            pastBound(kMaxColumns, kTooManyColumns);
        }
        if (end > fields_.size()) {
            spend(end - fields_.size());
            fields_.resize(static_cast<qsizetype>(end));
        }
        for (auto c = static_cast<qsizetype>(column); c < end; ++c) {
            fields_[c] = value;
        }
    }

    // Ends the row being read, which stands `count` times from row `line` on; gives false
    // when `take` says to stop.
    bool end(qint64 line, qint64 count = 1) {
        if (fields_.isEmpty()) {
            return true;
        }
        Csv::Record record;
        for (qint64 k = 0; k < count; ++k) {
            if (line + k > kMaxRows) {
                pastBound(kMaxRows, kTooManyRows);
            }
            if (k > 0) {
                spend(fields_.size());
            }
            record.line = static_cast<int>(line + k);
            record.fields = k + 1 < count ? fields_ : std::move(fields_);
            if (!take_(record)) {
                return false;
            }
        }
        fields_.clear();
        return true;
    }

private:
    void spend(qint64 cells) {
        cells_ += cells;
        if (cells_ > kMaxCells) {
            pastBound(kMaxCells, kTooManyCells);
        }
    }

    const std::function<bool(Csv::Record&)>& take_;
    QStringList fields_;
    qint64 cells_ = 0;
};

// A number as a user types it: the shortest text that reads back as the same number, without
// an exponent for everyday sizes. Anything that is no number stays as it stands.
QString numberText(QStringView raw) {
    char digits[64];
    if (raw.size() >= qsizetype(sizeof digits)) {
        return raw.toString();
    }
    qsizetype n = 0;
    for (QChar c : raw) {
        digits[n++] = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    }
    const char* begin = digits + (n > 0 && digits[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, digits + n, value);
    if (error != std::errc() || stop != digits + n || !std::isfinite(value)) {
        return raw.toString();
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    const double size = std::fabs(value);
    const auto format =
        size >= 1e-6 && size < 1e21 ? std::chars_format::fixed : std::chars_format::general;
    char text[400];
    const auto [end, ignored] = std::to_chars(text, text + sizeof text, value, format);
    Q_UNUSED(ignored);
    return QString::fromLatin1(text, end - text);
}

// "YYYY-MM-DD" when the text starts with a date so written, else nothing.
std::optional<QString> isoDate(QStringView text) {
    const QStringView head = text.left(10);
    const QDate date = QDate::fromString(head.toString(), Qt::ISODate);
    if (head.size() != 10 || !date.isValid()) {
        return std::nullopt;
    }
    return head.toString();
}

// ---- .xlsx ---------------------------------------------------------------------------------

// Texts in the workbook write a character XML cannot hold as "_x" and four hex digits and
// "_" ("_x000D_"); "_x005F_" is the "_" that starts such a sequence as it stands.
QString unescaped(QString text) {
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            const QStringView digits = QStringView(text).sliced(i + 2, 4);
            if (std::all_of(digits.begin(), digits.end(), [](QChar c) {
                    return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
                })) {
                out.append(QChar(static_cast<char16_t>(digits.toUInt(nullptr, 16))));
                i += 7;
                continue;
            }
        }
        out.append(text[i++]);
    }
    return out;
}

bool named(const QXmlStreamReader& xml, const char* name) {
    return xml.name() == QLatin1String(name);
}

// An attribute by its local name whatever its prefix; `qualified` asks for one with a prefix
// (r:id), which a plain attribute of the same name (id) is not.
QStringView attribute(const QXmlStreamReader& xml, const char* name, bool qualified = false) {
    // A const copy: going through the reader's own would copy every attribute first.
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == QLatin1String(name) && (!qualified || !a.prefix().isEmpty())) {
            return a.value();
        }
    }
    return {};
}

// The text of a shared string or an inline one: its <t>, or the <t> of each run, without
// the phonetic readings.
QString richText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (named(xml, "t")) {
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (named(xml, "r")) {
            while (xml.readNextStartElement()) {
                if (named(xml, "t")) {
                    text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return unescaped(std::move(text));
}

// A part's place in the archive from a relationship's target: relative to the folder of
// the part that points, or from the root with a leading "/".
QString partPath(const QString& folder, QStringView target) {
    QStringList path;
    const QString whole =
        target.startsWith(u'/') ? target.sliced(1).toString() : folder + target.toString();
    for (const QString& step : whole.split(QLatin1Char('/'))) {
        if (step == QLatin1String("..")) {
            if (!path.isEmpty()) {
                path.removeLast();
            }
        } else if (!step.isEmpty() && step != QLatin1String(".")) {
            path.append(step);
        }
    }
    return path.join(QLatin1Char('/'));
}

QString folderOf(const QString& part) {
    return part.left(part.lastIndexOf(QLatin1Char('/')) + 1);
}

// The relationships of a part: target part by id, and by type's last word ("styles").
struct Relations {
    QHash<QString, QString> byId;
    QHash<QString, QString> byType;
};

Relations relationsOf(Archive& archive, const QString& part) {
    Relations relations;
    const QString folder = folderOf(part);
    const QString name =
        folder + QLatin1String("_rels/") + part.mid(folder.size()) + QLatin1String(".rels");
    if (!archive.open(name)) {
        return relations;
    }
    QXmlStreamReader xml(&archive.part());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml, "Relationship") &&
            attribute(xml, "TargetMode") != QLatin1String("External")) {
            const QString target = partPath(folder, attribute(xml, "Target"));
            const QStringView type = attribute(xml, "Type");
            relations.byId.insert(attribute(xml, "Id").toString(), target);
            relations.byType.insert(type.sliced(type.lastIndexOf(u'/') + 1).toString(), target);
        }
    }
    archive.close(&xml);
    return relations;
}

// Whether a number format of the workbook's own shows a date: a day, month or year outside
// quotes and brackets. A month beside hours or seconds is the minutes of a time.
bool isDateFormat(QStringView code) {
    bool dayOrYear = false;
    bool month = false;
    bool time = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        switch (code[i].toLower().unicode()) {
            case u'"':
                i = code.indexOf(u'"', i + 1);
                if (i < 0) {
                    i = code.size();
                }
                break;
            case u'[':
                i = code.indexOf(u']', i + 1);
                if (i < 0) {
                    i = code.size();
                }
                break;
            case u'\\':
            case u'_':
            case u'*':
                ++i;
                break;
            case u'd':
            case u'y':
                dayOrYear = true;
                break;
            case u'm':
                month = true;
                break;
            case u'h':
            case u's':
                time = true;
                break;
            default:
                break;
        }
    }
    return dayOrYear || (month && !time);
}

// Whether each cell style (by its index) shows a date.
std::vector<bool> dateStyles(Archive& archive, const QString& part) {
    if (!archive.open(part)) {
        return {};
    }
    QHash<int, bool> customIsDate;
    std::vector<int> formats;
    QXmlStreamReader xml(&archive.part());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (named(xml, "numFmt")) {
            customIsDate.insert(attribute(xml, "numFmtId").toInt(),
                                isDateFormat(attribute(xml, "formatCode")));
        } else if (named(xml, "cellXfs")) {
            while (xml.readNextStartElement()) {
                if (named(xml, "xf")) {
                    formats.push_back(attribute(xml, "numFmtId").toInt());
                }
                xml.skipCurrentElement();
            }
        }
    }
    archive.close(&xml);
    std::vector<bool> dates;
    dates.reserve(formats.size());
    for (const int id : formats) {
        const bool builtIn = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
        dates.push_back(customIsDate.value(id, builtIn));
    }
    return dates;
}

std::vector<QString> sharedStrings(Archive& archive, const QString& part) {
    std::vector<QString> strings;
    if (!archive.open(part)) {
        return strings;
    }
    QXmlStreamReader xml(&archive.part());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml, "si")) {
            strings.push_back(richText(xml));
        }
    }
    archive.close(&xml);
    return strings;
}

// A date's serial number as "YYYY-MM-DD": day 1 is 1900-01-01, and day 60 the 29th of
// February 1900, which the first spreadsheets counted; in the 1904 system day 0 is
// 1904-01-01. Nothing for a number no date has.
std::optional<QString> serialDate(QStringView raw, bool from1904) {
    bool ok = false;
    const double serial = raw.toDouble(&ok);
    if (!ok || !(serial >= 0 && serial < 2958466)) {
        return std::nullopt;
    }
    const auto day = static_cast<qint64>(std::floor(serial));
    if (from1904) {
        return QDate(1904, 1, 1).addDays(day).toString(Qt::ISODate);
    }
    if (day == 60) {
        return QStringLiteral("1900-02-29");
    }
    return QDate(1899, 12, day < 60 ? 31 : 30).addDays(day).toString(Qt::ISODate);
}

// Column number (0-based) of a cell reference such as "C7"; the digits are the row's.
qint64 referenceColumn(QStringView reference) {
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t c = reference[i].toUpper().unicode();
        if (c < u'A' || c > u'Z') {
            break;
        }
        column = column * 26 + (c - u'A' + 1);
        if (column > kMaxColumns) {
            pastBound(kMaxColumns, kTooManyColumns);
        }
    }
    if (column == 0) {
        notASheet(Text::tr("the cell reference \"%1\" names no column")
                      .arg(reference.left(20).toString()));
    }
    return column - 1;
}

struct Workbook {
    QString sheet;
    std::vector<QString> strings;
    std::vector<bool> dateStyles;
    bool from1904 = false;
};

Workbook openWorkbook(Archive& archive) {
    const QString workbookPart =
        relationsOf(archive, QString())
            .byType.value(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
    if (!archive.open(workbookPart)) {
        notASheet(Text::tr("it holds no workbook"));
    }
    Workbook book;
    QString sheetId;
    QXmlStreamReader xml(&archive.part());
    while (!xml.atEnd() && sheetId.isEmpty()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (named(xml, "workbookPr")) {
            const QStringView value = attribute(xml, "date1904");
            book.from1904 = value == QLatin1String("1") || value == QLatin1String("true");
        } else if (named(xml, "sheet")) {
            sheetId = attribute(xml, "id", true).toString();
        }
    }
    // What follows the first sheet is not needed.
    archive.close(&xml, false);
    const Relations relations = relationsOf(archive, workbookPart);
    book.sheet = relations.byId.value(sheetId);
    if (sheetId.isEmpty() || book.sheet.isEmpty()) {
        notASheet(Text::tr("the workbook names no sheet"));
    }
    const QString folder = folderOf(workbookPart);
    book.strings =
        sharedStrings(archive, relations.byType.value(QStringLiteral("sharedStrings"),
                                                      folder + QLatin1String("sharedStrings.xml")));
    book.dateStyles = dateStyles(
        archive,
        relations.byType.value(QStringLiteral("styles"), folder + QLatin1String("styles.xml")));
    return book;
}

// The text of the cell at which the reader stands, from its <c> to its </c>.
QString xlsxCell(QXmlStreamReader& xml, const Workbook& book) {
    const QString type = attribute(xml, "t").toString();
    const QStringView styleText = attribute(xml, "s");
    const qsizetype style = styleText.isEmpty() ? 0 : styleText.toInt();
    QString value;
    QString inlineText;
    while (xml.readNextStartElement()) {
        if (named(xml, "v")) {
            value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (named(xml, "is")) {
            inlineText = richText(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (type == QLatin1String("inlineStr")) {
        return inlineText;
    }
    if (type == QLatin1String("s")) {
        if (value.isEmpty()) {
            return {};
        }
        bool ok = false;
        const qint64 index = value.toLongLong(&ok);
        if (!ok || index < 0 || index >= qint64(book.strings.size())) {
            notASheet(Text::tr("a cell refers to shared text %1, but there are %2")
                          .arg(value.left(20), QString::number(book.strings.size())));
        }
        return book.strings[static_cast<std::size_t>(index)];
    }
    if (type == QLatin1String("b")) {
        return value == QLatin1String("1")   ? QStringLiteral("TRUE")
               : value == QLatin1String("0") ? QStringLiteral("FALSE")
                                             : value;
    }
    if (type == QLatin1String("str")) {
        return unescaped(value);
    }
    if (type == QLatin1String("d")) {
        return isoDate(value).value_or(value);
    }
    if (type == QLatin1String("e") || value.isEmpty()) {
        return value;
    }
    if (style > 0 && style < qsizetype(book.dateStyles.size()) &&
        book.dateStyles[static_cast<std::size_t>(style)]) {
        if (const std::optional<QString> date = serialDate(value, book.from1904)) {
            return *date;
        }
    }
    return numberText(value);
}

bool readXlsx(Archive& archive, Rows& rows) {
    const Workbook book = openWorkbook(archive);
    if (!archive.open(book.sheet)) {
        notASheet(Text::tr("its first sheet %1 is missing").arg(book.sheet));
    }
    QXmlStreamReader xml(&archive.part());
    qint64 line = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !named(xml, "row")) {
            continue;
        }
        const QStringView number = attribute(xml, "r");
        if (number.isEmpty()) {
            ++line;
        } else {
            bool ok = false;
            line = number.toLongLong(&ok);
            if (!ok || line < 1) {
                notASheet(Text::tr("a row is numbered \"%1\"").arg(number.left(20)));
            }
        }
        // Past the bound is past the bound, however far.
        line = std::min<qint64>(line, kMaxRows + 1);
        qint64 column = 0;
        while (xml.readNextStartElement()) {
            if (!named(xml, "c")) {
                xml.skipCurrentElement();
                continue;
            }
            const QStringView reference = attribute(xml, "r");
            if (!reference.isEmpty()) {
                column = referenceColumn(reference);
            }
            rows.put(column++, xlsxCell(xml, book));
        }
        if (!xml.hasError() && !rows.end(line)) {
            return false;
        }
    }
    archive.close(&xml);
    return true;
}

// ---- .ods ----------------------------------------------------------------------------------

const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

bool isElement(const QXmlStreamReader& xml, const QString& ns, const char* name) {
    return xml.name() == QLatin1String(name) && xml.namespaceUri() == ns;
}

// A repeat count: at least 1, and never so large that sums of them overflow.
qint64 repeats(const QXmlStreamReader& xml, const char* name) {
    bool ok = false;
    const qint64 count = xml.attributes().value(kTableNs, QLatin1String(name)).toLongLong(&ok);
    return ok && count > 1 ? std::min<qint64>(count, qint64(1) << 40) : 1;
}

// Reads the document's paragraph at which the reader stands into `text`: its characters as
// they stand (as spreadsheet programs write and read them), <text:s c="n"/> as n spaces;
// notes and comments are not part of the cell's text.
void paragraph(QXmlStreamReader& xml, QString& text, Archive& archive) {
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text.append(xml.text());
                break;
            case QXmlStreamReader::StartElement:
                if (isElement(xml, kTextNs, "s")) {
                    bool ok = false;
                    const qint64 count = attribute(xml, "c").toLongLong(&ok);
                    const qint64 spaces = ok && count > 1 ? std::min(count, kMaxUnpackedBytes) : 1;
                    // Two bytes a character in memory.
                    archive.charge(2 * spaces);
                    text.resize(text.size() + static_cast<qsizetype>(spaces), u' ');
                } else if (isElement(xml, kTextNs, "tab")) {
                    text.append(u'\t');
                } else if (isElement(xml, kTextNs, "line-break")) {
                    text.append(u'\n');
                } else if (isElement(xml, kOfficeNs, "annotation") ||
                           isElement(xml, kTextNs, "note")) {
                    xml.skipCurrentElement();
                    break;
                }
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
}

// The value a cell's attributes give: a number, date or truth value, or the text written
// whole beside paragraphs that do not show it exactly (blanks, line breaks).
std::optional<QString> attributeValue(const QXmlStreamAttributes& attributes) {
    const auto value = [&](const char* name) {
        return attributes.value(kOfficeNs, QLatin1String(name));
    };
    const QStringView type = value("value-type");
    if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
        type == QLatin1String("currency")) {
        if (!value("value").isEmpty()) {
            return numberText(value("value"));
        }
    } else if (type == QLatin1String("date")) {
        if (std::optional<QString> date = isoDate(value("date-value"))) {
            return date;
        }
    } else if (type == QLatin1String("boolean")) {
        const QStringView truth = value("boolean-value");
        if (truth == QLatin1String("true") || truth == QLatin1String("1")) {
            return QStringLiteral("TRUE");
        }
        if (truth == QLatin1String("false") || truth == QLatin1String("0")) {
            return QStringLiteral("FALSE");
        }
    }
    if (attributes.hasAttribute(kOfficeNs, QLatin1String("string-value"))) {
        return value("string-value").toString();
    }
    return std::nullopt;
}

// The text of the cell at which the reader stands, from its start to its end: the value of
// its attributes, else its paragraphs.
QString odsCell(QXmlStreamReader& xml, Archive& archive) {
    if (std::optional<QString> value = attributeValue(xml.attributes())) {
        xml.skipCurrentElement();
        return *std::move(value);
    }
    QString text;
    bool first = true;
    while (xml.readNextStartElement()) {
        if (isElement(xml, kTextNs, "p") || isElement(xml, kTextNs, "h")) {
            if (!first) {
                text.append(u'\n');
            }
            first = false;
            paragraph(xml, text, archive);
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

bool readOds(Archive& archive, Rows& rows) {
    if (archive.open(QStringLiteral("mimetype"))) {
        const QByteArray type = archive.part().read(100);
        archive.close(nullptr);
        if (!type.trimmed().startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
            notASheet(Text::tr("it is an OpenDocument file, but not a spreadsheet"));
        }
    }
    archive.open(QStringLiteral("content.xml"));
    QXmlStreamReader xml(&archive.part());
    // On to the first table.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && isElement(xml, kTableNs, "table")) {
            break;
        }
    }
    // Its rows, also those in groups and headers; a table inside a cell is read with the cell.
    qint64 line = 1;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (!isElement(xml, kTableNs, "table-row")) {
                ++depth;
                continue;
            }
            const qint64 rowCount = repeats(xml, "number-rows-repeated");
            qint64 column = 0;
            while (xml.readNextStartElement()) {
                if (isElement(xml, kTableNs, "table-cell") ||
                    isElement(xml, kTableNs, "covered-table-cell")) {
                    const qint64 count = repeats(xml, "number-columns-repeated");
                    rows.put(column, odsCell(xml, archive), count);
                    column = std::min<qint64>(column + count, kMaxColumns + 1);
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!xml.hasError() && !rows.end(line, rowCount)) {
                return false;
            }
            line = std::min<qint64>(line + rowCount, kMaxRows + 1);
        }
    }
    archive.close(&xml);
    return true;
}

}  // namespace

bool looksLikeZip(QByteArrayView bytes) {
    return bytes.startsWith("PK\x03\x04");
}

QString readRows(QByteArrayView fileBytes, const std::function<bool(Csv::Record&)>& take) {
    try {
        if (!looksLikeZip(fileBytes)) {
            notASheet(fileBytes.startsWith("\xD0\xCF\x11\xE0")
                          ? Text::tr("it is an old Excel file (.xls) or a protected one")
                          : Text::tr("it is neither an .xlsx nor an .ods file"));
        }
        Archive archive(fileBytes);
        Rows rows(take);
        if (archive.has(QStringLiteral("content.xml"))) {
            readOds(archive, rows);
        } else if (archive.has(QStringLiteral("[Content_Types].xml"))) {
            readXlsx(archive, rows);
        } else {
            notASheet(Text::tr("it holds neither an .xlsx workbook nor an .ods sheet"));
        }
        return {};
    } catch (const Unreadable& e) {
        return e.message;
    }
}

}  // namespace SheetFile
