/*
 * Reads XML from other programs on top of QXmlStreamReader within fixed bounds. The constructor
 * decodes the bytes as the declaration names and feeds the reader. step() advances one token,
 * counting depth and stopping at declared entities, too deep nesting or malformed input by
 * recording the first fault. next(), readElement() and skip() all go through step(), so each is
 * held to the same bounds. headOf() runs a Reader over the first 64 KiB, letting entities pass, to
 * name the root and its first child.
 */
#include "exchange/safe_xml.h"

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace SafeXml {

namespace {

// Gives the tr() calls here the SafeXml translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SafeXml)
};

// The encoding the declaration names, lower case; empty when it names none.
QByteArray declaredEncoding(QByteArrayView bytes) {
    // A UTF-8 byte order mark is passed over so that the declaration is still found after it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    if (!bytes.startsWith("<?xml")) {
        return QByteArray();
    }
    // Only the first 256 bytes are searched; without "?>" in them, all 256 count as the
    // declaration.
    const QByteArrayView declaration = bytes.first(std::min<qsizetype>(bytes.size(), 256));
    const qsizetype end = declaration.indexOf("?>");
    const QByteArray head = declaration.first(end < 0 ? declaration.size() : end).toByteArray();
    const qsizetype at = head.indexOf("encoding");
    if (at < 0) {
        return QByteArray();
    }
    // 8 is the length of "encoding"; blanks and '=' after it are passed over in any order.
    qsizetype i = at + 8;
    while (i < head.size() && (head[i] == ' ' || head[i] == '=' || head[i] == '\t')) {
        ++i;
    }
    if (i >= head.size() || (head[i] != '"' && head[i] != '\'')) {
        return QByteArray();
    }
    const char quote = head[i];
    const qsizetype close = head.indexOf(quote, i + 1);
    // `<?xml version="1.0" encoding='ISO-8859-1'?>` gives "iso-8859-1"; an unclosed quote gives
    // empty.
    return close < 0 ? QByteArray() : head.mid(i + 1, close - i - 1).toLower();
}

bool readByXml(const QByteArray& encoding) {
    // Empty counts here, as no declared encoding leaves the reader to its own default.
    return encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8" ||
           encoding.startsWith("utf-16") || encoding.startsWith("utf-32");
}

// Gives the reader the document: as it stands where XML itself knows the encoding, else
// decoded here (the declaration is then passed over).
void feed(QXmlStreamReader& xml, QByteArrayView bytes) {
    const QByteArray encoding = declaredEncoding(bytes);
    // A UTF-16 byte order mark wins over whatever the declaration names.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || readByXml(encoding)) {
        xml.addData(QByteArray::fromRawData(bytes.data(), bytes.size()));
        return;
    }
    QString text;
    // These single-byte names are all read as Windows-1252.
    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "iso8859-1" ||
        encoding == "windows-1252" || encoding == "cp1252" || encoding == "us-ascii" ||
        encoding == "ascii" || encoding == "iso-8859-15") {
        text = fromCp1252(bytes);
    } else {
        QStringDecoder decoder(encoding.constData());
        // A name QStringDecoder does not know falls back to Windows-1252 rather than failing.
        text = decoder.isValid() ? decoder.decode(bytes) : fromCp1252(bytes);
    }
    // A reader given text keeps to it, whatever the declaration says.
    xml.addData(text);
}

}  // namespace

const Element* Element::child(QStringView localName) const {
    // The first child of that name wins when names repeat.
    for (const Element& c : children) {
        if (c.name == localName) {
            return &c;
        }
    }
    return nullptr;
}

QString Element::childText(QStringView localName) const {
    const Element* c = child(localName);
    // Trimmed only here; `text` itself keeps its blanks.
    return c == nullptr ? QString() : c->text.trimmed();
}

QString Element::attribute(QStringView localName) const {
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == localName) {
            return a.value().toString();
        }
    }
    return QString();
}

bool Element::hasAttribute(QStringView localName) const {
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == localName) {
            return true;
        }
    }
    return false;
}

QString Element::allText() const {
    // An explicit stack instead of recursion; children are pushed in reverse so the first is
    // popped first. An element with text "x" whose children are b ("y", holding c with "z") and d
    // ("w") gives "xyzw".
    QString all = text;
    std::vector<const Element*> todo;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        todo.push_back(&*it);
    }
    while (!todo.empty()) {
        const Element* e = todo.back();
        todo.pop_back();
        all += e->text;
        for (auto it = e->children.rbegin(); it != e->children.rend(); ++it) {
            todo.push_back(&*it);
        }
    }
    return all;
}

