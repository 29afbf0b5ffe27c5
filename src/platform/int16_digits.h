#pragma once

#include "platform/runtime_error.h"

#include <QtGlobal>
#include <algorithm>

// A 16-bit whole number taken in a sign and digit by digit, for every reader of numbers:
// the magnitude stops growing just past the range, so any number of digits costs nothing
// and never wraps, and the range is checked once the sign is known. Each format keeps its
// own rules for blanks, signs and what may end a number around this.
class Int16Digits {
public:
    void setNegative() { negative_ = true; }
    void addDigit(int digit) {
        magnitude_ = std::min(magnitude_ * 10 + digit, kPastRange);
        digits_ = true;
    }
    bool hasDigits() const { return digits_; }
    // True once no sign can bring the number back into the range.
    bool pastRange() const { return magnitude_ == kPastRange; }
    // The number; "Overflow" (6) when it lies outside -32768 to 32767.
    qint16 value() const {
        if (magnitude_ > (negative_ ? 32768 : 32767)) {
            throw RuntimeError(kErrOverflow);
        }
        return static_cast<qint16>(negative_ ? -magnitude_ : magnitude_);
    }

private:
    static constexpr int kPastRange = 32769;
    int magnitude_ = 0;
    bool negative_ = false;
    bool digits_ = false;
};
