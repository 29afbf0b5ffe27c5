/*
 * Tests the grid's picture painter and the program's icon by drawing them into transparent ARGB
 * images and measuring alpha and colour. Each picture must stay inside its box at 1x to 3x and
 * differ from every other picture. Stars must match the rating, and each format picture must show
 * an icon and a name. Drawing at 2x must be crisper than scaling 1x up, and the painter's state
 * must be left unchanged. The icon must have empty corners, and the installed PNG files must equal
 * a fresh drawing of it.
 */
#include "grid/picture_painter.h"
#include "widgets/app_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// The margin gives ink that strays outside the box somewhere to land, so drawnInsideItsBox can
// catch it.
constexpr int kMargin = 6;

QList<Picture> allPictures() {
    QList<Picture> pictures;
    // Every enum value from Format1 through Star5, taken by number; None is not included.
    for (int i = static_cast<int>(Picture::Format1); i <= static_cast<int>(Picture::Star5); ++i) {
        pictures.append(static_cast<Picture>(i));
    }
    return pictures;
}

// The picture drawn on a transparent canvas with a margin of kMargin logical pixels around
// its box, at the given device pixel ratio.
QImage render(Picture picture, int ratio = 1) {
    // None has an invalid size, so it is given the 45x14 star box just to have a canvas.
    const QSize box = pictureSize(picture).isValid() ? pictureSize(picture) : QSize(45, 14);
    // For example, a 40x14 format picture at ratio 2 gives (52x26) x 2 = 104x52 device pixels.
    QImage image((box + QSize(2 * kMargin, 2 * kMargin)) * ratio, QImage::Format_ARGB32);
    // With the ratio set, the painter works in logical pixels, so kMargin and the picture are
    // scaled along with the canvas.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintPicture(painter, QPointF(kMargin, kMargin), picture);
    return image;
}

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// A minAlpha of 1 counts any ink; 128 or 250 count only pixels that are mostly or fully covered.
int inkCount(const QImage& image, int minAlpha = 1) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += alphaAt(image, x, y) >= minAlpha ? 1 : 0;
        }
    }
    return count;
}

// Of the pixels that carry any ink, the share that is only partly covered: edges blurred by
// scaling a small bitmap up raise it, edges drawn at the device's resolution lower it.
double blurredShare(const QImage& image) {
    int inked = 0;
    int partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = alphaAt(image, x, y);
            inked += a > 0 ? 1 : 0;
            // Alpha from 1 to 223 counts as partial. An image with no ink scores 1.0, the worst
            // value, so an empty drawing cannot pass crispAtTwice.
            partial += a > 0 && a < 224 ? 1 : 0;
        }
    }
    return inked == 0 ? 1.0 : double(partial) / inked;
}

// The inked pixels' mean colour inside a rectangle of the 1x rendering (box coordinates).
QColor meanColour(const QImage& image, const QRect& area) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = image.pixel(x + kMargin, y + kMargin);
            // Only nearly opaque pixels count, so faint edge pixels do not sway the mean; with
            // none at all the result is an invalid QColor.
            if (qAlpha(px) > 200) {
                r += qRed(px);
                g += qGreen(px);
                b += qBlue(px);
                ++n;
            }
        }
    }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// Whether any pixel of the 1x rendering in [x0, x1) across the box's height has at least
