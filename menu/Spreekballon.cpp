/*
 * Paints the read-aloud switch on the shared button ground: a speech balloon with three dots,
 * white and blue when on, grey when off; on adds two sound arcs at the right, off a red stroke
 * across the whole square.
 */
#include "menu/Spreekballon.h"

#include "menu/Knopvlak.h"

#include <QPainter>
#include <QPainterPath>

QPixmap Spreekballon::Teken(bool aan, qreal schaal)
{
    QPixmap plaatje = Knopvlak::Maak(schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);

    QPainterPath ballon;
    ballon.addRoundedRect(QRectF(4, 6, 20, 15), 6, 6);
    QPainterPath staart;
    staart.moveTo(8, 19);
    staart.lineTo(6, 27);
    staart.lineTo(14, 20);
    staart.closeSubpath();
    // Uniting body and tail gives one outline, so no border runs between them.
    ballon = ballon.united(staart);
    schilder.setPen(QPen(QColor(40, 40, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    schilder.setBrush(aan ? QColor(255, 255, 255) : QColor(200, 200, 200));
    schilder.drawPath(ballon);
    // Three dots: something is being said.
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(aan ? QColor(0, 110, 200) : QColor(130, 130, 130));
    for (qreal x : {9.0, 14.0, 19.0})
        schilder.drawEllipse(QPointF(x, 13.5), 1.6, 1.6);

    schilder.setBrush(Qt::NoBrush);
    if (aan) {
        // The sound waves, as on the sound switch.
        int dikte = 3;
        for (int straal : {4, 8}) {
            schilder.setPen(QPen(QColor(0, 110, 200), dikte, Qt::SolidLine, Qt::RoundCap));
            // The arcs are centred at (25, 14), beside the balloon; in Qt's sixteenths of a degree
            // they cover the quarter facing right.
            schilder.drawArc(QRectF(25 - straal, 14 - straal, 2 * straal, 2 * straal), -45 * 16,
                             90 * 16);
            dikte = 2;
        }
    } else {
        schilder.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        schilder.drawLine(QPointF(5, 31), QPointF(31, 5));
    }
    return plaatje;
}
