#include "grid/picture_painter.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

// Every picture is drawn in its own box of logical pixels, 14 high, with shapes placed on
// half pixels where a 1-pixel line must stay sharp at the designed size.

namespace {

constexpr double kHeight = 14.0;
// The medium's icon takes the left of a format picture, its name the rest.
constexpr double kIconSide = 13.0;
constexpr double kNameLeft = 15.0;
// Five star slots of 9 pixels fill a rating picture's 45.
constexpr double kStarSlot = 9.0;
constexpr double kStarRadius = 4.7;
constexpr double kStarInner = 0.45;

// The missing half of a half star: the ink, translucent, so it reads on any cell background.
constexpr int kHalfShadowAlpha = 55;

struct Metal {
    QColor light;
    QColor dark;
    QColor edge;
};
const Metal kGold{QColor(255, 236, 150), QColor(201, 148, 24), QColor(125, 88, 8)};
const Metal kSilver{QColor(250, 250, 252), QColor(160, 164, 172), QColor(88, 90, 98)};

// The names' font, 10 pixels high: a plain sans font that most desktops have, or the
// desktop's own sans font. Made once, as every listed row paints with it.
const QFont& nameFont(bool bold) {
    static const std::array<QFont, 2> fonts = [] {
        std::array<QFont, 2> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            QFont& font = made[i];
            font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(10);
            font.setBold(i == 1);
            font.setStyleStrategy(QFont::PreferAntialias);
        }
        return made;
    }();
    return fonts[bold ? 1 : 0];
}

// Writes `text` in `ink`, left-aligned and vertically centred in `box`, squeezed sideways
// when the font at hand is too wide for the box, so the name never leaves its picture.
void drawFittedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& ink) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double squeeze = width > box.width() ? box.width() / width : 1.0;
    p.save();
    p.setFont(font);
    p.setPen(ink);
    p.translate(box.left(), box.top());
    p.scale(squeeze, 1.0);
    // The capitals' middle on the box's middle, which reads better than the line box's.
    const double baseline = (box.height() + metrics.capHeight()) / 2.0;
    p.drawText(QPointF(0, std::round(baseline)), text);
    p.restore();
}

void drawDisc(QPainter& p, const QPointF& centre, double radius, const Metal& metal) {
    QConicalGradient sheen(centre, 45);
    sheen.setColorAt(0.0, metal.light);
    sheen.setColorAt(0.2, metal.dark);
    sheen.setColorAt(0.5, metal.light);
    sheen.setColorAt(0.7, metal.dark);
    sheen.setColorAt(1.0, metal.light);
    p.setPen(QPen(metal.edge, 1.0));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);
    // The clear ring around the hub, and the hole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centre, radius * 0.42, radius * 0.42);
    p.setPen(QPen(metal.edge, 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.2, radius * 0.2);
}

// The dark cassette is outlined in the ink, so it keeps its shape on a dark cell too.
void drawCassette(QPainter& p, const QColor& ink) {
    const QRectF body(0.5, 2.5, 13.0, 9.0);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(52, 52, 56));
    p.drawRoundedRect(body, 1.2, 1.2);
    // The label across the top and the window with its two reels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 232, 220));
    p.drawRect(QRectF(2.0, 3.5, 10.0, 2.0));
    p.setBrush(QColor(150, 160, 170));
    p.drawRect(QRectF(3.0, 6.5, 8.0, 3.5));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(20, 20, 20), 0.6));
    p.drawEllipse(QPointF(4.9, 8.25), 1.45, 1.45);
    p.drawEllipse(QPointF(9.1, 8.25), 1.45, 1.45);
}

void drawTelevision(QPainter& p, const QColor& ink) {
    // Two antennas in the ink, the cabinet, the screen and two knobs.
    p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 4.0), QPointF(3.5, 0.8));
    p.drawLine(QPointF(6.5, 4.0), QPointF(9.5, 0.8));
    p.setPen(QPen(QColor(45, 30, 15), 1.0));
    p.setBrush(QColor(150, 96, 48));
    p.drawRoundedRect(QRectF(0.5, 3.5, 13.0, 9.5), 1.5, 1.5);
    QLinearGradient glass(QPointF(2, 5), QPointF(9, 11.5));
    glass.setColorAt(0.0, QColor(200, 232, 255));
    glass.setColorAt(1.0, QColor(70, 120, 170));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(2.0, 5.0, 7.5, 6.5), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 170));
    p.drawEllipse(QPointF(11.4, 6.6), 0.9, 0.9);
    p.drawEllipse(QPointF(11.4, 9.6), 0.9, 0.9);
}

