#include "exchange/csv.h"

namespace Csv {

namespace {

const QString kUnclosedQuote = QStringLiteral("a quoted value is never closed");
const QString kTextAfterQuote = QStringLiteral("text follows a closing quote");
const QString kQuoteInValue = QStringLiteral("a quote stands inside a value that is not quoted");

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

QString field(const QString& text, QChar separator) {
    bool quote = !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
    for (const QChar c : text) {
        if (c == separator || c == u'"' || isLineBreak(c)) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        return text;
    }
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        if (c == u'"') {
            quoted += u'"';
        }
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

void appendRecord(QString& out, const QStringList& fields, QChar separator) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += field(fields[i], separator);
    }
    out += QLatin1String("\r\n");
}

QChar detectSeparator(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && isLineBreak(c)) {
            if (commas + semicolons > 0) {
                break;
            }
        } else if (!quoted && c == u',') {
            ++commas;
        } else if (!quoted && c == u';') {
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
                bool closed = false;
                while (i < n) {
                    if (text[i] == u'"') {
                        if (i + 1 < n && text[i + 1] == u'"') {
                            value += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (isLineBreak(text[i])) {
                        // Keep the break as it stands, CR LF included, and count the line.
                        const qsizetype from = i;
                        skipLineEnd();
                        value += text.mid(from, i - from);
                        continue;
                    }
                    value += text[i++];
                }
                if (!closed && record.fault.isEmpty()) {
                    record.fault = kUnclosedQuote;
                }
                if (closed && i < n && text[i] != separator && !isLineBreak(text[i]) &&
                    record.fault.isEmpty()) {
                    record.fault = kTextAfterQuote;
                }
            }
            // The unquoted part of the field (all of it, for a field without quotes).
            const qsizetype from = i;
            while (i < n && text[i] != separator && !isLineBreak(text[i])) {
                if (text[i] == u'"' && record.fault.isEmpty()) {
                    record.fault = kQuoteInValue;
                }
                ++i;
            }
            value += text.mid(from, i - from);
            record.fields.append(value);
            value.clear();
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
