#include "options/options_file.h"

#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads one value at `pos` and moves past it and the one comma or line end that ends it.
qint16 readValue(QByteArrayView bytes, qsizetype& pos) {
    const qsizetype n = bytes.size();
    while (pos < n && (bytes[pos] == ' ' || isLineEnd(bytes[pos]))) {
        ++pos;
    }
    if (pos >= n) {
        throw RuntimeError(kErrInputPastEnd);
    }
    bool negative = false;
    if (bytes[pos] == '-') {
        negative = true;
        ++pos;
    }
    qint32 value = 0;
    int digits = 0;
    while (pos < n && bytes[pos] >= '0' && bytes[pos] <= '9') {
        value = value * 10 + (bytes[pos] - '0');
        if (value > 32768) {
            throw RuntimeError(kErrOverflow);
        }
        ++digits;
        ++pos;
    }
    if (negative) {
        value = -value;
    }
    if (value > 32767) {
        throw RuntimeError(kErrOverflow);
    }
    // The value must end here: at a blank, a comma, a line end or the end of the file.
    if (digits == 0 || (pos < n && bytes[pos] != ' ' && bytes[pos] != ',' && !isLineEnd(bytes[pos]))) {
        throw RuntimeError(kErrTypeMismatch);
    }
    while (pos < n && bytes[pos] == ' ') {
        ++pos;
    }
    if (pos < n) {
        if (bytes[pos] == ',') {
            ++pos;
        } else if (bytes[pos] == '\r') {
            ++pos;
            if (pos < n && bytes[pos] == '\n') {
                ++pos;
            }
        } else if (bytes[pos] == '\n') {
            ++pos;
        }
    }
    return static_cast<qint16>(value);
}

void writeFlag(QByteArray& line, qint16 value) { line.append(value != 0 ? "1," : "0,", 2); }

}  // namespace

OptionValues readOptions(QByteArrayView bytes) {
    OptionValues values{};
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        for (qint16& value : values) {
            value = readValue(bytes, pos);
        }
    }
    return values;
}

OptionValues readOptionsFile(const QString& path) { return readOptions(readWholeFile(path)); }

QByteArray fullWriteLine(const OptionValues& values) {
    QByteArray flags;
    for (int i = kOptGridFormat; i <= kOptHtmlComment; ++i) {
        writeFlag(flags, values[static_cast<std::size_t>(i)]);
    }
    TextWriter writer;
    writer.bytes(flags);
    // The colour starts right after the flags, as part of the same item run.
    writer.integer(values[kOptRed]);
    writer.nextZone();
    writer.bytes(",");
    writer.nextZone();
    writer.integer(values[kOptGreen]);
    writer.nextZone();
    writer.bytes(",");
    writer.nextZone();
    writer.integer(values[kOptBlue]);
    writer.endLine();
    return writer.take();
}

QByteArray defaultWriteLine(const OptionValues& values) {
    QByteArray line;
    for (int i = kOptGridFormat; i <= kOptHtmlRating; ++i) {
        writeFlag(line, values[static_cast<std::size_t>(i)]);
    }
    line.append(values[kOptHtmlComment] != 0 ? "1,0,0,0\r\n" : "0,0,0,0\r\n");
    return line;
}

void writeOptionsFile(QByteArrayView line, const QString& path) { saveWholeFile(path, line); }

bool colourInRange(const OptionValues& values) {
    for (int i = kOptRed; i <= kOptBlue; ++i) {
        const qint16 v = values[static_cast<std::size_t>(i)];
        if (v < 0 || v > 255) {
            return false;
        }
    }
    return true;
}
