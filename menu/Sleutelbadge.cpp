/*
 * Paints the info badge on an empty 42 x 42 picture: a blue disc with a gold rim, then a gold key
 * built from shapes in a turned frame.
 */
#include "menu/Sleutelbadge.h"

#include "basis/Plaatjes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QPixmap Sleutelbadge::Teken(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(42, 42), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);

    QRadialGradient badge(QPointF(16, 14), 26);
    badge.setColorAt(0, QColor(90, 140, 230));
    badge.setColorAt(1, QColor(20, 50, 140));
    schilder.setPen(QPen(QColor(200, 150, 20), 2.5));
    schilder.setBrush(badge);
    schilder.drawEllipse(QRectF(2, 2, 38, 38));

    // The key lies across the badge, bow at the top left.
    schilder.translate(21, 21);
    // The key is laid out along the x axis around the badge centre; this turn of 45 degrees makes
    // it lie diagonally.
    schilder.rotate(-45);
    QPainterPath sleutel;
    sleutel.addEllipse(QPointF(-9, 0), 6.5, 6.5);
    sleutel.addRect(QRectF(-3, -1.8, 16, 3.6));
    sleutel.addRect(QRectF(7, 1.5, 3, 4));
    sleutel.addRect(QRectF(11, 1.5, 2.5, 3));
    // Merging the bow, shaft and teeth into one outline keeps the pen from drawing seams where
    // they overlap.
    sleutel = sleutel.simplified();
    QPainterPath gat;
    gat.addEllipse(QPointF(-9.5, 0), 2.4, 2.4);
    // Cut out after merging, the hole shows the blue badge through the bow.
    sleutel = sleutel.subtracted(gat);
    QLinearGradient goud(-15, -6, 14, 6);
    goud.setColorAt(0, QColor(255, 238, 150));
    goud.setColorAt(0.5, QColor(240, 190, 40));
    goud.setColorAt(1, QColor(180, 120, 10));
    schilder.setPen(QPen(QColor(110, 75, 0), 1));
    schilder.setBrush(goud);
    schilder.drawPath(sleutel);
    return plaatje;
}
