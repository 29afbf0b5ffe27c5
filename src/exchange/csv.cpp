#include "exchange/csv.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>
#include <utility>

namespace Csv {

namespace {

// A record's faults, said to the user in the import's notes.
constexpr const char* kUnclosedQuote = QT_TRANSLATE_NOOP("Csv", "a quoted value is never closed");
constexpr const char* kTextAfterQuote = QT_TRANSLATE_NOOP("Csv", "text follows a closing quote");
constexpr const char* kQuoteInValue =
    QT_TRANSLATE_NOOP("Csv", "a quote stands inside a value that is not quoted");

QString fault(const char* text) {
    return QCoreApplication::translate("Csv", text);
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Writes the text as UTF-8 at p and gives the end; a UTF-16 unit never takes more than
// three bytes. Inside quotes each quote is doubled; outside them the write gives up with
// nullptr at the first character that needs quotes.
template <bool kQuoted>
char* writeUtf8(char* p, QStringView text, char16_t separator) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            if (c == u'"' || (!kQuoted && (c == separator || c == u'\r' || c == u'\n'))) {
                if (!kQuoted) {
                    return nullptr;
                }
                *p++ = '"';
            }
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
            *p++ = static_cast<char>(0xF0 | (u >> 18));
            *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            // A stray half of a pair: what the codec makes of it.
            const QByteArray stray = text.sliced(i, 1).toUtf8();
            p = std::copy(stray.begin(), stray.end(), p);
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return p;
}

// The line ends in a text, CR LF counted once: every CR and LF, less the LFs that follow
// a CR. One pass without branches, so a field of many MiB passes quickly.
int lineEnds(QStringView text) {
    qsizetype ends = 0;
    bool afterCr = false;
    for (const char16_t c : std::u16string_view(text.utf16(), std::size_t(text.size()))) {
        const bool lf = c == u'\n';
        ends += qsizetype(lf) + qsizetype(c == u'\r') - qsizetype(lf && afterCr);
        afterCr = c == u'\r';
    }
    return static_cast<int>(ends);
}

// Reads the quoted part of a field into `value`, from just past its opening quote: a
// doubled quote becomes one, line breaks stay as they stand (CR LF included) and are
// counted. Leaves i past the closing quote and gives true, or at the end of the text when
// the quote is never closed. The value is made once, at its size, and copied a run between
// quotes at a time: a field may be many MiB long.
bool readQuoted(QStringView text, qsizetype& i, int& line, QString& value) {
    const qsizetype n = text.size();
    // The closing quote is the first that is not doubled.
    qsizetype end = text.indexOf(u'"', i);
    while (end >= 0 && end + 1 < n && text[end + 1] == u'"') {
        end = text.indexOf(u'"', end + 2);
    }
    const bool closed = end >= 0;
    if (!closed) {
        end = n;
    }
    const QStringView quoted = text.sliced(i, end - i);
    line += lineEnds(quoted);
    value.reserve(value.size() + quoted.size());
    qsizetype from = 0;
    for (qsizetype q = quoted.indexOf(u'"'); q >= 0; q = quoted.indexOf(u'"', from)) {
        // The first of a doubled quote: the run up to it and itself, not the second.
        value += quoted.sliced(from, q + 1 - from);
        from = q + 2;
    }
    value += quoted.sliced(from);
    i = closed ? end + 1 : n;
    return closed;
}

}  // namespace

char* writeUtf8Field(char* p, QStringView text, QChar separator) {
    if (text.isEmpty() || (text.front() != u' ' && text.back() != u' ')) {
        if (char* end = writeUtf8<false>(p, text, separator.unicode())) {
            return end;
        }
    }
    *p++ = '"';
    p = writeUtf8<true>(p, text, separator.unicode());
    *p++ = '"';
    return p;
}

QChar detectSeparator(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            // Nothing inside quotes counts: on to the quote that ends them (or the first of a
            // doubled one, after which they begin again).
            i = text.indexOf(u'"', i + 1);
            if (i < 0) {
                break;
            }
        } else if (isLineBreak(c)) {
            if (commas + semicolons > 0) {
                break;
            }
        } else if (c == u',') {
            ++commas;
        } else if (c == u';') {
            ++semicolons;
        }
    }
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

void readRecords(QStringView text, QChar separator, const std::function<bool(Record&)>& take) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    // Steps over one line end at i (CR LF counts once) and counts it.
    auto skipLineEnd = [&] {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
        }
        ++i;
        ++line;
    };
    while (i < n) {
        if (isLineBreak(text[i])) {
            skipLineEnd();
            continue;
        }
        Record record;
        record.line = line;
        QString value;
        bool recordDone = false;
        while (!recordDone) {
            if (i < n && text[i] == u'"') {
                ++i;
                const bool closed = readQuoted(text, i, line, value);
                if (!closed && record.fault.isEmpty()) {
                    record.fault = fault(kUnclosedQuote);
                }
                if (closed && i < n && text[i] != separator && !isLineBreak(text[i]) &&
                    record.fault.isEmpty()) {
                    record.fault = fault(kTextAfterQuote);
                }
            }
            // The unquoted part of the field (all of it, for a field without quotes).
            const qsizetype from = i;
            while (i < n && text[i] != separator && !isLineBreak(text[i])) {
                if (text[i] == u'"' && record.fault.isEmpty()) {
                    record.fault = fault(kQuoteInValue);
                }
                ++i;
            }
            value += text.mid(from, i - from);
            record.fields.append(std::exchange(value, QString()));
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            recordDone = true;
        }
        if (i < n) {
            skipLineEnd();
        }
        if (!take(record)) {
            return;
        }
    }
}

}  // namespace Csv
