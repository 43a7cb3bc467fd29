#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

// The one place that draws borders. A border line of n design pixels is a whole number of
// device pixels wide, round(n x ratio), at least 1, laid on the device grid from the edge
// of the control's device pixels: at a fractional scale such as 1.72 every line of a kind
// is as wide as the next, never blurred and never a pixel apart from its edge. At ratio 1
// each draws exactly what Qt's own frames draw.
class Randlijn
{
public:
    // The device pixels that `vak` (the painter's coordinates) covers, each edge rounded
    // to the nearest pixel as the clip of a widget is.
    static QRect OpApparaat(const QPainter& schilder, const QRectF& vak);
    // A line of `dikte` design pixels in whole device pixels, at least 1.
    static int Dikte(const QPainter& schilder, qreal dikte);

    // A single-colour border of `dikte` design pixels inside `vak`.
    static void Vast(QPainter& schilder, const QRect& vak, qreal dikte, const QColor& kleur);
    // The sunken two-line border of a panel (a tile of game 3): dark and shadow above and
    // left, light and midlight below and right. A control listed earlier lies over its
    // later neighbour by one design pixel; the outer line above and left therefore keeps
    // exactly the device pixels of the first design pixel, so that the neighbour above it
    // always hides it whole and every seam looks alike.
    static void Verdiept(QPainter& schilder, const QRect& vak, const QPalette& palet);
    // The etched border of a frame: a dark line with a light one beside it, below right.
    static void Gegroefd(QPainter& schilder, const QRect& vak, const QColor& donker,
                         const QColor& licht);
};
