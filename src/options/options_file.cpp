/*
 * Reads and writes the option values of the options file. Two byte sources, one over memory and
 * one over a device read a piece at a time, share a peek/next interface, so one template reader
 * serves both. readValue takes one signed 16-bit value and the separator after it; readSets fills
 * whole sets until the input ends, so each later set overwrites the one before it. Two line
 * builders give the text that is saved, and colourInRange checks the colour entries.
 */
#include "options/options_file.h"

#include "platform/int16_digits.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"

#include <QFile>
#include <cerrno>

namespace {

// Lies outside the byte range 0 to 255, so it cannot be mistaken for a character.
constexpr int kEnd = -1;

// The bytes of a buffer held in memory.
class ViewSource {
public:
    explicit ViewSource(QByteArrayView bytes) : bytes_(bytes) {}
    int peek() const {
        // The cast to unsigned char keeps byte FF as 255 instead of -1, which would read as the
        // end.
        return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : kEnd;
    }
    void next() { ++pos_; }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// The bytes of a device, read a piece at a time.
class DeviceSource {
public:
    explicit DeviceSource(QIODevice& device) : device_(device) {}
    int peek() {
        // A used-up buffer is refilled before each peek; once read gives 0 bytes, every later peek
        // tries again and returns kEnd.
        if (pos_ == buffer_.size() && !fill()) {
            return kEnd;
        }
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void next() { ++pos_; }

private:
    static constexpr qsizetype kPiece = 4096;

    bool fill() {
        buffer_.resize(kPiece);
        // Cleared first, so the number thrown comes from this read and not from an earlier call.
        errno = 0;
        const qint64 n = device_.read(buffer_.data(), kPiece);
        if (n < 0) {
            throw RuntimeError(errorNumberFromErrno(errno, false));
        }
        // A short read shrinks the buffer, so pos_ reaching its size marks the next refill.
        buffer_.resize(static_cast<qsizetype>(n));
        pos_ = 0;
        return n > 0;
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
};

bool isLineEnd(int c) {
    return c == '\r' || c == '\n';
}

// Reads one value and moves past it and the one comma or line end that ends it.
template <typename Source>
qint16 readValue(Source& in) {
    // Leading blanks and line ends are passed over, so values may be split across lines or blank
    // lines.
    while (in.peek() == ' ' || isLineEnd(in.peek())) {
        in.next();
    }
    if (in.peek() == kEnd) {
        throw RuntimeError(kErrInputPastEnd);
    }
    Int16Digits number;
    if (in.peek() == '-') {
        number.setNegative();
        in.next();
    }
    // The range is checked digit by digit, so a long run of digits fails at once with Overflow
    // instead of being read to the end.
    for (int c = in.peek(); c >= '0' && c <= '9'; c = in.peek()) {
        number.addDigit(c - '0');
        if (number.pastRange()) {
            throw RuntimeError(kErrOverflow);
        }
        in.next();
    }
    const qint16 value = number.value();
    // The value must end here: at a blank, a comma, a line end or the end of the file.
    const int end = in.peek();
    // A lone "-" has no digits and a value like "12x" ends wrongly; both are Type mismatch. " 12
    // ," gives 12.
    if (!number.hasDigits() || (end != kEnd && end != ' ' && end != ',' && !isLineEnd(end))) {
        throw RuntimeError(kErrTypeMismatch);
    }
    while (in.peek() == ' ') {
        in.next();
    }
    // Exactly one separator is taken: a comma, LF, or CR with an optional LF after it.
    if (in.peek() == ',' || in.peek() == '\n') {
        in.next();
    } else if (in.peek() == '\r') {
        in.next();
        if (in.peek() == '\n') {
            in.next();
        }
    }
    return value;
}

template <typename Source>
OptionValues readSets(Source& in) {
    OptionValues values{};
    // A set cut short throws from readValue, when it finds the end while skipping blanks.
    while (in.peek() != kEnd) {
        for (qint16& value : values) {
            value = readValue(in);
        }
    }
    return values;
}

void writeFlag(QByteArray& line, qint16 value) {
    // Any value that is not 0, such as -1, is written as "1,".
    line.append(value != 0 ? "1," : "0,", 2);
}

}  // namespace

OptionValues readOptions(QByteArrayView bytes) {
    ViewSource in(bytes);
    return readSets(in);
}

OptionValues readOptions(QIODevice& device) {
    DeviceSource in(device);
    return readSets(in);
}

OptionValues readOptionsFile(const QString& path) {
    // Read as a missing file: the start-up that follows writes a new one.
    if (const std::optional<SetAside> aside = setAsideIfLarger(path, kOwnFileMostBytes)) {
        // The set-aside notice goes into the error's description, so the failure message tells
        // where the file went.
        throw RuntimeError(kErrFileNotFound, setAsideLine(QLatin1String(kOptionsFileName), *aside));
    }
    QFile file;
    openFileForRead(file, path);
    return readOptions(file);
}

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
    for (int i = kOptGridFormat; i <= kOptHtmlComment; ++i) {
        writeFlag(line, values[static_cast<std::size_t>(i)]);
    }
    // The fixed colour is written three times, "255,255,255", whatever the values hold.
    const QByteArray colour = QByteArray::number(kDefaultColour);
    line.append(colour + ',' + colour + ',' + colour + "\r\n");
    return line;
}

void writeOptionsFile(QByteArrayView line, const QString& path) {
    saveWholeFile(path, line);
}

bool colourInRange(const OptionValues& values) {
    for (int i = kOptRed; i <= kOptBlue; ++i) {
        const qint16 v = values[static_cast<std::size_t>(i)];
        // The check covers the red, green and blue entries only; 256 or -1 in any of them gives
        // false.
        if (v < 0 || v > 255) {
            return false;
        }
    }
    return true;
}
