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

// Writes the bytes for the text at `out` and gives the end of what was written. Every
// ASCII character and every code point the code page lacks (a surrogate pair is one code
// point) goes to `escape(codePoint, out)`, which writes what stands for it and gives the
// end: formats exchange a few ASCII characters and write a missing one as "?" or as a
// reference. The caller knows how many bytes a code unit can become through its escape.
template <typename Escape>
char* writeCp1252(char* out, QStringView text, Escape escape) {
    const qsizetype n = text.size();
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        if (u < 0x80) {
            out = escape(char32_t{u}, out);
            continue;
        }
        char32_t codePoint = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            codePoint = QChar::surrogateToUcs4(u, in[i + 1]);
            ++i;
        }
        const int b = cp1252ByteFor(codePoint);
        if (b >= 0) {
            *out++ = static_cast<char>(b);
        } else {
            out = escape(codePoint, out);
        }
    }
    return out;
}

// The escape of the program's own files: every ASCII character through `ascii`, for
// writers that exchange a few of them, and a missing code point as "?", setting `lossy`.
// One byte per code unit at most.
template <typename AsciiMap>
auto questionMarkEscape(bool& lossy, AsciiMap ascii) {
    return [&lossy, ascii](char32_t codePoint, char* out) {
        if (codePoint < 0x80) {
            *out = ascii(static_cast<char>(codePoint));
        } else {
            lossy = true;
            *out = '?';
        }
        return out + 1;
    };
}

// Writes the text at `out`, one byte per code unit at most, and gives the end: every ASCII
// character through `ascii`, a missing code point as "?", setting `lossy`. Leading ASCII
// goes eight characters at a time: a loop of fixed length is one vector step for the
// compiler.
template <typename AsciiMap>
char* writeCp1252Bytes(char* out, QStringView text, bool& lossy, AsciiMap ascii) {
    constexpr qsizetype kBlock = 8;
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; n - i >= kBlock; i += kBlock) {
        char16_t any = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            any |= in[i + k];
        }
        if (any >= 0x80) {
            break;
        }
        for (qsizetype k = 0; k < kBlock; ++k) {
            out[i + k] = ascii(static_cast<char>(in[i + k]));
        }
    }
    return writeCp1252(out + i, text.sliced(i), questionMarkEscape(lossy, ascii));
}
