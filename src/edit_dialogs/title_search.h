#pragma once

#include <QString>

// The web title search of the grid's right-click.
namespace TitleSearch {

// The film-database site whose title search answers "/Tsearch?title=".
inline const QString kHost = QStringLiteral("www.imdb.com");

// The title as the search's query value. The Part's drops come first ("_", "-", ":", "(",
// ")", "[", "]"); then every character other than an ASCII letter or digit, ".", "~" and
// the blank is percent-encoded as UTF-8 with upper-case hex digits, so no title can add
// parameters or change the address; then each blank becomes "+".
QString searchText(const QString& title);

// The whole address: "http://", the host, "/Tsearch?title=", the search text and
// "&restrict=Movies+and+TV&GO.x=19&GO.y=9".
QString searchUrl(const QString& title);

}  // namespace TitleSearch
