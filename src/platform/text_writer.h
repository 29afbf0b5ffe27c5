#pragma once

#include <QByteArray>
#include <QString>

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
    void text(QStringView item);
    // Raw bytes as one item.
    void bytes(QByteArrayView item);
    // An integer item: a blank (or "-"), the digits, one blank.
    void integer(int value);
    // Moves to the start of the next print zone.
    void nextZone();
    void endLine();

    QByteArray data() const { return data_.left(size_); }
    QByteArray take();
    // True once a text item held a character that had to be written as "?".
    bool lossy() const { return lossy_; }
    void reserve(qsizetype n);

private:
    // Room for n more bytes at the end, growing the buffer geometrically.
    char* grow(qsizetype n);

    // The buffer runs ahead of what is written: size_ bytes of it are the text.
    QByteArray data_;
    qsizetype size_ = 0;
    qsizetype lineStart_ = 0;
    qsizetype itemStart_ = 0;  // 0-based offset in the line of the last item
    qsizetype itemLength_ = 0;
    bool lossy_ = false;
};