// `minAlpha`.
bool inkInColumns(const QImage& image, int x0, int x1, int minAlpha) {
    // Rows 0 to 13 are the 14-pixel height of every box; the kMargin offset assumes the 1x
    // rendering.
    for (int y = 0; y < 14; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (alphaAt(image, x + kMargin, y + kMargin) >= minAlpha) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizes() {
        // None has no size; star pictures are 45x14 and format pictures 40x14.
        QCOMPARE(pictureSize(Picture::None), QSize());
        for (Picture p : allPictures()) {
            QCOMPARE(pictureSize(p), isStarPicture(p) ? QSize(45, 14) : QSize(40, 14));
        }
    }

    // The borrowed 45x14 canvas must stay fully transparent.
    void noneDrawsNothing() { QCOMPARE(inkCount(render(Picture::None)), 0); }

    void drawnInsideItsBox_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("ratio");
        for (Picture p : allPictures()) {
            for (int ratio : {1, 2, 3}) {
                QTest::addRow("%s at %dx", qPrintable(pictureText(p)), ratio) << int(p) << ratio;
            }
        }
    }
    void drawnInsideItsBox() {
        QFETCH(int, picture);
        QFETCH(int, ratio);
        const auto p = static_cast<Picture>(picture);
        const QImage image = render(p, ratio);
        // The box is in device pixels: at ratio 3, a 40x14 box starts at (18,18) and is 120x42.
        const QRect box(QPoint(kMargin, kMargin) * ratio, pictureSize(p) * ratio);
        int inside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (alphaAt(image, x, y) == 0) {
                    continue;
                }
                QVERIFY2(box.contains(x, y),
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                ++inside;
            }
        }
        // Even the smallest picture, one star, covers a good part of its first slot.
        QVERIFY2(inside >= 25 * ratio * ratio, qPrintable(QString::number(inside)));
    }

    void everyPictureIsDistinct() {
        const QList<Picture> pictures = allPictures();
        QList<QImage> images;
        for (Picture p : pictures) {
            images.append(render(p));
        }
        for (int i = 0; i < images.size(); ++i) {
            for (int j = i + 1; j < images.size(); ++j) {
                int differing = 0;
                for (int y = 0; y < images[i].height(); ++y) {
                    for (int x = 0; x < images[i].width(); ++x) {
                        const QRgb a = images[i].pixel(x, y);
                        const QRgb b = images[j].pixel(x, y);
                        // A pixel differs when its four channel differences add up to more than
                        // 96; each pair, taken once as i < j, needs at least eight such pixels.
                        differing += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qRed(a) - qRed(b)) +
                                                 std::abs(qGreen(a) - qGreen(b)) +
                                                 std::abs(qBlue(a) - qBlue(b)) >
                                             96
                                         ? 1
                                         : 0;
                    }
                }
                QVERIFY2(differing >= 8,
                         qPrintable(pictureText(pictures[i]) + QStringLiteral(" and ") +
                                    pictureText(pictures[j])));
            }
        }
    }

    // One to five black stars, one per 9-pixel slot; an odd number of half steps ends in a
    // star whose left half is black and whose right half is no more than a shadow.
    void starsShowTheRating_data() {
        QTest::addColumn<int>("picture");
        for (Picture p : allPictures()) {
            if (isStarPicture(p) && p != Picture::Star0) {
                QTest::newRow(qPrintable(pictureText(p))) << int(p);
            }
        }
    }
    void starsShowTheRating() {
        QFETCH(int, picture);
        const auto p = static_cast<Picture>(picture);
        const int half = starHalfSteps(p);
        // This is the number of slots in use, rounding half steps up: 5 half steps give 3 slots,
        // the third holding a half star.
        const int slots = (half + 1) / 2;
        const QImage image = render(p);
        for (int slot = 0; slot < 5; ++slot) {
            const int left = slot * 9;
            // Slots past the rating must carry no ink at all.
            if (slot >= slots) {
                QVERIFY2(!inkInColumns(image, left, left + 9, 1),
                         qPrintable(QString::number(slot)));
                continue;
            }
            // The left four columns of a used slot need near-opaque ink; the middle column, left +
            // 4, is not checked.
            QVERIFY(inkInColumns(image, left, left + 4, 250));
            const bool halfStar = slot == slots - 1 && half % 2 == 1;
            // In the right four columns, a full star has ink of alpha 200 or more; a half star has
            // none that strong but some of alpha 20 or more, its shadow.
            QCOMPARE(inkInColumns(image, left + 5, left + 9, 200), !halfStar);
            if (halfStar) {
                QVERIFY(inkInColumns(image, left + 5, left + 9, 20));
            }
        }
        // The mean over the whole box's opaque pixels must be close to black.
        const QColor ink = meanColour(image, QRect(0, 0, 45, 14));
        QVERIFY(ink.red() < 40 && ink.green() < 40 && ink.blue() < 40);
    }

    void moreHalfStepsMoreInk() {
        int previous = 0;
        for (Picture p : allPictures()) {
            if (!isStarPicture(p) || p == Picture::Star0) {
                continue;
            }
            // Taken in enum order, each star picture must have strictly more pixels of alpha 128
            // or more than the one before; Star0 is skipped because it is a word.
            const int ink = inkCount(render(p), 128);
            QVERIFY2(ink > previous, qPrintable(pictureText(p)));
            previous = ink;
        }
    }

    void unratedIsAWordInBlack() {
        const QImage image = render(Picture::Star0);
        const QColor ink = meanColour(image, QRect(0, 0, 45, 14));
        QVERIFY(ink.isValid());
        QVERIFY(ink.red() < 60 && ink.green() < 60 && ink.blue() < 60);
        // These track the first and last columns with ink of alpha 128 or more; last - first >= 25
        // means the word spans at least 26 columns, as from 3 to 28.
        int first = -1;
        int last = -1;
        for (int x = 0; x < 45; ++x) {
            if (inkInColumns(image, x, x + 1, 128)) {
                last = x;
                first = first < 0 ? x : first;
            }
        }
        QVERIFY2(last - first >= 25, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }

    // Each format picture has its medium's icon at the left and the name at the right; the
    // discs are gold for DVD and LD, silver for DivX, VCD and other.
    void formatsShowIconAndName_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("metal");
        QTest::newRow("DVD") << int(Picture::Format1) << "gold";
        QTest::newRow("LD") << int(Picture::Format2) << "gold";
        QTest::newRow("VHS") << int(Picture::Format3) << "";
        QTest::newRow("VHS copy") << int(Picture::Format4) << "";
        QTest::newRow("DivX") << int(Picture::Format5) << "silver";
        QTest::newRow("VCD") << int(Picture::Format6) << "silver";
        QTest::newRow("other") << int(Picture::Format7) << "silver";
        QTest::newRow("TV") << int(Picture::Format8) << "";
    }
    void formatsShowIconAndName() {
        QFETCH(int, picture);
        QFETCH(QString, metal);
        const QImage image = render(static_cast<Picture>(picture));
        // Columns 0 to 13 hold the icon and 15 to 39 the name; column 14 is left unchecked as the
        // gap between them.
        QVERIFY(inkInColumns(image, 0, 14, 250));
        QVERIFY(inkInColumns(image, 15, 40, 250));
        const QColor icon = meanColour(image, QRect(0, 0, 14, 14));
        if (metal == QLatin1String("gold")) {
            // Gold means red exceeds blue by more than 60. Silver means red and blue are within 25
            // of each other and the value is above 120. An empty metal leaves the colour
            // unchecked.
            QVERIFY2(icon.red() - icon.blue() > 60, qPrintable(icon.name()));
        } else if (metal == QLatin1String("silver")) {
            QVERIFY2(std::abs(icon.red() - icon.blue()) < 25 && icon.value() > 120,
                     qPrintable(icon.name()));
        }
    }

    // Drawn at twice the resolution, a picture is the same picture with sharper edges, not a
    // small bitmap blown up.
    void crispAtTwice_data() {
        QTest::addColumn<int>("picture");
        for (Picture p : allPictures()) {
            QTest::newRow(qPrintable(pictureText(p))) << int(p);
        }
    }
    void crispAtTwice() {
        QFETCH(int, picture);
        const auto p = static_cast<Picture>(picture);
        const QImage one = render(p, 1);
        const QImage two = render(p, 2);
        // The 1x drawing is smoothly scaled to 2x, to stand for a small bitmap blown up.
        const QImage blownUp =
            one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The 2x drawing must have less than 80% of the blown-up image's share of partial pixels:
        // 0.3 against 0.5 passes, since 0.3 < 0.4.
        QVERIFY2(blurredShare(two) < 0.8 * blurredShare(blownUp),
                 qPrintable(
                     QStringLiteral("%1 vs %2").arg(blurredShare(two)).arg(blurredShare(blownUp))));
        // The same shapes: taken back down to 1x, the drawing matches the 1x one closely.
        const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                difference += std::abs(alphaAt(one, x, y) - alphaAt(down, x, y));
            }
        }
        // This is the mean alpha difference per inked 1x pixel, which must stay under 40; max
        // keeps the divisor at 1 or more.
        const double perInkedPixel = difference / std::max(1, inkCount(one));
        QVERIFY2(perInkedPixel < 40, qPrintable(QString::number(perInkedPixel)));
    }

    void leavesThePainterAsItWas() {
        // The image is never filled, because only the painter's state is checked, not pixels.
        QImage image(60, 20, QImage::Format_ARGB32);
        QPainter painter(&image);
        const QPen pen(Qt::red, 3);
        painter.setPen(pen);
        painter.setBrush(Qt::green);
        painter.translate(2, 3);
        for (Picture p : allPictures()) {
            paintPicture(painter, QPointF(1, 1), p);
        }
        // After every picture has been drawn, the pen, brush and translation must be exactly as
        // set before, and no clip may be left behind.
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::green));
        QCOMPARE(painter.transform(), QTransform::fromTranslate(2, 3));
        QVERIFY(!painter.hasClipping());
    }

    void iconAtEverySize_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("ratio");
        // Five sizes at 1x, plus 32 at 2x.
        for (int side : {16, 24, 32, 48, 256}) {
            QTest::addRow("%d", side) << side << 1;
        }
        QTest::newRow("32 at 2x") << 32 << 2;
    }
    void iconAtEverySize() {
        QFETCH(int, side);
        QFETCH(int, ratio);
        const QIcon icon = reelkeepIcon();
        QVERIFY(!icon.isNull());
        // 32x32 must be one of the icon's listed sizes.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(QSize(side, side), ratio).toImage();
        QCOMPARE(image.size(), QSize(side, side) * ratio);
        // A round reel on a clear background: the corners are empty, the middle is not.
        QCOMPARE(alphaAt(image, 0, 0), 0);
        QCOMPARE(alphaAt(image, image.width() - 1, 0), 0);
        const int n = image.width();
        // Opaque ink must cover more than a third and less than nine tenths of the square: at 32
        // pixels, more than 341 and fewer than 921 pixels.
        QVERIFY(inkCount(image, 250) > n * n / 3);
        QVERIFY(inkCount(image, 250) < n * n * 9 / 10);
    }

    void iconIsCrispAtTwice() {
        const QIcon icon = reelkeepIcon();
        // Both pixmaps are asked for at 32x32 logical; at ratio 2.0 the image is 64x64.
        const QImage one = icon.pixmap(QSize(32, 32), 1.0).toImage();
        const QImage two = icon.pixmap(QSize(32, 32), 2.0).toImage();
        const QImage blownUp =
            one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(blurredShare(two) < 0.8 * blurredShare(blownUp));
    }

    // The PNG files that `cmake --install` puts into the hicolor theme are this icon.
    void installedIconFilesAreTheIcon_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", side) << side;
        }
    }
    void installedIconFilesAreTheIcon() {
        QFETCH(int, side);
        const QString file =
            QStringLiteral(REELKEEP_ICON_DIR "/%1x%1/apps/" REELKEEP_APP_ID ".png").arg(side);
        QImage installed(file);
        QVERIFY2(!installed.isNull(), qPrintable(file));
        QImage drawn(side, side, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            paintReelkeepIcon(painter, QRectF(0, 0, side, side));
        }
        // The comparison is exact after conversion to ARGB32, so the file must match the fresh
        // drawing pixel for pixel.
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
