#include "menu/OpenDeur.h"

#include "basis/Plaatjes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap OpenDeur::Teken(qreal schaal)
{
    QPixmap plaatje = Plaatjes::Leeg(QSize(42, 42), schaal);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);

    // The door frame with the bright opening behind the door.
    schilder.setPen(QPen(QColor(70, 45, 20), 2));
    schilder.setBrush(QColor(255, 246, 200));
    schilder.drawRect(QRectF(5, 4, 20, 34));

    // The door swung open towards the viewer, seen at an angle.
    QPainterPath deur;
    deur.moveTo(5, 4);
    deur.lineTo(15, 9);
    deur.lineTo(15, 41);
    deur.lineTo(5, 38);
    deur.closeSubpath();
    QLinearGradient hout(5, 0, 15, 0);
    hout.setColorAt(0, QColor(150, 90, 40));
    hout.setColorAt(1, QColor(110, 60, 25));
    schilder.setPen(QPen(QColor(70, 45, 20), 1.2));
    schilder.setBrush(hout);
    schilder.drawPath(deur);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(QColor(240, 200, 60));
    schilder.drawEllipse(QPointF(12.5, 23), 1.4, 1.4);

    // The red arrow leads out through the doorway.
    QPainterPath pijl;
    pijl.moveTo(17, 19);
    pijl.lineTo(29, 19);
    pijl.lineTo(29, 13);
    pijl.lineTo(40, 22);
    pijl.lineTo(29, 31);
    pijl.lineTo(29, 25);
    pijl.lineTo(17, 25);
    pijl.closeSubpath();
    schilder.setPen(QPen(QColor(120, 0, 0), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    schilder.setBrush(QColor(225, 20, 20));
    schilder.drawPath(pijl);
    return plaatje;
}
