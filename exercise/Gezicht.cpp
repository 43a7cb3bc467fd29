#include "exercise/Gezicht.h"

#include "basis/Plaatjes.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

QPixmap Gezicht::Lachend(qreal schaal)
{
    return Teken(true, schaal);
}

QPixmap Gezicht::Droevig(qreal schaal)
{
    return Teken(false, schaal);
}

void Gezicht::ZetIn(QLabel* goed, QLabel* fout)
{
    goed->setPixmap(Lachend(goed->devicePixelRatioF()));
    fout->setPixmap(Droevig(fout->devicePixelRatioF()));
}

QPixmap Gezicht::Teken(bool lachend, qreal schaal)
{
    QPixmap beeld = Plaatjes::Leeg(QSize(32, 32), schaal);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    // On a round blue badge, not a square: the corners let the screen show through.
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(QColor(0, 0, 192));
    schilder.drawEllipse(QRectF(0, 0, 32, 32));

    QRadialGradient glans(QPointF(12, 11), 16);
    glans.setColorAt(0.0, QColor(255, 250, 150));
    glans.setColorAt(1.0, QColor(245, 200, 0));
    schilder.setPen(QPen(QColor(60, 40, 0), 1.2));
    schilder.setBrush(glans);
    schilder.drawEllipse(QRectF(2.5, 2.5, 27, 27));

    schilder.setPen(Qt::NoPen);
    schilder.setBrush(QColor(30, 20, 0));
    schilder.drawEllipse(QRectF(9.5, 9.5, 4, 5));
    schilder.drawEllipse(QRectF(18.5, 9.5, 4, 5));

    QPainterPath mond;
    if (lachend) {
        mond.moveTo(8.5, 18.5);
        mond.quadTo(16, 27.5, 23.5, 18.5);
    } else {
        mond.moveTo(9.5, 24.5);
        mond.quadTo(16, 17.5, 22.5, 24.5);
    }
    schilder.setPen(QPen(QColor(30, 20, 0), 2, Qt::SolidLine, Qt::RoundCap));
    schilder.setBrush(Qt::NoBrush);
    schilder.drawPath(mond);
    return beeld;
}
