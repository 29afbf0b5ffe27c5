#include "model/movie_filter.h"

#include "model/movie_table.h"
#include "model/value_rules.h"

#include <algorithm>
#include <array>

namespace {

// One character's fold: its canonical base letter, case-folded; a combining mark folds
// to nothing (a null QChar).
QChar foldChar(QChar c) {
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty()) {
            break;
        }
        c = parts.front();
    }
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing) {
        return QChar();
    }
    return c.toCaseFolded();
}

// Folds of the first 0x250 code points (Latin-1 and Latin Extended), where nearly every
// title's letters lie, worked out once.
const std::array<char16_t, 0x250>& latinFolds() {
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> made{};
        for (std::size_t u = 0; u < made.size(); ++u) {
            made[u] = foldChar(QChar(static_cast<char16_t>(u))).unicode();
        }
        return made;
    }();
    return table;
}

void appendFolded(QString& out, QStringView text) {
    const auto& latin = latinFolds();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const QChar folded = u < latin.size() ? QChar(latin[u]) : foldChar(c);
        if (!folded.isNull()) {
            out.append(folded);
        }
    }
}

}  // namespace

QString MovieFilter::fold(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

void MovieFilter::index(const MovieTable& table) {
    using ValueRules::kNoGenre;
    using ValueRules::kNoRegion;
    static const QString kNoComment = QStringLiteral("-");
    // A line break joins the fields: typed text never holds one, so no match spans two.
    const QChar separator = QLatin1Char('\n');

    const auto count = static_cast<std::size_t>(std::max<qint16>(table.MovieCount, 0));
    haystacks_.resize(count);
    for (std::size_t i = 1; i <= count; ++i) {
        QString& h = haystacks_[i - 1];
        h.clear();
        // Made once at its size: folding never lengthens a text, and one may run to MiB.
        h.reserve(table.MovieName[i].size() + table.MovieGenre[i].size() +
                  table.MovieRegion[i].size() + table.MovieComment[i].size() + 3);
        appendFolded(h, table.MovieName[i]);
        h.append(separator);
        if (table.MovieGenre[i] != kNoGenre) {
            appendFolded(h, table.MovieGenre[i]);
        }
        h.append(separator);
        if (table.MovieRegion[i] != kNoRegion) {
            appendFolded(h, table.MovieRegion[i]);
        }
        h.append(separator);
        if (table.MovieComment[i] != kNoComment) {
            appendFolded(h, table.MovieComment[i]);
        }
    }
    matchAll();
}

void MovieFilter::setText(const QString& text) {
    const QString folded = fold(text);
    const bool narrower = !folded_.isEmpty() && folded.contains(folded_);
    text_ = text;
    folded_ = folded;
    if (!narrower) {
        matchAll();
        return;
    }
    // Every movie that holds the longer text holds the shorter one: look at those alone.
    std::erase_if(shown_, [this](int movie) {
        return !haystacks_[static_cast<std::size_t>(movie - 1)].contains(folded_);
    });
}

void MovieFilter::matchAll() {
    shown_.clear();
    shown_.reserve(haystacks_.size());
    for (std::size_t i = 0; i < haystacks_.size(); ++i) {
        if (folded_.isEmpty() || haystacks_[i].contains(folded_)) {
            shown_.push_back(static_cast<int>(i + 1));
        }
    }
}
