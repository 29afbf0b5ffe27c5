/*
 * Turns a title into a query value and builds the search address around it. Separator characters
 * are dropped first, then what is left is encoded byte by byte from its UTF-8 form.
 */
#include "edit_dialogs/title_search.h"

namespace TitleSearch {

namespace {

bool dropped(QChar c) {
    switch (c.unicode()) {
        case u'_':
        case u'-':
        case u':':
        case u'(':
        case u')':
        case u'[':
        case u']':
            return true;
        default:
            return false;
    }
}

bool keptAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '~' || c == ' ';
}

}  // namespace

// For example, "Alien: Resurrection (1997)" loses ":", "(" and ")" to become "Alien Resurrection
// 1997", then "Alien+Resurrection+1997"; an "é" becomes "%C3%A9".
QString searchText(const QString& title) {
    QString kept;
    kept.reserve(title.size());
    for (const QChar c : title) {
        if (!dropped(c)) {
            kept.append(c);
        }
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString out;
    for (const char byte : kept.toUtf8()) {
        if (byte == ' ') {
            out.append(QLatin1Char('+'));
        } else if (keptAsIs(byte)) {
            out.append(QLatin1Char(byte));
        } else {
            // Bytes above 0x7F are negative as char and fail every range in keptAsIs, so they land
            // here; the cast keeps the shift and mask within 0 to 255.
            const auto b = static_cast<unsigned char>(byte);
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(kHex[b >> 4]));
            out.append(QLatin1Char(kHex[b & 0x0F]));
        }
    }
    return out;
}

QString searchUrl(const QString& title) {
    return QStringLiteral("http://") + kHost + QStringLiteral("/Tsearch?title=") +
           searchText(title) + QStringLiteral("&restrict=Movies+and+TV&GO.x=19&GO.y=9");
}

}  // namespace TitleSearch
