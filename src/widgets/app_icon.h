#pragma once

#include <QIcon>

class QPainter;
class QRectF;

// The program's own icon, drawn at every size it is asked for.
QIcon reelkeepIcon();

// Draws the icon, a film reel with its film running out, into the square `box`. Below
// 24 pixels a side it leaves out the finest details, which would only blur.
void paintReelkeepIcon(QPainter& painter, const QRectF& box);
