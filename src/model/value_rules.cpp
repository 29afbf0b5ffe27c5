#include "model/value_rules.h"

#include "platform/runtime_error.h"

namespace ValueRules {

namespace {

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
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype digitsStart = i;
    qint64 value = 0;
    bool overflow = false;
    while (i < n && isAsciiDigit(text[i])) {
        if (!overflow) {
            value = value * 10 + (text[i].unicode() - u'0');
            overflow = value > 32768;
        }
        ++i;
    }
    const qsizetype digitsEnd = i;
    while (i < n && text[i] == u' ') {
        ++i;
    }
    if (digitsEnd == digitsStart || i != n) {
        throw RuntimeError(kErrTypeMismatch);
    }
    if (negative) {
        value = -value;
    }
    if (overflow || value < -32768 || value > 32767) {
        throw RuntimeError(kErrOverflow);
    }
    return static_cast<qint16>(value);
}

}  // namespace ValueRules
