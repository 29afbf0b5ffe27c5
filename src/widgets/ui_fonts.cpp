/*
 * Picks the program's UI font and measures button captions in a given font; the measurement is the
 * one Twips::choosePerPixel takes in order to pick the drawing scale.
 */
#include "widgets/ui_fonts.h"

#include "widgets/twips.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace {
const QString kSmallFonts = QStringLiteral("Small Fonts");
}

QFont smallFonts(double designedPoints) {
    QFont font;
    if (QFontDatabase::hasFamily(kSmallFonts)) {
        font.setFamily(kSmallFonts);
    } else {
        font.setFamilies(
            QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
    }
    // The size follows Twips::scale(): at 10 twips a pixel the scale is 1.5, so 8 designed points
    // become 12.
    font.setPointSizeF(designedPoints * Twips::scale());
    return font;
}

bool isSmallFonts(const QFont& font) {
    return font.family() == kSmallFonts;
}

int buttonCaptionPx(const QFont& font, const QString& caption) {
    QPushButton probe(caption);
    probe.setFont(font);
    const QFontMetrics metrics(font);
    const int text = metrics.horizontalAdvance(caption);
    // The padding is the button's size hint minus the text width, capped at 12; if the hint is no
    // wider than the text, 8 is used. For example, text 60 and hint 90 give 60 + 12 = 72.
    const int padding =
        probe.sizeHint().width() > text ? std::min(12, probe.sizeHint().width() - text) : 8;
    return text + padding;
}
