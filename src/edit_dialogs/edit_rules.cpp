/*
 * Keeps the movie table's editing rules apart from any window. Text from the dialogs' controls is
 * parsed here, checked against the table's count and capacity, and written into the table's
 * per-field arrays. Movies occupy slots 1 to MovieCount, and FormatCount keeps one counter per
 * format code, which adding, modifying and deleting each adjust.
 */
#include "edit_dialogs/edit_rules.h"

#include "edit_dialogs/pick_lists.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>

namespace EditRules {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

qint16 modifyYear(const QString& text) {
    // The test compares strings, not numbers: "1984" sorts between "0" and "9" and is converted,
    // while "95" sorts after "9" and, like an empty text, gives 1000.
    if (text > QLatin1String("0") && text < QLatin1String("9")) {
        return convertYear(text);
    }
    return 1000;
}

int boxNumber(const QString& text) {
    constexpr qint64 kCeiling = 1000000000;
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c)) {
            break;
        }
        // Clamping at each step keeps the product inside qint64 and the result inside int; "12x3"
        // stops at the x and gives 12.
        value = std::min(value * 10 + (c.unicode() - u'0'), kCeiling);
    }
    return static_cast<int>(value);
}

int recordSlot(int number) {
    return number >= 0 && number <= MovieTable::kCapacity ? number : 0;
}

RecordView recordView(const MovieTable& t, int slot) {
    RecordView v;
    v.name = t.MovieName[slot];
    v.genre = t.MovieGenre[slot] == PickLists::kNoGenre ? QString() : t.MovieGenre[slot];
    v.year = t.MovieYear[slot] >= 1000 ? QString::number(t.MovieYear[slot]) : PickLists::kNoYear;
    v.region = t.MovieRegion[slot].isEmpty() ? PickLists::kNoRegion : t.MovieRegion[slot];
    v.comment = t.MovieComment[slot] == QLatin1String("-") ? QString() : t.MovieComment[slot];
    v.rating = ratingTexts().contains(t.MovieRating[slot]) ? t.MovieRating[slot] : kNoRating;
    v.format = isFormatCode(t.MovieFormat[slot]) ? t.MovieFormat[slot] : kDefaultFormat;
    return v;
}

AddResult addMovie(MovieTable& t, const MovieEntry& e) {
    if (e.name.isEmpty()) {
        return AddResult::EmptyName;
    }
    if (t.MovieCount >= MovieTable::kCapacity) {
        return AddResult::TableFull;
    }
    // The year is converted before MovieCount moves, so a conversion that throws leaves the table
    // untouched.
    const qint16 year = convertYear(e.yearText.isEmpty() ? PickLists::kNoYear : e.yearText);
    // Incrementing first puts the new movie in slot MovieCount, which leaves slot 0 out of the
    // movies.
    const int n = ++t.MovieCount;
    t.MovieName[n] = e.name;
    t.MovieComment[n] = e.comment;
    t.MovieYear[n] = year;
    t.MovieRegion[n] = e.region;
    t.MovieGenre[n] = e.genre.isEmpty() ? PickLists::kNoGenre : e.genre;
    t.MovieFormat[n] = e.format;
    // Only codes inside FormatCount's range are counted; any other code is stored without a
    // counter.
    if (e.format >= 0 && e.format < static_cast<int>(t.FormatCount.size())) {
        ++t.FormatCount[static_cast<std::size_t>(e.format)];
    }
    t.MovieRating[n] = e.rating;
    return AddResult::Added;
}

ModifyResult modifyRecord(MovieTable& t, const QString& boxText, int slot, const MovieEntry& e) {
    // The box decides, not the slot: a box holding "0" gives 0 and passes, so slot 0 can be
    // written.
    if (boxText.isEmpty() || boxNumber(boxText) > t.MovieCount) {
        return ModifyResult::Ignored;
    }
    const qint16 year = modifyYear(e.yearText);
    QString name = e.name;
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    t.MovieName[slot] = name;
    t.MovieYear[slot] = year;
    t.MovieRegion[slot] = e.region;
    t.MovieGenre[slot] = e.genre.isEmpty() ? PickLists::kNoGenre : e.genre;
    t.MovieComment[slot] = e.comment;
    const int old = t.MovieFormat[slot];
    // Slot 0 and slots past MovieCount have their fields written but leave the counters alone.
    if (slot >= 1 && slot <= t.MovieCount && old != e.format) {
        if (isFormatCode(old)) {
            --t.FormatCount[static_cast<std::size_t>(old)];
        }
        if (isFormatCode(e.format)) {
            ++t.FormatCount[static_cast<std::size_t>(e.format)];
        }
    }
    t.MovieFormat[slot] = e.format;
    t.MovieRating[slot] = e.rating;
    return ModifyResult::Written;
}

bool canDelete(const MovieTable& t, int number) {
    return number >= 1 && number <= t.MovieCount;
}

QString deleteQuestion(const QString& name) {
    return QCoreApplication::translate("EditRules", "Do you want to delete: ") + QChar(13) + name +
           QStringLiteral(" ?");
}

QString deleteTitle() {
    return QCoreApplication::translate("EditRules", qUtf8Printable(kDeleteTitle));
}

void deleteMovie(MovieTable& t, int r) {
    if (isFormatCode(t.MovieFormat[r])) {
        --t.FormatCount[static_cast<std::size_t>(t.MovieFormat[r])];
    }
    Movie cleared;
    cleared.format = kFormatOther;
    t.setMovie(r, cleared);
    // With MovieCount 5 and r 2, rows 3, 4 and 5 are copied to 2, 3 and 4, and row 5 keeps its old
    // contents; when r is the last movie, nothing is copied and the cleared slot stays cleared.
    for (int i = r; i <= t.MovieCount - 1; ++i) {
        t.copyRow(i + 1, i);
    }
    --t.MovieCount;
}

}  // namespace EditRules
