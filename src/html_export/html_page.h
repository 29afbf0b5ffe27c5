#pragma once

#include "model/display_options.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class MovieTable;

// What the page shows: the HTML part of the display options, taken from the Options
// dialog's controls at the moment of the command.
struct HtmlOptions {
    bool htmlFormat = false;  // grouped by format; otherwise the two-column table
    bool htmlYear = false;
    bool htmlRegion = false;
    bool htmlRating = false;
    bool htmlComment = false;
    int scrR = 0;  // background colour, 0 to 255 each
    int scrG = 0;
    int scrB = 0;
};

// The page's options from the display options.
HtmlOptions htmlOptions(const OptionValues& options);

// "#" and two upper-case hexadecimal digits each for red, green and blue: 255, 128, 10
// give "#FF800A".
QString colourText(int red, int green, int blue);

// A text of the table as it stands on the page: "&" as "&amp;" first, then "<", ">" and
// the double quote as "&lt;", "&gt;", "&quot;", so a title is data and never markup; every
// other character as its Windows-1252 byte, and one that Windows-1252 cannot hold as a
// numeric character reference in upper-case hexadecimal, one per code point ("&#x263A;").
QByteArray htmlText(QStringView text);

// The whole page for movies 1 to MovieCount: grouped by format or as a table, with the
// details and the background colour of `options`, Windows-1252 with CR LF line ends.
QByteArray htmlPage(const MovieTable& table, const HtmlOptions& options);

// Writes the page to a device, checking every write; throws RuntimeError on a failure.
void writeHtmlPage(QIODevice& device, const MovieTable& table, const HtmlOptions& options);

// Writes the page as a file the safe way (temporary file in the same folder, flushed,
// renamed over the target), so a failed write leaves a page that was there whole. Throws
// RuntimeError with the failure's own number and description.
void saveHtmlPage(const QString& path, const MovieTable& table, const HtmlOptions& options);
