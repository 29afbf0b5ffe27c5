#include "html_export/html_page.h"

#include "html_export/pad_left.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

constexpr QByteArrayView kStyle =
    "<STYLE>TD {FONT-SIZE: 11px; COLOR: #000055; FONT-FAMILY: Verdana, Geneva, Helvetica, "
    "Arial}TD.head {    FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #8e7941; FONT-FAMILY: "
    "Verdana, Geneva, Helvetica, Arial}</STYLE>";
constexpr QByteArrayView kTableStart =
    "<center><table width=\"95%\" border=1 cellspacing=0 cellpadding=1>";

// The groups of the grouped page: TV comes before Others although its code is the higher one.
constexpr std::array<qint16, 8> kGroupOrder = {kFormatDvd,  kFormatLd,  kFormatVhs, kFormatVhsCopy,
                                               kFormatDivx, kFormatVcd, kFormatTv,  kFormatOther};

// The most bytes one UTF-16 code unit of a table text can become: "&quot;" is 6, a lone
// surrogate "&#xD800;" 8, a surrogate pair "&#x10FFFF;" 10 for its two units.
constexpr qsizetype kMostBytesPerUnit = 8;

char* writeHex(char* out, char32_t codePoint) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[codePoint % 16];
        codePoint /= 16;
    } while (codePoint != 0);
    while (n > 0) {
        *out++ = digits[--n];
    }
    return out;
}

template <std::size_t N>
char* writeLiteral(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}

// How a table text stands on the page: the four characters HTML gives a meaning written
// as entities, and a character the code page lacks as a numeric reference.
char* htmlEscape(char32_t codePoint, char* out) {
    switch (codePoint) {
        case U'&':
            return writeLiteral(out, "&amp;");
        case U'<':
            return writeLiteral(out, "&lt;");
        case U'>':
            return writeLiteral(out, "&gt;");
        case U'"':
            return writeLiteral(out, "&quot;");
        default:
            break;
    }
    if (codePoint < 0x80) {
        *out = static_cast<char>(codePoint);
        return out + 1;
    }
    out = writeLiteral(out, "&#x");
    out = writeHex(out, codePoint);
    *out = ';';
    return out + 1;
}

// Collects the page: lines end in CR LF, and a number of movies is an integer item (a
// blank or "-", the digits, one blank) as the program's text files write it.
class PageWriter {
public:
    explicit PageWriter(qsizetype expected) { out_.reserve(expected); }

    void text(QByteArrayView bytes) { out_.bytes(bytes); }
    void line(QByteArrayView bytes) {
        out_.bytes(bytes);
        out_.endLine();
    }
    void endLine() { out_.endLine(); }
    // A text of the table, escaped and encoded.
    void tableText(const QString& text) { out_.escapedText(text, htmlEscape, kMostBytesPerUnit); }
    // A year: its decimal digits alone.
    void number(int value) {
        char digits[12];
        out_.bytes(QByteArrayView(digits, std::to_chars(digits, digits + 12, value).ptr - digits));
    }
    void integerItem(int value) { out_.integer(value); }
    QByteArray take() { return out_.take(); }

private:
    TextWriter out_;
};

// A comment "-" or "" is no comment: it gets no brackets.
bool hasComment(const QString& comment) {
    return !comment.isEmpty() && comment != u"-";
}

// The details that both layouts write alike, in this order.
void yearAndRegion(PageWriter& p, const MovieTable& t, std::size_t s, const HtmlOptions& o) {
    if (o.htmlYear) {
        p.text(" (");
        p.number(t.MovieYear[s]);
        p.text(") ");
    }
    if (o.htmlRegion) {
        p.text("(");
        p.tableText(t.MovieRegion[s]);
        p.text(") ");
    }
}

// The rating and the comment: the layouts differ in which of the two is closed by the
// bracket and two blanks.
void bracketed(PageWriter& p, const QString& text, QByteArrayView close) {
    p.text("[");
    p.tableText(text);
    p.text(close);
}

