#pragma once

#include "platform/cp1252.h"

#include <QByteArray>
#include <QString>
#include <cstring>

// Builds 8-bit text the way the program's files are written: item by item, with integer
// items, verbatim text items, 14-character print zones and CR LF line ends.
//
// Zones start at columns 1, 15, 29, ... An item that starts at column p and is L characters
// long is followed, after nextZone(), by the next item at the first zone start that is at
// least p + max(L, 1).

// Writes items into room made before: where the next byte goes, where the line and the
// last item started. A writer of many items takes a copy with room for all of them, so
// that the compiler keeps it in registers (a store through char* could otherwise change
// any member of the object it came from), and hands it back when done.
class TextCursor {
public:
    static constexpr int kZoneWidth = 14;
    // The room each kind of item needs at most.
    static constexpr qsizetype kIntegerRoom = 12;  // a sign place, ten digits, a blank
    static constexpr qsizetype kZoneRoom = 16;     // one fixed copy of blanks
    static constexpr qsizetype kLineEndRoom = 2;

    explicit TextCursor(char* at = nullptr) : at_(at), line_(at) {}

    // A text item, every ASCII character through `ascii`; a character the code page
    // lacks is written as "?". Room: the item's length.
    template <typename AsciiMap>
    void text(QStringView item, AsciiMap ascii) {
        ended(writeCp1252Bytes(at_, item, lossy_, ascii));
    }
    // A text item through an escape of writeCp1252. Room: the item's length times the most
    // bytes the escape makes of one code unit.
    template <typename Escape>
    void escapedText(QStringView item, Escape escape) {
        ended(writeCp1252(at_, item, escape));
    }
    // Raw bytes as one item. Room: their length.
    void bytes(QByteArrayView item) {
        if (!item.isEmpty()) {
            std::memcpy(at_, item.data(), static_cast<std::size_t>(item.size()));
        }
        ended(at_ + item.size());
    }
    // An integer item: a blank (or "-"), the digits, one blank. Room: kIntegerRoom.
    void integer(int value) {
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        char digits[10];
        char* first = digits + sizeof digits;
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const qsizetype count = digits + sizeof digits - first;
        at_[0] = value < 0 ? '-' : ' ';
        std::memcpy(at_ + 1, first, static_cast<std::size_t>(count));
        at_[count + 1] = ' ';
        ended(at_ + count + 2);
    }
    // Moves to the start of the next print zone. Room: kZoneRoom. The blanks it adds are
    // never more than a zone: the last item ended where the next byte goes, or a zone
    // start was just reached.
    void nextZone() {
        const qsizetype column = at_ - line_;  // 0-based column of the next byte
        const qsizetype least = itemStart_ + (itemLength_ > 0 ? itemLength_ : 1);
        const qsizetype target = (least + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
        if (target > column) {
            std::memcpy(at_, "                ", kZoneRoom);
            at_ = line_ + target;
        }
        itemStart_ = target;
        itemLength_ = 0;
    }
    // CR LF. Room: kLineEndRoom.
    void endLine() {
        std::memcpy(at_, "\r\n", 2);
        at_ += 2;
        line_ = at_;
        itemStart_ = 0;
        itemLength_ = 0;
    }

    char* at() const { return at_; }
    // True once a text item held a character that had to be written as "?".
    bool lossy() const { return lossy_; }

private:
    friend class TextWriter;

    void ended(char* end) {
        itemStart_ = at_ - line_;
        itemLength_ = end - at_;
        at_ = end;
    }

    char* at_;
    char* line_;               // where the line started
    qsizetype itemStart_ = 0;  // 0-based column of the last item
    qsizetype itemLength_ = 0;
    bool lossy_ = false;
};

// A growing buffer written through a cursor: each item makes its room first.
class TextWriter {
public:
    static constexpr int kZoneWidth = TextCursor::kZoneWidth;

    // A text item, written unchanged (Windows-1252; see cp1252.h for what cannot be held).
    void text(QStringView item) {
        text(item, [](char c) { return c; });
    }
    // A text item whose ASCII characters go through `ascii` first, for formats that
    // exchange a few of them; a character the code page lacks is written as "?".
    template <typename AsciiMap>
    void text(QStringView item, AsciiMap ascii) {
        room(item.size());
        cursor_.text(item, ascii);
    }
    // A text item written through an escape of writeCp1252 that turns a code unit into at
    // most `mostBytesPerUnit` bytes; written straight into the buffer.
    template <typename Escape>
    void escapedText(QStringView item, Escape escape, qsizetype mostBytesPerUnit) {
        room(item.size() * mostBytesPerUnit);
        cursor_.escapedText(item, escape);
    }
    // Raw bytes as one item.
    void bytes(QByteArrayView item) {
        room(item.size());
        cursor_.bytes(item);
    }
    // An integer item: a blank (or "-"), the digits, one blank.
    void integer(int value) {
        room(TextCursor::kIntegerRoom);
        cursor_.integer(value);
    }
    // Moves to the start of the next print zone.
    void nextZone() {
        room(TextCursor::kZoneRoom);
        cursor_.nextZone();
    }
    void endLine() {
        room(TextCursor::kLineEndRoom);
        cursor_.endLine();
    }

    // A copy of the cursor with room for n more bytes, for writing many items at once;
    // hand it back through advance() before anything else is written.
    TextCursor cursor(qsizetype n) {
        room(n);
        return cursor_;
    }
    void advance(const TextCursor& cursor) { cursor_ = cursor; }

    QByteArray data() const { return data_.left(size()); }
    // What is written so far, without a copy; valid until the next write.
    QByteArrayView view() const { return QByteArrayView(base_, size()); }
    qsizetype size() const { return cursor_.at_ - base_; }
    // Forgets what is written, keeping the buffer; for a writer that hands its text on a
    // line at a time, so it is called at the start of a line.
    void clear();
    QByteArray take();
    // True once a text item held a character that had to be written as "?".
    bool lossy() const { return cursor_.lossy_; }
    void reserve(qsizetype n);

private:
    // Room for n more bytes after the cursor, growing the buffer geometrically.
    void room(qsizetype n) {
        if (end_ - cursor_.at_ < n) {
            enlarge(n);
        }
    }
    void enlarge(qsizetype n);
    void resize(qsizetype capacity);

    // The buffer runs ahead of what is written. base_ and end_ are its data and end, kept
    // apart because asking the array for its data costs a check of its sharing.
    QByteArray data_;
    char* base_ = nullptr;
    char* end_ = nullptr;
    TextCursor cursor_;
};
