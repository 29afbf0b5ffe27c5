#include "platform/text_writer.h"

#include "platform/cp1252.h"

#include <cstring>

char* TextWriter::grow(qsizetype n) {
    const qsizetype at = size_;
    if (at + n > data_.size()) {
        data_.resize(std::max(at + n, 2 * data_.size() + 64));
    }
    size_ = at + n;
    return data_.data() + at;
}

void TextWriter::reserve(qsizetype n) {
    if (n > data_.size()) {
        data_.resize(n);
    }
}

QByteArray TextWriter::take() {
    data_.truncate(size_);
    size_ = 0;
    lineStart_ = 0;
    itemStart_ = 0;
    itemLength_ = 0;
    return std::exchange(data_, {});
}

void TextWriter::bytes(QByteArrayView item) {
    itemStart_ = size_ - lineStart_;
    itemLength_ = item.size();
    if (!item.isEmpty()) {
        std::memcpy(grow(item.size()), item.data(), static_cast<std::size_t>(item.size()));
    }
}

void TextWriter::text(QStringView item) {
    bool lost = false;
    bytes(toCp1252(item, &lost));
    lossy_ = lossy_ || lost;
}

void TextWriter::integer(int value) {
    char buffer[16];
    int n = 0;
    buffer[n++] = value < 0 ? '-' : ' ';
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[12];
    int d = 0;
    do {
        digits[d++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (d > 0) {
        buffer[n++] = digits[--d];
    }
    buffer[n++] = ' ';
    bytes(QByteArrayView(buffer, n));
}

void TextWriter::nextZone() {
    const qsizetype column = size_ - lineStart_;  // 0-based column of the next byte
    const qsizetype least = itemStart_ + std::max<qsizetype>(itemLength_, 1);
    const qsizetype target = (least + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
    if (target > column) {
        std::memset(grow(target - column), ' ', static_cast<std::size_t>(target - column));
    }
    itemStart_ = target;
    itemLength_ = 0;
}

void TextWriter::endLine() {
    std::memcpy(grow(2), "\r\n", 2);
    lineStart_ = size_;
    itemStart_ = 0;
    itemLength_ = 0;
}