void writeGroupedBody(PageWriter& p, const MovieTable& t, const HtmlOptions& o) {
    p.line(kTableStart);
    for (const qint16 code : kGroupOrder) {
        if (t.FormatCount[static_cast<std::size_t>(code)] <= 0) {
            continue;
        }
        if (code == kFormatDvd) {
            p.line("<hr>");
        } else {
            p.line(" <br><hr>");
        }
        p.line(QByteArrayView(mediumOf(code).pageHeading));
        p.line("<hr><br>");
        int listed = 0;
        for (int i = 1; i <= t.MovieCount; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (t.MovieFormat[s] != code) {
                continue;
            }
            p.text("<b>");
            p.tableText(t.MovieName[s]);
            p.text("</b>");
            yearAndRegion(p, t, s, o);
            if (o.htmlComment && hasComment(t.MovieComment[s])) {
                bracketed(p, t.MovieComment[s], "]  ");
            }
            if (o.htmlRating) {
                bracketed(p, t.MovieRating[s], "]");
            }
            p.text("<br>");
            ++listed;
        }
        p.text(" <BR>Total:");
        p.integerItem(listed);
        p.endLine();
    }
    p.line("</center></table>");
}

void writeTableBody(PageWriter& p, const MovieTable& t, const HtmlOptions& o) {
    p.line(kTableStart);
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        p.text("<tr><td width=\"70%\"><b>");
        p.tableText(t.MovieName[s]);
        p.line("</b></td><td width=\"25%\">");
        yearAndRegion(p, t, s, o);
        if (o.htmlRating) {
            bracketed(p, t.MovieRating[s], "]  ");
        }
        if (o.htmlComment && hasComment(t.MovieComment[s])) {
            bracketed(p, t.MovieComment[s], "]");
        }
        p.line("</td>");
        p.line("</tr>");
    }
    p.line("</table></center>");
}

}  // namespace

HtmlOptions htmlOptions(const OptionValues& options) {
    HtmlOptions h;
    h.htmlFormat = options[kOptHtmlFormat] != 0;
    h.htmlYear = options[kOptHtmlYear] != 0;
    h.htmlRegion = options[kOptHtmlRegion] != 0;
    h.htmlRating = options[kOptHtmlRating] != 0;
    h.htmlComment = options[kOptHtmlComment] != 0;
    h.scrR = options[kOptRed];
    h.scrG = options[kOptGreen];
    h.scrB = options[kOptBlue];
    return h;
}

QString colourText(int red, int green, int blue) {
    static const QString zero = QStringLiteral("0");
    const qint16 two = 2;
    return QLatin1Char('#') + PadLeft(hexText(red), two, zero) +
           PadLeft(hexText(green), two, zero) + PadLeft(hexText(blue), two, zero);
}

QByteArray htmlText(QStringView text) {
    TextWriter out;
    out.escapedText(text, htmlEscape, kMostBytesPerUnit);
    return out.take();
}

QByteArray htmlPage(const MovieTable& table, const HtmlOptions& options) {
    PageWriter p(1024 + qsizetype{table.MovieCount} * 160);
    p.line("<HTML>");
    p.line("<HEAD>");
    p.line("<TITLE>Leffat</TITLE>");
    p.line(kStyle);
    p.line("</HEAD>");
    p.text("<BODY BGCOLOR=\"");
    p.text(QByteArrayView(colourText(options.scrR, options.scrG, options.scrB).toLatin1()));
    p.line("\" text=\"#000000\">");
    if (options.htmlFormat) {
        writeGroupedBody(p, table, options);
        p.text(" <BR><HR> <BR> <BR>Total:");
    } else {
        writeTableBody(p, table, options);
        p.text(" <BR><HR> <BR>Total:");
    }
    p.integerItem(table.MovieCount);
    p.line("Movies.");
    p.line("</BODY>");
    p.line("</HTML>");
    return p.take();
}

void writeHtmlPage(QIODevice& device, const MovieTable& table, const HtmlOptions& options) {
    writeAll(device, htmlPage(table, options));
}

void saveHtmlPage(const QString& path, const MovieTable& table, const HtmlOptions& options) {
    saveWholeFile(path, htmlPage(table, options));
}
