#pragma once

#include "model/picture.h"

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;
class QPointF;

// Draws the grid's pictures with vector shapes, so they stay crisp at any scale.

// The designed size in pixels: 40 by 14 for a medium, 45 by 14 for a rating.
QSize pictureSize(Picture picture);

// Draws the picture with its top left corner at `topLeft`, at its designed size in logical
// pixels (the painter's scale and the device pixel ratio do the rest). Stars, words, names
// and outlines are drawn in `ink`, the cell's text colour, so they read in any theme; the
// discs, the cassette and the television keep their own colours. `unrated` is the word of
// the picture of no rating: the grid's in the user's language, the printed page's English.
void paintPicture(QPainter& painter, const QPointF& topLeft, Picture picture,
                  const QColor& ink = QColor(Qt::black),
                  const QString& unrated = QStringLiteral("unrated"));
