/*
 * Converts between Windows-1252 bytes and text. Bytes 80 to 9F go through a table and every other
 * byte keeps its own value; the reverse direction searches that table.
 */
#include "platform/cp1252.h"

#include <array>

namespace {

// Bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString fromCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(QLatin1Char(c));
    }
    return text;
}

int cp1252ByteFor(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    // A linear search through the table's 32 entries; the index of the match is added to 0x80.
    for (int i = 0; i < static_cast<int>(kHigh.size()); ++i) {
        if (kHigh[i] == codePoint) {
            return 0x80 + i;
        }
    }
    return -1;
}

QByteArray toCp1252(QStringView text, bool* lossy) {
    // The writer puts out at most one byte per code unit, so text.size() bytes always suffice; a
    // surrogate pair turns into a single "?", and the truncate drops the unused tail.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool lost = false;
    // The identity map passes every ASCII character through unchanged.
    bytes.truncate(writeCp1252Bytes(bytes.data(), text, lost, [](char c) { return c; }) -
                   bytes.constData());
    if (lossy != nullptr) {
        *lossy = lost;
    }
    return bytes;
}
