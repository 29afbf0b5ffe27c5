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

// True when every character of the text has a byte of its own.
bool fitsCp1252(QStringView text);