std::optional<Head> headOf(QByteArrayView bytes) {
    // A root whose start tag lies past 64 KiB gives nothing.
    Reader reader(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024)));
    // A document that declares entities still names its root, so that its own reader
    // claims it and refuses it for what it is; nothing past the root's tag is read then.
    reader.entitiesAllowed_ = true;
    // The first start element must be the root; no element or a fault gives nothing.
    if (!reader.next() || reader.depth() != 1) {
        return std::nullopt;
    }
    Head head;
    head.root = reader.name().toString();
    head.attributes = reader.attributes();
    // With entities declared the read stops at the root, so nothing past its tag is parsed.
    if (!reader.entitiesDeclared_ && reader.next() && reader.depth() == 2) {
        head.firstChild = reader.name().toString();
    }
    return head;
}

Reader::Reader(QByteArrayView bytes) {
    feed(xml_, bytes);
}

void Reader::fail(const QString& why) {
    // Only the first fault is kept, so a later one does not hide its cause; raiseError stops the
    // underlying reader as well.
    if (fault_.isEmpty()) {
        fault_ = why;
    }
    xml_.raiseError(why);
}

// One token further, within the bounds; false at the end or at a fault.
bool Reader::step() {
    // Once a fault is set, step(), and so every reading method, returns false for good.
    if (!fault_.isEmpty() || xml_.atEnd()) {
        return false;
    }
    switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
            // The document's own entities could grow without bound; an outside DTD is
            // never read at all.
            if (!xml_.entityDeclarations().isEmpty() ||
                xml_.text().contains(QLatin1String("<!ENTITY"))) {
                entitiesDeclared_ = true;
                if (!entitiesAllowed_) {
                    fail(Text::tr(
                        "it declares entities of its own, which Reelkeep does not expand"));
                    return false;
                }
            }
            break;
        case QXmlStreamReader::StartElement:
            // The count rises before the test, so with kMaxDepth 64 the 65th level fails.
            if (++depth_ > kMaxDepth) {
                fail(Text::tr("its elements nest more than %1 levels deep").arg(kMaxDepth));
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth_;
            break;
        case QXmlStreamReader::Invalid:
            // Input that runs out with no element open ends the document quietly rather than as a
            // fault.
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && depth_ == 0) {
                return false;
            }
            // The parser's words may quote the file, line breaks and all: one line of them.
            fail(Text::tr("it is not well-formed XML (line %1: %2)")
                     .arg(xml_.lineNumber())
                     .arg(xml_.errorString().left(200).simplified()));
            return false;
        default:
            break;
    }
    return true;
}

bool Reader::next() {
    while (step()) {
        if (xml_.tokenType() == QXmlStreamReader::StartElement) {
            return true;
        }
    }
    return false;
}

bool Reader::readElement(Element& out) {
    // Must stand on a start element, as after next().
    if (xml_.tokenType() != QXmlStreamReader::StartElement) {
        return false;
    }
    // Elements still open, outermost first; each moves into its parent at its end tag.
    std::vector<Element> open;
    open.emplace_back();
    open.back().name = xml_.name().toString();
    open.back().attributes = xml_.attributes();
    // The element itself counts, so the bound covers it and everything inside.
    int nodes = 1;
    while (step()) {
        switch (xml_.tokenType()) {
            case QXmlStreamReader::StartElement:
                if (++nodes > kMaxElementNodes) {
                    fail(Text::tr("an element holds more than %1 others").arg(kMaxElementNodes));
                    return false;
                }
                open.emplace_back();
                open.back().name = xml_.name().toString();
                open.back().attributes = xml_.attributes();
                break;
            case QXmlStreamReader::Characters:
                // The blanks that lay out the document between elements are no value.
                if (!xml_.isWhitespace()) {
                    open.back().text += xml_.text();
                }
                break;
            case QXmlStreamReader::EntityReference:
                open.back().text += xml_.text();
                break;
            case QXmlStreamReader::EndElement: {
                // The outermost end tag ends the read, and the reader stands on it.
                if (open.size() == 1) {
                    out = std::move(open.back());
                    return true;
                }
                Element done = std::move(open.back());
                open.pop_back();
                open.back().children.push_back(std::move(done));
                break;
            }
            default:
                break;
        }
    }
    // step() stopping without a fault means the input ran out inside the element.
    if (fault_.isEmpty()) {
        fail(Text::tr("it is not well-formed XML (line %1: %2)")
                 .arg(xml_.lineNumber())
                 .arg(Text::tr("the document ends inside an element")));
    }
    return false;
}

void Reader::skip() {
    if (xml_.tokenType() != QXmlStreamReader::StartElement) {
        return;
    }
    // depth_ already counts the current element, so its end tag brings depth_ to one less;
    // skipping at depth 3 stops where depth returns to 2.
    const int depth = depth_;
    while (step()) {
        if (xml_.tokenType() == QXmlStreamReader::EndElement && depth_ == depth - 1) {
            return;
        }
    }
}

QString Reader::fault() const {
    return fault_;
}

}  // namespace SafeXml
