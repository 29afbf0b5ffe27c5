#include "database/database_reader.h"

#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/cp1252.h"
#include "platform/int16_digits.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kFieldsOfVersion[] = {0, 5, 6, 7};

// The characters of the 256 bytes: as they are, and with "_" read as "," (names and
// comments of the newest version).
struct ByteTables {
    std::array<char16_t, 256> plain{};
    std::array<char16_t, 256> comma{};
    ByteTables() {
        char all[256];
        for (int b = 0; b < 256; ++b) {
            all[b] = static_cast<char>(b);
        }
        const QString text = fromCp1252(QByteArrayView(all, 256));
        for (int b = 0; b < 256; ++b) {
            plain[static_cast<std::size_t>(b)] = text[b].unicode();
        }
        comma = plain;
        comma['_'] = u',';
    }
};

const ByteTables& byteTables() {
    static const ByteTables tables;
    return tables;
}

QString decode(QByteArrayView bytes, const std::array<char16_t, 256>& table) {
    if (bytes.isEmpty()) {
        return QString();
    }
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        *out++ = table[static_cast<unsigned char>(c)];
    }
    return text;
}

// Short texts (regions, ratings, genres, most comments) repeat from record to record; one
// shared string each keeps a large file from allocating one per field.
class TextCache {
public:
    explicit TextCache(const std::array<char16_t, 256>& table) : table_(table) {}

    QString text(QByteArrayView bytes) {
        if (bytes.isEmpty()) {
            return QString();
        }
        if (bytes.size() > kLongestShared) {
            return decode(bytes, table_);
        }
        const auto byte = [&bytes](qsizetype i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
        };
        const std::uint32_t hash = static_cast<std::uint32_t>(bytes.size()) * 131u + byte(0) * 31u +
                                   byte(bytes.size() / 2) * 7u + byte(bytes.size() - 1);
        Entry& e = entries_[hash % kEntries];
        if (e.key != bytes) {
            e.key = bytes.toByteArray();
            e.text = decode(bytes, table_);
        }
        return e.text;
    }

private:
    static constexpr qsizetype kLongestShared = 24;
    static constexpr std::uint32_t kEntries = 257;
    struct Entry {
        QByteArray key;
        QString text;
    };
    const std::array<char16_t, 256>& table_;
    std::array<Entry, kEntries> entries_{};
};

// Records are mostly the blanks of their print zones, so the reader passes over them,
// and over the text of a field, eight bytes at a time.
constexpr bool kWordAtATime = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t kBlanks = kOnes * ' ';

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

// The high bit of every byte of `word` that equals `c`; the lowest one set is exact.
std::uint64_t bytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighBits;
}

