#pragma once

#include <QChar>
#include <QString>

// A text as a cell, a list or a label shows it. A text of millions of characters costs
// seconds and hundreds of MiB in the text layout every time it is painted or measured,
// however little of it the cell has room for; so what is shown of it stops after
// kShownTextLength characters, with an ellipsis after them. The text itself stays whole
// wherever it is stored: only what is shown is shortened.
inline constexpr qsizetype kShownTextLength = 4000;

inline QString shownText(const QString& text) {
    if (text.size() <= kShownTextLength) {
        return text;
    }
    // A character outside the Basic Multilingual Plane is not split in two.
    qsizetype cut = kShownTextLength;
    if (text[cut - 1].isHighSurrogate()) {
        --cut;
    }
    return text.first(cut) + QChar(0x2026);
}