struct Medium {
    const char* name;
    enum Icon { GoldDisc, SilverDisc, Cassette, Television } icon;
};

// Format1 to Format8: DVD, LD, VHS, VHS copy, DivX, VCD, other, TV.
constexpr std::array<Medium, 8> kMedia = {{
    {"DVD", Medium::GoldDisc},
    {"LD", Medium::GoldDisc},
    {"VHS", Medium::Cassette},
    {"VHSC", Medium::Cassette},
    {"DivX", Medium::SilverDisc},
    {"VCD", Medium::SilverDisc},
    {"???", Medium::SilverDisc},
    {"TV", Medium::Television},
}};

void drawFormat(QPainter& p, const Medium& medium, const QColor& ink) {
    const QPointF centre(kIconSide / 2.0 + 0.5, kHeight / 2.0);
    switch (medium.icon) {
        case Medium::GoldDisc:
            drawDisc(p, centre, 6.0, kGold);
            break;
        case Medium::SilverDisc:
            drawDisc(p, centre, 6.0, kSilver);
            break;
        case Medium::Cassette:
            drawCassette(p, ink);
            break;
        case Medium::Television:
            drawTelevision(p, ink);
            break;
    }
    drawFittedText(p, QRectF(kNameLeft, 0, 40.0 - kNameLeft, kHeight), QLatin1String(medium.name),
                   nameFont(true), ink);
}

QPainterPath starPath(const QPointF& centre) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? kStarRadius : kStarRadius * kStarInner;
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// `halfSteps` half stars in the ink from the left: whole stars, and a last half star when odd.
void drawStars(QPainter& p, int halfSteps, const QColor& ink) {
    // The star's outline spans radius above the centre and radius * cos 36 below it.
    const double centreY = kHeight / 2.0 + kStarRadius * (1.0 - std::cos(M_PI / 5.0)) / 2.0;
    for (int star = 0; star * 2 < halfSteps; ++star) {
        const QPointF centre(kStarSlot * star + kStarSlot / 2.0, centreY);
        const QPainterPath path = starPath(centre);
        if (star * 2 + 1 < halfSteps) {
            p.fillPath(path, ink);
            continue;
        }
        // The half star: its left half inked, its right half a shadow, so it still reads as
        // one star cut in two.
        p.save();
        p.setClipRect(QRectF(centre.x() - kStarSlot / 2.0, 0, kStarSlot / 2.0, kHeight),
                      Qt::IntersectClip);
        p.fillPath(path, ink);
        p.restore();
        p.save();
        p.setClipRect(QRectF(centre.x(), 0, kStarSlot / 2.0, kHeight), Qt::IntersectClip);
        QColor shadow = ink;
        shadow.setAlpha(kHalfShadowAlpha);
        p.fillPath(path, shadow);
        p.restore();
    }
}

}  // namespace

QSize pictureSize(Picture picture) {
    if (picture == Picture::None) {
        return QSize();
    }
    return isStarPicture(picture) ? QSize(45, 14) : QSize(40, 14);
}

void paintPicture(QPainter& painter, const QPointF& topLeft, Picture picture, const QColor& ink,
                  const QString& unrated) {
    if (picture == Picture::None) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(topLeft);
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(pictureSize(picture))), Qt::IntersectClip);
    if (picture == Picture::Star0) {
        drawFittedText(painter, QRectF(0, 0, 45, kHeight), unrated, nameFont(false), ink);
    } else if (isStarPicture(picture)) {
        drawStars(painter, starHalfSteps(picture), ink);
    } else {
        const int index = static_cast<int>(picture) - static_cast<int>(Picture::Format1);
        drawFormat(painter, kMedia[static_cast<std::size_t>(index)], ink);
    }
    painter.restore();
}
