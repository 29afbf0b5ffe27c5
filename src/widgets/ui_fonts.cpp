#include "widgets/ui_fonts.h"

#include "widgets/twips.h"

#include <QFontDatabase>
#include <QStringList>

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
    font.setPointSizeF(designedPoints * Twips::scale());
    return font;
}

bool isSmallFonts(const QFont& font) {
    return font.family() == kSmallFonts;
}
