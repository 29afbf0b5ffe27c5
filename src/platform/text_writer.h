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
class TextWriter {
public:
    static constexpr int kZoneWidth = 14;

    // A text item, written unchanged (Windows-1252; see cp1252.h for what cannot be held).
    void text(QStringView item) {
        text(item, [](char c) { return c; });
    }
    // A text item whose ASCII characters go through `ascii` first, for formats that
    // exchange a few of them; a character the code page lacks is written as "?".
    template <typename AsciiMap>
    void text(QStringView item, AsciiMap ascii) {
        escapedText(item, questionMarkEscape(lossy_, ascii), 1);
    }
    // A text item written through an escape of writeCp1252 that turns a code unit into at
    // most `mostBytesPerUnit` bytes; written straight into the buffer.
    template <typename Escape>
    void escapedText(QStringView item, Escape escape, qsizetype mostBytesPerUnit) {
        const qsizetype room = item.size() * mostBytesPerUnit;
        char* out = grow(room);
        const char* end = writeCp1252(out, item, escape);
        size_ -= room - (end - out);
        itemStart_ = out - base_ - lineStart_;
        itemLength_ = end - out;
    }
    // Raw bytes as one item.
    void bytes(QByteArrayView item) {
        itemStart_ = size_ - lineStart_;
        itemLength_ = item.size();
        if (!item.isEmpty()) {
            std::memcpy(grow(item.size()), item.data(), static_cast<std::size_t>(item.size()));
        }
    }
    // An integer item: a blank (or "-"), the digits, one blank.
    void integer(int value);
    // Moves to the start of the next print zone.
    void nextZone() {
        const qsizetype column = size_ - lineStart_;  // 0-based column of the next byte
        const qsizetype least = itemStart_ + (itemLength_ > 0 ? itemLength_ : 1);
        const qsizetype target = (least + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
        if (target > column) {
            blanks(target - column);
        }
        itemStart_ = target;
        itemLength_ = 0;
    }
    void endLine() {
        std::memcpy(grow(2), "\r\n", 2);
        lineStart_ = size_;
        itemStart_ = 0;
        itemLength_ = 0;
    }

    QByteArray data() const { return data_.left(size_); }
    // What is written so far, without a copy; valid until the next write.
    QByteArrayView view() const { return QByteArrayView(base_, size_); }
    qsizetype size() const { return size_; }
    // Forgets what is written, keeping the buffer; for a writer that hands its text on a
    // line at a time, so it is called at the start of a line.
    void clear();
    QByteArray take();
    // True once a text item held a character that had to be written as "?".
    bool lossy() const { return lossy_; }
    void reserve(qsizetype n);

private:
    // Room for n more bytes at the end, growing the buffer geometrically.
    char* grow(qsizetype n) {
        if (capacity_ - size_ < n) {
            enlarge(n);
        }
        char* at = base_ + size_;
        size_ += n;
        return at;
    }
    void enlarge(qsizetype n);
    void blanks(qsizetype n);

    // The buffer runs ahead of what is written: size_ bytes of it are the text. base_ and
    // capacity_ are its data and size, kept apart because asking the array for its data
    // costs a check of its sharing on every item.
    QByteArray data_;
    char* base_ = nullptr;
    qsizetype capacity_ = 0;
    qsizetype size_ = 0;
    qsizetype lineStart_ = 0;
    qsizetype itemStart_ = 0;  // 0-based offset in the line of the last item
    qsizetype itemLength_ = 0;
    bool lossy_ = false;
};
