/*
 * Paints the loudspeaker on an empty 42 x 42 picture: a dark gradient body, a light line where box
 * meets cone, then three blue arcs of sound.
 */
#include "menu/Luidspreker.h"

#include "basis/Plaatjes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap Luidspreker::Teken(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(42, 42), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);

    QPainterPath speaker;
    speaker.moveTo(4, 15);
    speaker.lineTo(12, 15);
    speaker.lineTo(22, 6);
    speaker.lineTo(22, 36);
    speaker.lineTo(12, 27);
    speaker.lineTo(4, 27);
    speaker.closeSubpath();
    QLinearGradient metaal(0, 6, 0, 36);
    metaal.setColorAt(0, QColor(120, 130, 150));
    metaal.setColorAt(1, QColor(40, 45, 60));
    schilder.setPen(QPen(QColor(20, 20, 30), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    schilder.setBrush(metaal);
    schilder.drawPath(speaker);
    schilder.setPen(QPen(QColor(200, 205, 220), 1));
    schilder.drawLine(QPointF(12, 16.5), QPointF(12, 25.5));

    // The sound wave: three arcs growing outwards.
    schilder.setBrush(Qt::NoBrush);
    const QColor golf(0, 110, 200);
    int dikte = 3;
    for (int straal : {6, 11, 16}) {
        schilder.setPen(QPen(golf, dikte, Qt::SolidLine, Qt::RoundCap));
        // Each arc is centred on the cone's mouth at (22, 21); Qt counts angles in sixteenths of a
        // degree, so the arcs run from -45 to +45 degrees, facing right.
        schilder.drawArc(QRectF(22 - straal, 21 - straal, 2 * straal, 2 * straal), -45 * 16,
                         90 * 16);
        // Only the innermost arc, radius 6, is 3 thick; the two outer ones are 2.
        dikte = 2;
    }
    return plaatje;
}
