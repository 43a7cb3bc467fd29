#include "basis/Plaatjes.h"

#include "basis/Paden.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace
{

QImage Lees(const QString& bestand)
{
    if (!Paden::IsBestand(bestand))
        return {};
    QImageReader lezer(bestand);
    const QImage beeld = lezer.read();
    // A palette picture with soft edges (a PNG with an alpha per colour) as the plain
    // colours it is drawn with: Qt 6.4 crashes scaling such a palette picture smoothly.
    return beeld.format() == QImage::Format_Indexed8 && beeld.hasAlphaChannel()
               ? beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied)
               : beeld;
}

} // namespace

int Plaatjes::Variant(qreal schaal)
{
    if (schaal <= 1.0)
        return 1;
    return schaal <= 2.0 ? 2 : 3;
}

QString Plaatjes::VariantNaam(const QString& bestand, int variant)
{
    if (variant <= 1)
        return bestand;
    const QFileInfo info(bestand);
    const QString punt = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return bestand.left(bestand.size() - punt.size()) + QStringLiteral("@%1x").arg(variant) + punt;
}

QPixmap Plaatjes::Laad(const QString& bestand)
{
    return Laad(bestand, Schermschaal());
}

QString Plaatjes::ZachteVariantNaam(const QString& bestand, int variant)
{
    const QString naam = VariantNaam(bestand, variant);
    const QFileInfo info(naam);
    return info.suffix().isEmpty()
               ? naam + QStringLiteral(".png")
               : naam.left(naam.size() - info.suffix().size()) + QStringLiteral("png");
}

QPixmap Plaatjes::Laad(const QString& bestand, qreal schaal)
{
    const int variant = Variant(schaal);
    if (variant > 1 && Paden::IsBestand(bestand)) {
        // Only the header of the design-size file is read, for its size.
        const QSize ontwerp = QImageReader(bestand).size();
        for (const QString& groot :
             {ZachteVariantNaam(bestand, variant), VariantNaam(bestand, variant)}) {
            if (!Paden::IsBestand(groot))
                continue;
            QImage beeld = Lees(groot);
            if (!beeld.isNull() && ontwerp.isValid() && beeld.size() == ontwerp * variant) {
                beeld.setDevicePixelRatio(variant);
                return QPixmap::fromImage(std::move(beeld));
            }
        }
    }
    const QImage beeld = Lees(bestand);
    return beeld.isNull() ? QPixmap() : QPixmap::fromImage(beeld);
}

QPixmap Plaatjes::UitBeeld(const QString& bestand)
{
    // "leraar.gif" and "/leraar.gif" both name the same file.
    const QString naam = bestand.startsWith(QLatin1Char('/')) ? bestand : "/" + bestand;
    return Laad(Paden::Bestand("/Beeld", naam));
}

QPixmap Plaatjes::Leeg(QSize maat, qreal schaal)
{
    const qreal s = schaal > 0 ? schaal : 1.0;
    QPixmap plaatje(QSize(static_cast<int>(std::ceil(maat.width() * s - 1e-6)),
                          static_cast<int>(std::ceil(maat.height() * s - 1e-6))));
    plaatje.setDevicePixelRatio(s);
    plaatje.fill(Qt::transparent);
    return plaatje;
}

namespace
{

void Verloop(QPainter& schilder, const QRect& vlak)
{
    QLinearGradient verloop(vlak.bottomLeft() + QPoint(0, 1), vlak.topRight() + QPoint(1, 0));
    verloop.setColorAt(0.0, QColor(235, 246, 255));
    verloop.setColorAt(0.55, QColor(176, 214, 245));
    verloop.setColorAt(1.0, QColor(104, 164, 226));
    schilder.fillRect(vlak, verloop);
}

} // namespace

void Plaatjes::TekenAchtergrond(QPainter& schilder, const QRect& vlak)
{
    // The design's own gradient at the design size is the one picture drawn once, as it
    // always was: a gradient filled into part of a screen may round a colour level
    // differently.
    const QRect ontwerp(0, 0, 850, 580);
    if (vlak == ontwerp && schilder.deviceTransform().m11() == 1.0) {
        static const QPixmap achtergrond = [&ontwerp] {
            QPixmap beeld(ontwerp.size());
            QPainter op(&beeld);
            Verloop(op, ontwerp);
            return beeld;
        }();
        schilder.drawPixmap(0, 0, achtergrond);
        return;
    }
    Verloop(schilder, vlak);
}

qreal Plaatjes::Schermschaal()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}
