#include "menu/Muzieknoten.h"

#include "basis/Plaatjes.h"

#include <QPainter>
#include <QPainterPath>

QPixmap Muzieknoten::Teken(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(42, 42), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QColor inkt(40, 20, 110);

    // Two note heads, tilted as printed notes are.
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(inkt);
    for (const QPointF& kop : {QPointF(11, 33), QPointF(30, 29)}) {
        schilder.save();
        schilder.translate(kop);
        schilder.rotate(-22);
        schilder.drawEllipse(QRectF(-6, -4.2, 12, 8.4));
        schilder.restore();
    }
    // Stems and the double beam that joins them.
    schilder.setPen(QPen(inkt, 2.4, Qt::SolidLine, Qt::FlatCap));
    schilder.drawLine(QPointF(16.2, 31.5), QPointF(16.2, 9));
    schilder.drawLine(QPointF(35.2, 27.5), QPointF(35.2, 5));
    QPainterPath balk;
    balk.moveTo(15, 8);
    balk.lineTo(36.4, 3.5);
    balk.lineTo(36.4, 9.5);
    balk.lineTo(15, 14);
    balk.closeSubpath();
    balk.moveTo(15, 16.5);
    balk.lineTo(36.4, 12);
    balk.lineTo(36.4, 15.5);
    balk.lineTo(15, 20);
    balk.closeSubpath();
    schilder.setPen(Qt::NoPen);
    schilder.drawPath(balk);
    // A small shine on each head makes them read as glossy notes.
    schilder.setBrush(QColor(255, 255, 255, 120));
    schilder.drawEllipse(QRectF(7.5, 30, 3.5, 2.2));
    schilder.drawEllipse(QRectF(26.5, 26, 3.5, 2.2));
    return plaatje;
}
