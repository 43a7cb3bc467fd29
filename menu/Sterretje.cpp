/*
 * Paints a five-pointed star on the shared button ground, gold or grey.
 */
#include "menu/Sterretje.h"

#include "menu/Knopvlak.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QPixmap Sterretje::Teken(qreal schaal, bool aan)
{
    QPixmap plaatje = Knopvlak::Maak(schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    QPainterPath ster;
    for (int punt = 0; punt < 10; ++punt) {
        // The path has ten points, 36 degrees apart: even ones are tips at radius 15, odd ones
        // inner corners at 6.5.
        const qreal straal = punt % 2 == 0 ? 15 : 6.5;
        const qreal hoek = M_PI / 2 + punt * M_PI / 5;
        // Starting at pi/2 puts point 0 at the top tip; y is subtracted because screen y grows
        // downwards.
        const QPointF p(18 + straal * std::cos(hoek), 19.5 - straal * std::sin(hoek));
        punt == 0 ? ster.moveTo(p) : ster.lineTo(p);
    }
    ster.closeSubpath();
    schilder.setPen(QPen(aan ? QColor(150, 100, 0) : QColor(120, 120, 120), 1));
    schilder.setBrush(aan ? QColor(255, 205, 40) : QColor(205, 205, 205));
    schilder.drawPath(ster);
    return plaatje;
}
