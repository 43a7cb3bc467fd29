#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Pictures from the Beeld folder, and the background that several screens share.
//
// Beside each picture of its design size may stand the same picture at 2 and 3 times
// that size, "<name>@2x.<ext>" and "<name>@3x.<ext>", or, for a figure with soft edges on a
// see-through ground, "<name>@2x.png" and "<name>@3x.png". Where the screens are drawn
// larger (a device pixel ratio above 1), the smallest of those at least as fine as the
// screen is loaded, carrying its ratio, so that it keeps the design size on the screen with
// all its detail.
class Plaatjes
{
public:
    // A missing or broken file, or something else than a file in its place, gives an
    // empty picture: the screen simply shows less. A missing or broken larger picture, or
    // one not exactly 2 or 3 times the design size, gives the next one that will do: the
    // PNG first, then the one of the design-size file's kind, then the design-size one.
    static QPixmap Laad(const QString& bestand);
    static QPixmap Laad(const QString& bestand, qreal schaal);
    // A picture of the Beeld folder by its file name, e.g. UitBeeld("leraar.gif").
    static QPixmap UitBeeld(const QString& bestand);

    // Which picture fits device pixel ratio `schaal`: 1, 2 or 3 times the design size.
    static int Variant(qreal schaal);
    // "leraar.gif" as variant 2: "leraar@2x.gif".
    static QString VariantNaam(const QString& bestand, int variant);
    // "leraar.gif" as variant 2 with soft edges: "leraar@2x.png".
    static QString ZachteVariantNaam(const QString& bestand, int variant);

    // The light-blue gradient over `vlak`, lightest at its bottom left, darkest at its top
    // right; the design's is 850 x 580 from the painter's origin. On screens drawn larger it
    // is drawn straight onto the screen, not kept as a picture: smooth at any scale and no
    // memory (1.76 times as large, a picture of it would take 6 MiB).
    static void TekenAchtergrond(QPainter& schilder, const QRect& vlak);

    // A transparent picture of `maat` design pixels to draw on in design pixels, as fine
    // as device pixel ratio `schaal`: what a screen draws in code stays sharp however
    // large the screens are drawn.
    static QPixmap Leeg(QSize maat, qreal schaal);

    // The device pixel ratio of the run: the screens' scale.
    static qreal Schermschaal();
};
