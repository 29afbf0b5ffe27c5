// Writes the program's icon as PNG files into a hicolor icon theme folder, for installing:
//   reelkeep_make_icons OUT_DIR NAME  ->  OUT_DIR/hicolor/NxN/apps/NAME.png
#include "widgets/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[]) {
    // A wrong argument count exits with 2; a folder or file that cannot be made exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR NAME\n", argv[0]);
        return 2;
    }
    // Set before QGuiApplication is built, so the tool needs no display and can run during a
    // build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    // One PNG per size: 48 gives OUT_DIR/hicolor/48x48/apps/NAME.png.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
        QImage image(side, side, QImage::Format_ARGB32);
        // The icon's unpainted corners stay transparent.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paintReelkeepIcon(painter, QRectF(0, 0, side, side));
        }
        const QString file =
            out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
