/*
 * Gives the box that a cell picture takes and draws the picture as its text, left-aligned and
 * vertically centred in that box.
 */
#include "main_window/picture_painter.h"

#include <QPainter>

QSize pictureSize(Picture picture) {
    if (picture == Picture::None) {
        // An empty size, so paintPicture() draws nothing for None.
        return QSize();
    }
    return isStarPicture(picture) ? QSize(45, 14) : QSize(40, 14);
}

void paintPicture(QPainter& painter, const QPointF& topLeft, Picture picture) {
    if (picture == Picture::None) {
        return;
    }
    const QRectF box(topLeft, QSizeF(pictureSize(picture)));
    painter.save();
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, pictureText(picture));
    painter.restore();
}
