#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, both ways, with our own table. Every byte maps to one character: the five
// bytes that the code page leaves undefined (81, 8D, 8F, 90, 9D) read as the control
// characters of the same value and are written back as those bytes, so any byte survives a
// round trip.

QString fromCp1252(QByteArrayView bytes);

// A character that Windows-1252 cannot hold is written as "?", one per code point (a
// surrogate pair is one code point). When `lossy` is given it is set to whether that
// happened.
QByteArray toCp1252(QStringView text, bool* lossy = nullptr);

// The byte for one code point, or -1 when Windows-1252 has none.
int cp1252ByteFor(char32_t codePoint);

// Writes the bytes for the text at `out`, at most text.size() of them, and gives how many;
// like toCp1252, and sets `lossy` when a character had to be written as "?". Every ASCII
// character goes through `ascii` first, for writers that exchange a few of them.
template <typename AsciiMap>
qsizetype writeCp1252(char* out, QStringView text, bool& lossy, AsciiMap ascii) {
    char* o = out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *o++ = ascii(static_cast<char>(u));
            continue;
        }
        char32_t codePoint = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            codePoint = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
        }
        const int b = cp1252ByteFor(codePoint);
        lossy = lossy || b < 0;
        *o++ = b < 0 ? '?' : static_cast<char>(b);
    }
    return o - out;
}

// True when every character of the text has a byte of its own.
bool fitsCp1252(QStringView text);
