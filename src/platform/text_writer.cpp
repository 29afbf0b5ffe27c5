/*
 * Grows and empties the TextWriter's buffer, keeping the cursor's place through each reallocation
 * and carrying the lossy flag through clear() and take().
 */
#include "platform/text_writer.h"

#include <algorithm>

// Offsets are taken before the resize and pointers rebuilt after it, because the array's data may
// move.
void TextWriter::resize(qsizetype capacity) {
    const qsizetype at = size();
    const qsizetype line = cursor_.line_ - base_;
    data_.resize(capacity);
    base_ = data_.data();
    end_ = base_ + data_.size();
    cursor_.at_ = base_ + at;
    cursor_.line_ = base_ + line;
}

void TextWriter::enlarge(qsizetype n) {
    // At least doubles: 100 bytes of capacity and 30 more needed give 264.
    resize(std::max<qsizetype>(size() + n, 2 * (end_ - base_) + 64));
}

void TextWriter::reserve(qsizetype n) {
    if (n > end_ - base_) {
        resize(n);
    }
}

void TextWriter::clear() {
    const bool lossy = cursor_.lossy_;
    cursor_ = TextCursor(base_);
    cursor_.lossy_ = lossy;
}

QByteArray TextWriter::take() {
    data_.truncate(size());
    const bool lossy = cursor_.lossy_;
    base_ = nullptr;
    end_ = nullptr;
    cursor_ = TextCursor();
    cursor_.lossy_ = lossy;
    return std::exchange(data_, {});
}
