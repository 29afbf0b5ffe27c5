#pragma once

#include "model/picture.h"

#include <QtGlobal>
#include <array>

// The media a movie can be on, named by its format code, and what the program calls each
// one wherever it shows it. The captions are English; those a window shows are marked for
// the context "Medium" and translated where shown:
// QCoreApplication::translate("Medium", medium.counterCaption). The page heading is the web
// page's and is never translated.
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
// clang-format off
inline constexpr std::array<Medium, 8> kMedia = {{
    {kFormatDvd,
     QT_TRANSLATE_NOOP("Medium", "DVDs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all DVDs"),
     "DVD",
     QT_TRANSLATE_NOOP("Medium", "DVD"),
     QT_TRANSLATE_NOOP("Medium", "DVD"),
     Picture::Format1},
    {kFormatLd,
     QT_TRANSLATE_NOOP("Medium", "LDs"),
     QT_TRANSLATE_NOOP("Medium", "Remove all LDs"),
     "LD",
     QT_TRANSLATE_NOOP("Medium", "LD"),
     QT_TRANSLATE_NOOP("Medium", "LD"),
     Picture::Format2},
    {kFormatVhs,
     QT_TRANSLATE_NOOP("Medium", "VHSs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all VHSs"),
     "VHS",
     QT_TRANSLATE_NOOP("Medium", "VHS"),
     QT_TRANSLATE_NOOP("Medium", "VHS"),
     Picture::Format3},
    {kFormatVhsCopy,
     QT_TRANSLATE_NOOP("Medium", "VHSCs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all VHSCs"),
     "VHS-Copy",
     QT_TRANSLATE_NOOP("Medium", "VHS-Copy"),
     QT_TRANSLATE_NOOP("Medium", "VHS copy"),
     Picture::Format4},
    {kFormatDivx,
     QT_TRANSLATE_NOOP("Medium", "DivXs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all DIVXs"),
     "Divx",
     QT_TRANSLATE_NOOP("Medium", "DivX"),
     QT_TRANSLATE_NOOP("Medium", "DivX"),
     Picture::Format5},
    {kFormatVcd,
     QT_TRANSLATE_NOOP("Medium", "VCDs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all VCDs"),
     "VCD",
     QT_TRANSLATE_NOOP("Medium", "VCD"),
     QT_TRANSLATE_NOOP("Medium", "VCD"),
     Picture::Format6},
    {kFormatOther,
     QT_TRANSLATE_NOOP("Medium", "Other:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all OTHERs"),
     "Others",
     QT_TRANSLATE_NOOP("Medium", "Other"),
     QT_TRANSLATE_NOOP("Medium", "other"),
     Picture::Format7},
    {kFormatTv,
     QT_TRANSLATE_NOOP("Medium", "TVs:"),
     QT_TRANSLATE_NOOP("Medium", "Remove all TVs"),
     "TV",
     QT_TRANSLATE_NOOP("Medium", "TV"),
     QT_TRANSLATE_NOOP("Medium", "TV"),
     Picture::Format8},
}};
// clang-format on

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
