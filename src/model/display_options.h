#pragma once

#include <QtGlobal>
#include <array>

// The display options: which grid columns and page details are shown, and the page's
// colour. Fourteen 16-bit values, kept in this order in the options file.

// Positions, 0-based.
enum OptionIndex : int {
    kOptGridFormat,
    kOptGridYear,
    kOptGridRegion,
    kOptGridGenre,
    kOptGridRating,
    kOptGridComment,
    kOptHtmlFormat,
    kOptHtmlYear,
    kOptHtmlRegion,
    kOptHtmlRating,
    kOptHtmlComment,
    kOptRed,
    kOptGreen,
    kOptBlue,
    kOptionCount
};

using OptionValues = std::array<qint16, kOptionCount>;
