#pragma once

#include "model/medium.h"

#include <QString>
#include <QStringList>

// What a movie's values may hold wherever they come in: typed into a dialog or read from a
// spreadsheet. The placeholders for "not given" and the year's conversion live here, so
// every way in checks a value the same way.
namespace ValueRules {

// The year 1000 means "no year"; the region "?" means "no region"; the genre "_" means
// "no genre"; the rating "-" means "no rating".
inline constexpr qint16 kNoYearNumber = 1000;
inline const QString kNoYear = QStringLiteral("1000");
inline const QString kNoRegion = QStringLiteral("?");
inline const QString kNoGenre = QStringLiteral("_");
inline const QString kNoRating = QStringLiteral("-");
// The format the dialogs choose when a slot's code names none of the eight options: VHS.
inline constexpr qint16 kDefaultFormat = kFormatVhs;

// The ten rating captions, as stored in MovieRating; "-" is no rating.
QStringList ratingTexts();

// A year text converts when it is optional blanks, an optional sign, decimal digits and
// optional blanks. Anything else is "Type mismatch" (13); a number outside -32768 to
// 32767 is "Overflow" (6). Throws RuntimeError.
qint16 convertYear(const QString& text);

}  // namespace ValueRules
