/*
 * Keeps the rating captions in their stored order and converts a year text to a 16-bit number by
 * hand, throwing RuntimeError when the text is not a plain signed integer.
 */
#include "model/value_rules.h"

#include "platform/int16_digits.h"
#include "platform/runtime_error.h"

namespace ValueRules {

namespace {

// Only ASCII 0 to 9; QChar::isDigit would also accept digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

QStringList ratingTexts() {
    return {QStringLiteral("1"), QStringLiteral("1.5"),
            QStringLiteral("2"), QStringLiteral("2.5"),
            QStringLiteral("3"), QStringLiteral("3.5"),
            QStringLiteral("4"), QStringLiteral("4.5"),
            QStringLiteral("5"), kNoRating};
}

qint16 convertYear(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') {
        ++i;
    }
    Int16Digits number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') {
            number.setNegative();
        }
        ++i;
    }
    while (i < n && isAsciiDigit(text[i])) {
        number.addDigit(text[i].unicode() - u'0');
        ++i;
    }
    while (i < n && text[i] == u' ') {
        ++i;
    }
    // Trailing junk stops the digit loop early, so " 19.5" ends with i at '.', not n: Type
    // mismatch.
    if (!number.hasDigits() || i != n) {
        throw RuntimeError(kErrTypeMismatch);
    }
    return number.value();
}

}  // namespace ValueRules
