/*
 * Draws the shared ground that Staafjes, Sterretje and Spreekballon paint their pictures over.
 */
#include "menu/Knopvlak.h"

#include "basis/Plaatjes.h"

#include <QPainter>

namespace Knopvlak
{

QPixmap Maak(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(36, 36), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(QPen(QColor(0, 0, 0), 1));
    schilder.setBrush(QColor(0xC0, 0xFF, 0xFF).lighter(104));
    // The half-pixel inset keeps the one-pixel frame wholly inside the 36 x 36 square.
    schilder.drawRoundedRect(QRectF(0.5, 0.5, 35, 35), 4, 4);
    return plaatje;
}

} // namespace Knopvlak
