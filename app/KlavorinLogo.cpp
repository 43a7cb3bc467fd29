#include "app/KlavorinLogo.h"

#include "basis/Plaatjes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace
{

// The key stands upright: a bow of three clover leaves, a shaft and a bit with two teeth.
QPainterPath Sleutel()
{
    QPainterPath boog;
    boog.addEllipse(QPointF(62, 40), 21, 21);
    boog.addEllipse(QPointF(41, 70), 21, 21);
    boog.addEllipse(QPointF(83, 70), 21, 21);
    boog.addEllipse(QPointF(62, 68), 20, 20);
    QPainterPath steel;
    steel.addRoundedRect(QRectF(55, 84, 14, 100), 4, 4);
    QPainterPath baard;
    baard.addRect(QRectF(69, 150, 24, 11));
    baard.addRect(QRectF(69, 168, 18, 11));
    baard.addRect(QRectF(82, 150, 11, 29));
    QPainterPath sleutel = boog.united(steel).united(baard).simplified();
    QPainterPath gat;
    gat.addEllipse(QPointF(62, 63), 8, 8);
    return sleutel.subtracted(gat);
}

// The largest size from 44 pixels down to 21 at which the name fits in `ruimte`. The name
// grows with its size, so the size is estimated from its width at 44 and then two or three
// sizes are measured, not every size from 44 down: each size measured is a font loaded at
// that size, a millisecond or more at a large scale, on the way to the first window.
int Naamgrootte(QFont naam, qreal ruimte)
{
    constexpr int Grootst = 44, Kleinst = 21;
    const QString tekst = QStringLiteral("KLAVORIN");
    const auto breedte = [&naam, &tekst](int grootte) {
        naam.setPixelSize(grootte);
        return QFontMetricsF(naam).horizontalAdvance(tekst);
    };
    const qreal grootste = breedte(Grootst);
    if (grootste <= ruimte)
        return Grootst;
    // The spacing between the letters does not grow with the size.
    const qreal spatie = naam.letterSpacing() * tekst.size();
    int grootte = Grootst - 1;
    if (grootste > spatie)
        grootte = std::clamp(static_cast<int>((ruimte - spatie) / (grootste - spatie) * Grootst),
                             Kleinst, Grootst - 1);
    if (breedte(grootte) <= ruimte) {
        while (grootte + 1 < Grootst && breedte(grootte + 1) <= ruimte)
            ++grootte;
        return grootte;
    }
    while (grootte > Kleinst && breedte(grootte - 1) > ruimte)
        --grootte;
    return grootte > Kleinst ? grootte - 1 : Kleinst;
}

} // namespace

QPixmap KlavorinLogo::Teken(qreal schaal)
{
    QPixmap logo = Plaatjes::Leeg(QSize(360, 204), schaal);
    QPainter schilder(&logo);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setRenderHint(QPainter::TextAntialiasing);

    // A cream badge with a golden rim carries key and name.
    QLinearGradient paneel(0, 0, 0, 204);
    paneel.setColorAt(0, QColor(255, 253, 240));
    paneel.setColorAt(1, QColor(246, 234, 196));
    schilder.setPen(QPen(QColor(184, 134, 11), 3));
    schilder.setBrush(paneel);
    schilder.drawRoundedRect(QRectF(2.5, 2.5, 355, 199), 22, 22);

    // A soft glow behind the key.
    QRadialGradient gloed(QPointF(64, 100), 80);
    gloed.setColorAt(0, QColor(255, 236, 150, 170));
    gloed.setColorAt(1, QColor(255, 236, 150, 0));
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(gloed);
    schilder.drawEllipse(QPointF(64, 100), 80, 80);

    const QPainterPath sleutel = Sleutel();
    schilder.setBrush(QColor(120, 84, 0, 90));
    schilder.drawPath(sleutel.translated(4, 4));
    QLinearGradient goud(20, 20, 110, 190);
    goud.setColorAt(0.0, QColor(255, 240, 160));
    goud.setColorAt(0.35, QColor(242, 196, 52));
    goud.setColorAt(0.7, QColor(214, 158, 20));
    goud.setColorAt(1.0, QColor(160, 110, 8));
    schilder.setPen(QPen(QColor(122, 86, 0), 2.2));
    schilder.setBrush(goud);
    schilder.drawPath(sleutel);
    // A light stroke along the shaft gives the metal its shine.
    schilder.setPen(QPen(QColor(255, 250, 215, 200), 3, Qt::SolidLine, Qt::RoundCap));
    schilder.drawLine(QPointF(59, 92), QPointF(59, 176));
    schilder.drawArc(QRectF(45, 23, 34, 34), 100 * 16, 70 * 16);

    // The name, dark blue with a golden underline, and a small line beneath.
    const QRectF naamVak(128, 52, 222, 60);
    QFont naam(QStringLiteral("Arial"));
    naam.setBold(true);
    naam.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // As large as the badge allows, whichever font stands in for Arial.
    naam.setPixelSize(Naamgrootte(naam, naamVak.width() - 12));
    schilder.setFont(naam);
    schilder.setPen(QColor(200, 170, 90));
    schilder.drawText(naamVak.translated(2, 2), Qt::AlignCenter, QStringLiteral("KLAVORIN"));
    schilder.setPen(QColor(20, 40, 120));
    schilder.drawText(naamVak, Qt::AlignCenter, QStringLiteral("KLAVORIN"));

    QLinearGradient streep(140, 0, 340, 0);
    streep.setColorAt(0, QColor(184, 134, 11, 0));
    streep.setColorAt(0.2, QColor(214, 158, 20));
    streep.setColorAt(0.8, QColor(214, 158, 20));
    streep.setColorAt(1, QColor(184, 134, 11, 0));
    schilder.fillRect(QRectF(140, 118, 200, 4), streep);

    QFont onder(QStringLiteral("Arial"));
    onder.setPixelSize(15);
    onder.setItalic(true);
    schilder.setFont(onder);
    schilder.setPen(QColor(90, 70, 20));
    schilder.drawText(QRectF(128, 128, 222, 26), Qt::AlignCenter,
                      QStringLiteral("leersoftware voor de klas"));
    return logo;
}
