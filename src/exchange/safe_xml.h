#pragma once

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

// XML documents from other programs, read within fixed bounds: no entity of the document's
// own is expanded, no outside DTD is ever fetched, elements nest only so deep, and one
// element read whole holds only so many others. The encoding is the one the declaration
// names: UTF-8 and UTF-16 as XML reads them, Latin-1, Windows-1252 and ASCII as Windows
// writes them, anything else as Windows-1252.
namespace SafeXml {

// How deep elements may nest in a document.
inline constexpr int kMaxDepth = 64;
// How many elements one element read whole (Reader::readElement) may hold in all.
inline constexpr int kMaxElementNodes = 100000;

// One element read whole.
struct Element {
    // Its local name, without a prefix.
    QString name;
    QXmlStreamAttributes attributes;
    // The character data directly inside it, entity references resolved, as written; a
    // run of blanks alone between two elements is not kept.
    QString text;
    std::vector<Element> children;

    // The first direct child of this local name, or nullptr.
    const Element* child(QStringView localName) const;
    // That child's text, trimmed; empty when there is no such child.
    QString childText(QStringView localName) const;
    // The value of the attribute of this local name; empty when it has none.
    QString attribute(QStringView localName) const;
    bool hasAttribute(QStringView localName) const;
    // The text of this element and of every element inside it, in document order.
    QString allText() const;
};

// The root element of a document and the name of its first child, read from the first
// bytes of a file (a part of it is enough).
struct Head {
    QString root;
    QXmlStreamAttributes attributes;
    QString firstChild;
};
// Nothing when the bytes do not start as an XML document (a byte order mark, blanks,
// the declaration, comments and a document type may come before the root). Of a document
// that declares entities only the root is given, and no first child.
std::optional<Head> headOf(QByteArrayView bytes);

// A document read start element by start element.
class Reader {
public:
    explicit Reader(QByteArrayView bytes);

    // Moves to the next start element; false at the end of the document or at a fault.
    bool next();
    // The depth of the current element: the root is 1.
    int depth() const { return depth_; }
    // Its local name and attributes.
    QStringView name() const { return xml_.name(); }
    QXmlStreamAttributes attributes() const { return xml_.attributes(); }
    // Reads the current element whole; the reader then stands at its end. False at a fault.
    bool readElement(Element& out);
    // Passes over the current element.
    void skip();

    // Empty while the document reads well; else why not, as a clause for a sentence ("it
    // is not well-formed XML (line 4: ...)").
    QString fault() const;
    // The underlying reader, for the token at hand.
    QXmlStreamReader& stream() { return xml_; }

private:
    bool step();
    void fail(const QString& why);

    QXmlStreamReader xml_;
    int depth_ = 0;
    QString fault_;
    // Whether the document declares entities, and whether that is let pass (the head of a
    // document, read up to its root's tag).
    bool entitiesDeclared_ = false;
    bool entitiesAllowed_ = false;

    friend std::optional<Head> headOf(QByteArrayView bytes);
};

}  // namespace SafeXml
