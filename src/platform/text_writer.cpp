#include "platform/text_writer.h"

#include <cstring>

void TextWriter::enlarge(qsizetype n) {
    data_.resize(std::max(size_ + n, 2 * capacity_ + 64));
    base_ = data_.data();
    capacity_ = data_.size();
}

// A zone's blanks are at most a zone wide: one fixed-size copy writes them.
void TextWriter::blanks(qsizetype n) {
    static constexpr char kBlanks[] = "                ";
    constexpr qsizetype kMost = sizeof(kBlanks) - 1;
    if (n <= kMost && capacity_ - size_ >= kMost) {
        std::memcpy(base_ + size_, kBlanks, kMost);
        size_ += n;
    } else {
        std::memset(grow(n), ' ', static_cast<std::size_t>(n));
    }
}

void TextWriter::reserve(qsizetype n) {
    if (n > capacity_) {
        data_.resize(n);
        base_ = data_.data();
        capacity_ = data_.size();
    }
}

void TextWriter::clear() {
    size_ = 0;
    lineStart_ = 0;
    itemStart_ = 0;
    itemLength_ = 0;
}

QByteArray TextWriter::take() {
    data_.truncate(size_);
    base_ = nullptr;
    capacity_ = 0;
    clear();
    return std::exchange(data_, {});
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
