#include "basis/Handwijzer.h"

#include "basis/Plaatjes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QPixmap Handwijzer::Teken(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(32, 32), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);

    // Index finger up, three curled fingers beside it, thumb at the left, and the wrist.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 1, 6, 18), 3, 3);
    hand.addRoundedRect(QRectF(14, 10, 5.5, 11), 2.75, 2.75);
    hand.addRoundedRect(QRectF(18.5, 11.5, 5.5, 10), 2.75, 2.75);
    hand.addRoundedRect(QRectF(23, 13, 5, 9), 2.5, 2.5);
    hand.addRoundedRect(QRectF(9, 15, 19, 12), 4, 4);
    QPainterPath duim;
    duim.moveTo(10, 26);
    duim.lineTo(3.5, 17.5);
    duim.quadTo(2.5, 14.5, 5.5, 14.5);
    duim.lineTo(10, 18);
    duim.closeSubpath();
    hand = hand.united(duim);
    hand.addRect(QRectF(12, 26, 14, 5));
    hand = hand.simplified();

    schilder.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    schilder.setBrush(Qt::white);
    schilder.drawPath(hand);
    // Lines between the curled fingers.
    schilder.setPen(QPen(Qt::black, 1));
    schilder.drawLine(QPointF(14.5, 15), QPointF(14.5, 20));
    schilder.drawLine(QPointF(19, 15.5), QPointF(19, 20.5));
    schilder.drawLine(QPointF(23.5, 16.5), QPointF(23.5, 21));
    return plaatje;
}

QCursor Handwijzer::Wijzer(qreal schaal)
{
    // Qt's X11 cursor takes the hot spot in the picture's own pixels, not in design pixels.
    return QCursor(Teken(schaal), static_cast<int>(std::lround(12 * schaal)),
                   static_cast<int>(std::lround(1 * schaal)));
}
