#pragma once

#include <QString>
#include <concepts>

// The value's text with `fill` put in front of it again and again while the result is
// shorter than `minimumLength`; a text that is long enough already comes back unchanged.
// A fill of more than one character can overshoot the length. An empty fill would never
// lengthen the text, so it returns the text unchanged instead of looping.
QString PadLeft(const QString& value, const qint16& minimumLength, const QString& fill);

// A number is taken as its decimal text, without a leading blank.
template <std::integral T>
QString PadLeft(T value, const qint16& minimumLength, const QString& fill) {
    return PadLeft(QString::number(value), minimumLength, fill);
}

// Hexadecimal text without leading zeros, letters upper-case. A negative value is taken as
// the 16-bit integer it is held in, as the scroll bars' values are.
QString hexText(int value);
