/*
 * Paints three bars on the shared button ground, with heights 10, 18 and 26, each 6 wide and 9
 * apart.
 */
#include "menu/Staafjes.h"

#include "menu/Knopvlak.h"

#include <QPainter>

QPixmap Staafjes::Teken(qreal schaal)
{
    QPixmap plaatje = Knopvlak::Maak(schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Red, yellow, green: the overview's colours, from often wrong to right and quick.
    const struct {
        qreal x, hoogte;
        QColor kleur;
    } staven[] = {{6, 10, QColor(240, 120, 110)},
                  {15, 18, QColor(250, 215, 100)},
                  {24, 26, QColor(120, 200, 120)}};
    schilder.setPen(QPen(QColor(60, 60, 60), 1));
    for (const auto& staaf : staven) {
        schilder.setBrush(staaf.kleur);
        // Every bar stands on y = 31, so its top is 31 minus its height, for example 21 for the
        // red bar.
        schilder.drawRect(QRectF(staaf.x, 31 - staaf.hoogte, 6, staaf.hoogte));
    }
    schilder.drawLine(QPointF(4, 31.5), QPointF(32, 31.5));
    return plaatje;
}
