#include "basis/Plaatjes.h"

#include "basis/Paden.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

QPixmap Plaatjes::Laad(const QString& bestand)
{
    if (!Paden::IsBestand(bestand))
        return {};
    QImageReader lezer(bestand);
    const QImage beeld = lezer.read();
    return beeld.isNull() ? QPixmap() : QPixmap::fromImage(beeld);
}

QPixmap Plaatjes::UitBeeld(const QString& bestand)
{
    // "leraar.gif" and "/leraar.gif" both name the same file.
    const QString naam = bestand.startsWith(QLatin1Char('/')) ? bestand : "/" + bestand;
    return Laad(Paden::Bestand("/Beeld", naam));
}

const QPixmap& Plaatjes::Achtergrond()
{
    static const QPixmap achtergrond = [] {
        QPixmap vlak(850, 580);
        QPainter schilder(&vlak);
        QLinearGradient verloop(0, 580, 850, 0);
        verloop.setColorAt(0.0, QColor(235, 246, 255));
        verloop.setColorAt(0.55, QColor(176, 214, 245));
        verloop.setColorAt(1.0, QColor(104, 164, 226));
        schilder.fillRect(vlak.rect(), verloop);
        return vlak;
    }();
    return achtergrond;
}
