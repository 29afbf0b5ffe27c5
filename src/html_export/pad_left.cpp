/*
 * Pads a text on the left to a minimum length and writes a number as upper-case hexadecimal.
 */
#include "html_export/pad_left.h"

QString PadLeft(const QString& value, const qint16& minimumLength, const QString& fill) {
    QString result = value;
    // An empty fill would never lengthen the text, so the loop would not end.
    if (fill.isEmpty()) {
        return result;
    }
    while (result.size() < minimumLength) {
        result.prepend(fill);
    }
    return result;
}

QString hexText(int value) {
    // A negative value keeps its low 16 bits: -1 gives "FFFF".
    const auto bits =
        value < 0 ? static_cast<quint32>(static_cast<quint16>(value)) : static_cast<quint32>(value);
    return QString::number(bits, 16).toUpper();
}