// The first position at or after p that is not a blank.
const char* skipBlanks(const char* p, const char* end) {
    if constexpr (kWordAtATime) {
        while (end - p >= 8) {
            const std::uint64_t differ = load8(p) ^ kBlanks;
            if (differ != 0) {
                return p + (std::countr_zero(differ) >> 3);
            }
            p += 8;
        }
    }
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

// The first comma or line end at or after p, or the end.
const char* findFieldEnd(const char* p, const char* end) {
    if constexpr (kWordAtATime) {
        while (end - p >= 8) {
            const std::uint64_t word = load8(p);
            const std::uint64_t found =
                bytesEqual(word, ',') | bytesEqual(word, '\r') | bytesEqual(word, '\n');
            if (found != 0) {
                return p + (std::countr_zero(found) >> 3);
            }
            p += 8;
        }
    }
    while (p != end && *p != ',' && *p != '\r' && *p != '\n') {
        ++p;
    }
    return p;
}

// The end of the text from start to stop without its trailing blanks.
const char* dropTrailingBlanks(const char* start, const char* stop) {
    if constexpr (kWordAtATime) {
        while (stop - start >= 8) {
            const std::uint64_t differ = load8(stop - 8) ^ kBlanks;
            if (differ != 0) {
                return stop - 8 + ((63 - std::countl_zero(differ)) >> 3) + 1;
            }
            stop -= 8;
        }
    }
    while (stop != start && stop[-1] == ' ') {
        --stop;
    }
    return stop;
}

// Walks the bytes of a file the way the program's sequential reads do. Over a device it
// holds a window of the file: the field being read and one chunk ahead, never the whole
// file, so what a read costs in memory is what it keeps.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    explicit FieldReader(QIODevice& device) : device_(&device), p_(nullptr), end_(nullptr) {}

    // Whether the first line is one of the headers, and which: 0 for none. A line longer
    // than the longest header is none of them, so it is not read any further.
    int header() {
        if (p_ == end_ && !more(p_)) {
            throw RuntimeError(kErrInputPastEnd);
        }
        constexpr qsizetype kLongest = sizeof(kHeaderVersion3) - 1;
        const char* start = p_;
        for (;;) {
            while (p_ != end_ && *p_ != '\r' && *p_ != '\n' && p_ - start <= kLongest) {
                ++p_;
            }
            if (p_ - start > kLongest) {
                return 0;
            }
            if (p_ != end_ || !more(start)) {
                break;
            }
        }
        const QByteArrayView text(start, p_ - start);
        const int version = versionOf(text);
        skipLineEnd();
        return version;
    }

    // Skips blanks and line ends; true when anything else is left, that is, another record.
    bool moreRecords() {
        skipSpace();
        return p_ != end_;
    }

    // The next field: blanks and line ends in front of it skipped, the text up to the next
    // comma, line end or the end of the file, its trailing blanks dropped. The comma or
    // line end that ends it is consumed. The view lasts until the next call.
    QByteArrayView field() {
        skipSpace();
        if (p_ == end_) {
            throw RuntimeError(kErrInputPastEnd);
        }
        const char* start = p_;
        for (;;) {
            p_ = findFieldEnd(p_, end_);
            if (p_ != end_ || !more(start)) {
                break;
            }
        }
        const char* stop = dropTrailingBlanks(start, p_);
        endField();
        return QByteArrayView(start, stop - start);
    }

    // An integer field: an optional minus sign and decimal digits, inside 16 bits. Only
    // its value is kept while it is read, however long the field runs.
    qint16 integer() {
        skipSpace();
        if (p_ == end_) {
            throw RuntimeError(kErrInputPastEnd);
        }
        Int16Digits number;
        bool negative = false;
        bool blanks = false;
        for (;;) {
            if (p_ == end_ && !more(p_)) {
                break;
            }
            const char c = *p_;
            if (c == ',' || c == '\r' || c == '\n') {
                break;
            }
            ++p_;
            if (c == ' ') {
                blanks = true;
            } else if (c == '-' && !negative && !number.hasDigits() && !blanks) {
                negative = true;
                number.setNegative();
            } else if (c < '0' || c > '9' || blanks) {
                // Nothing that follows makes it a number: the read ends here, not at the
                // end of a field that may run on for gigabytes. Blanks followed by text
                // were inside the field, not after it.
                throw RuntimeError(kErrTypeMismatch);
            } else {
                number.addDigit(c - '0');
            }
        }
        endField();
        if (!number.hasDigits()) {
            throw RuntimeError(kErrTypeMismatch);
        }
        return number.value();
    }

private:
    // The read size over a device: large enough that the calls cost nothing beside the
    // parsing, small enough that a file the reader gives up on early costs nothing either.
    static constexpr qsizetype kChunk = 256 * 1024;

    // Brings more of the device into the window, keeping the bytes from `keep` on; `keep`
    // and the read position follow the bytes they point at. False at the end of the input.
    bool more(const char*& keep) {
        if (device_ == nullptr || atEnd_) {
            return false;
        }
        const qsizetype kept = end_ - keep;
        const qsizetype at = p_ - keep;
        if (keep != window_.constData() && kept > 0) {
            std::memmove(window_.data(), keep, static_cast<std::size_t>(kept));
        }
        // Reads start small and double up to the chunk, so that a small file costs a small
        // window; doubling the window keeps a field of many chunks from being copied once
        // per chunk.
        chunk_ = std::min(chunk_ * 2, kChunk);
        if (window_.size() < kept + chunk_) {
            window_.resize(std::max(kept + chunk_, window_.size() * 2));
        }
        const qint64 n = device_->read(window_.data() + kept, window_.size() - kept);
        if (n < 0) {
            throw RuntimeError(kErrDeviceIO);
        }
        atEnd_ = n == 0;
        keep = window_.constData();
        p_ = keep + at;
        end_ = keep + kept + n;
        return n > 0;
    }

    void skipSpace() {
        for (;;) {
            p_ = skipBlanks(p_, end_);
            if (p_ == end_) {
                const char* here = p_;
                if (!more(here)) {
                    return;
                }
                continue;
            }
            if (*p_ != '\r' && *p_ != '\n') {
                return;
            }
            ++p_;
        }
    }
    // Past the comma or line end that ended a field. The LF of a CR LF needs no care: line
    // ends in front of the next field are skipped anyway.
    void endField() {
        if (p_ != end_ && *p_ == ',') {
            ++p_;
        } else {
            skipLineEnd();
        }
    }
    void skipLineEnd() {
        if (p_ != end_ && *p_ == '\r') {
            ++p_;
            if (p_ != end_ && *p_ == '\n') {
                ++p_;
            }
        } else if (p_ != end_ && *p_ == '\n') {
            ++p_;
        }
    }

    static int versionOf(QByteArrayView header) {
        if (header == QByteArrayView(kHeaderVersion1)) {
            return 1;
        }
        if (header == QByteArrayView(kHeaderVersion3)) {
            return 3;
        }
        if (header == QByteArrayView(kHeaderVersion2)) {
            return 2;
        }
        return 0;
    }

    QIODevice* device_ = nullptr;
    QByteArray window_;
    qsizetype chunk_ = 2048;
    bool atEnd_ = false;
    const char* p_;
    const char* end_;
};

