#pragma once

#include "model/picture.h"

#include <QtGlobal>
#include <array>

// The media a movie can be on, named by its format code, and what the program calls each
// one wherever it shows it.
struct Medium {
    qint16 code;
    const char* counterCaption;  // beside its counter in the main window: "DVDs:"
    const char* removeCaption;   // its item of the Remove menu: "Remove all DVDs"
    const char* pageHeading;     // its group on the HTML page: "DVD"
    const char* optionCaption;   // its option button in the edit dialogs: "VHS-Copy"
    const char* spokenName;      // what its picture says to a screen reader: "VHS copy"
    Picture picture;
};

inline constexpr qint16 kFormatDvd = 1;
inline constexpr qint16 kFormatLd = 2;
inline constexpr qint16 kFormatVhs = 3;
inline constexpr qint16 kFormatVhsCopy = 4;
inline constexpr qint16 kFormatDivx = 5;
inline constexpr qint16 kFormatVcd = 6;
// The medium of anything the others do not name; its picture also stands for every code
// above the last.
inline constexpr qint16 kFormatOther = 7;
inline constexpr qint16 kFormatTv = 8;

// In code order: kMedia[code - 1] is the medium of `code`.
inline constexpr std::array<Medium, 8> kMedia = {{
    {kFormatDvd, "DVDs:", "Remove all DVDs", "DVD", "DVD", "DVD", Picture::Format1},
    {kFormatLd, "LDs", "Remove all LDs", "LD", "LD", "LD", Picture::Format2},
    {kFormatVhs, "VHSs:", "Remove all VHSs", "VHS", "VHS", "VHS", Picture::Format3},
    {kFormatVhsCopy, "VHSCs:", "Remove all VHSCs", "VHS-Copy", "VHS-Copy", "VHS copy",
     Picture::Format4},
    {kFormatDivx, "DivXs:", "Remove all DIVXs", "Divx", "DivX", "DivX", Picture::Format5},
    {kFormatVcd, "VCDs:", "Remove all VCDs", "VCD", "VCD", "VCD", Picture::Format6},
    {kFormatOther, "Other:", "Remove all OTHERs", "Others", "Other", "other", Picture::Format7},
    {kFormatTv, "TVs:", "Remove all TVs", "TV", "TV", "TV", Picture::Format8},
}};

inline constexpr qint16 kFirstFormatCode = kFormatDvd;
inline constexpr qint16 kLastFormatCode = kFormatTv;

// True for the codes of the eight media, the only ones FormatCount counts.
constexpr bool isFormatCode(int code) {
    return code >= kFirstFormatCode && code <= kLastFormatCode;
}

// The medium of a format code; the code must be one (isFormatCode).
constexpr const Medium& mediumOf(int code) {
    return kMedia[static_cast<std::size_t>(code - kFirstFormatCode)];
}
