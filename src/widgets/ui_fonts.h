#pragma once

#include <QFont>

// "Small Fonts" at the designed size, grown with the window when the program draws
// everything larger than designed; where that bitmap font does not exist, a small sans
// font of the same size. Asks the font list, not the font matcher, which costs start-up
// time for a family that is missing.
QFont smallFonts(double designedPoints);

// True when the font is the designed "Small Fonts" itself.
bool isSmallFonts(const QFont& font);

// A push button's caption in pixels with the padding the button adds to it.
int buttonCaptionPx(const QFont& font, const QString& caption);
