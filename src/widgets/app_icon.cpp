#include "widgets/app_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>

// The drawing works on a 256 by 256 canvas, scaled to the box.

namespace {

constexpr double kCanvas = 256.0;
const QPointF kReelCentre(112, 112);
constexpr double kReelRadius = 100.0;
constexpr int kSpokeHoles = 5;

// Edges lie on multiples of 8 so that they fall on whole pixels at 32 by 32.
void paintFilmStrip(QPainter& p, bool detailed) {
    // The film leaves the bottom of the reel and runs out to the right edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 28, 26));
    if (!detailed) {
        // Whole pixels at 16 by 16.
        p.drawRect(QRectF(96, 192, 160, 64));
        p.setBrush(QColor(240, 176, 64));
        p.drawRect(QRectF(160, 208, 80, 32));
        return;
    }
    p.drawRoundedRect(QRectF(96, 184, 156, 64), 8, 8);
    p.setBrush(QColor(240, 176, 64));
    // Frames, lit amber, between the two rows of sprocket holes.
    for (double x = 168; x < 248; x += 40) {
        p.drawRect(QRectF(x, 208, std::min(32.0, 248 - x), 16));
    }
    p.setBrush(QColor(245, 245, 240));
    for (double x = 168; x < 248; x += 16) {
        p.drawRect(QRectF(x, 192, 8, 8));
        p.drawRect(QRectF(x, 232, 8, 8));
    }
}

void paintReel(QPainter& p, bool detailed) {
    // The spool: a brushed metal disc with a darker rim.
    QRadialGradient metal(kReelCentre - QPointF(30, 34), kReelRadius * 1.6);
    metal.setColorAt(0.0, QColor(236, 241, 247));
    metal.setColorAt(0.55, QColor(160, 176, 196));
    metal.setColorAt(1.0, QColor(82, 98, 120));
    p.setPen(QPen(QColor(34, 44, 60), detailed ? 8 : 16));
    p.setBrush(metal);
    p.drawEllipse(kReelCentre, kReelRadius, kReelRadius);

    // Through the spoke holes the wound film shows, dark.
    QPainterPath holes;
    const double holeRadius = detailed ? 25.0 : 27.0;
    for (int i = 0; i < kSpokeHoles; ++i) {
        const double angle = -M_PI / 2.0 + i * 2.0 * M_PI / kSpokeHoles;
        const QPointF c = kReelCentre + QPointF(std::cos(angle), std::sin(angle)) * 54.0;
        holes.addEllipse(c, holeRadius, holeRadius);
    }
    QLinearGradient film(QPointF(0, 20), QPointF(0, 200));
    film.setColorAt(0.0, QColor(92, 64, 40));
    film.setColorAt(1.0, QColor(40, 26, 16));
    if (detailed) {
        p.setPen(QPen(QColor(34, 44, 60), 5));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(film);
    p.drawPath(holes);

    if (detailed) {
        // The hub and its axle hole.
        p.setPen(QPen(QColor(34, 44, 60), 5));
        p.setBrush(QColor(120, 136, 156));
        p.drawEllipse(kReelCentre, 17, 17);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(34, 44, 60));
        p.drawEllipse(kReelCentre, 6, 6);
    }
}

class ReelIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.4);
        }
        const double side = std::min(rect.width(), rect.height());
        paintReelkeepIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                           rect.y() + (rect.height() - side) / 2.0, side, side));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new ReelIconEngine; }

    QString key() const override { return QStringLiteral("ReelkeepReel"); }

    // Drawn at any size; these are the ones a desktop asks for most.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(22, 22), QSize(24, 24),   QSize(32, 32),
                QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    }
};

}  // namespace

QIcon reelkeepIcon() {
    return QIcon(new ReelIconEngine);
}

void paintReelkeepIcon(QPainter& painter, const QRectF& box) {
    // The box's size in device pixels, whatever the painter's scale and pixel ratio.
    const bool detailed = box.width() * std::abs(painter.deviceTransform().m11()) >= 24.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(box.topLeft());
    painter.scale(box.width() / kCanvas, box.height() / kCanvas);
    paintFilmStrip(painter, detailed);
    paintReel(painter, detailed);
    painter.restore();
}