bool isDash(QByteArrayView field) {
    return field.size() == 1 && field[0] == '-';
}

OpenedCollection readRecords(FieldReader& in, qsizetype sizeHint) {
    OpenedCollection opened;
    opened.version = in.header();
    if (opened.version == 0) {
        return opened;
    }
    const int version = opened.version;
    const int fields = kFieldsOfVersion[version];
    const ByteTables& tables = byteTables();
    // In the newest version every "_" of a name or comment stands for a ",".
    const std::array<char16_t, 256>& commaTable = version == 3 ? tables.comma : tables.plain;
    TextCache texts(tables.plain);
    TextCache comments(commaTable);
    // Room for the records an input of this size can hold, up to the table's capacity.
    opened.movies.reserve(
        static_cast<std::size_t>(std::min<qsizetype>(MovieTable::kCapacity, sizeHint / 32 + 1)));
    while (in.moreRecords()) {
        // The table holds 10000 movies; a further record has no slot to go to.
        if (opened.movies.size() == static_cast<std::size_t>(MovieTable::kCapacity)) {
            throw RuntimeError(kErrSubscriptOutOfRange);
        }
        Movie& m = opened.movies.emplace_back();
        m.format = in.integer();
        m.name = decode(in.field(), commaTable);
        m.year = in.integer();
        m.region = texts.text(in.field());
        m.rating = texts.text(in.field());
        if (fields >= 6) {
            const QByteArrayView comment = in.field();
            if (!isDash(comment)) {
                m.comment = comments.text(comment);
            }
        }
        if (fields >= 7) {
            const QByteArrayView genre = in.field();
            m.genre = isDash(genre) ? QStringLiteral("_") : texts.text(genre);
        }
        if (isFormatCode(m.format)) {
            ++opened.FormatCount[static_cast<std::size_t>(m.format)];
        }
    }
    opened.valid = true;
    return opened;
}

}  // namespace

OpenedCollection readDatabase(QByteArrayView bytes) {
    FieldReader in(bytes);
    return readRecords(in, bytes.size());
}

OpenedCollection readDatabase(QIODevice& device) {
    FieldReader in(device);
    const qint64 left = device.isSequential() ? 0 : device.size() - device.pos();
    return readRecords(in, static_cast<qsizetype>(std::max<qint64>(left, 0)));
}

OpenedCollection readDatabaseFile(const QString& path) {
    QFile file;
    openFileForRead(file, path);
    return readDatabase(file);
}
