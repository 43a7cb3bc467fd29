#include "basis/Achtergrondvlak.h"

#include "basis/Kleuren.h"
#include "basis/Plaatjes.h"
#include "basis/Schaal.h"

#include <QPainter>

Achtergrondvlak::Achtergrondvlak(QWidget* ouder) : QWidget(ouder), Ontwerpvlak(new QWidget(this))
{
    Ontwerpvlak->setObjectName(QStringLiteral("Ontwerpvlak"));
}

void Achtergrondvlak::ZetKleur(quint32 bbggrr)
{
    Kleur = Kleuren::Kleur(bbggrr);
    update();
}

void Achtergrondvlak::ZetVerloop(bool aan)
{
    Verloop = aan;
    update();
}

void Achtergrondvlak::resizeEvent(QResizeEvent*)
{
    const QPoint hoek = Schaal::Ontwerphoek(size());
    Ontwerpvlak->setGeometry(QRect(hoek, size() - QSize(hoek.x(), hoek.y())));
}

void Achtergrondvlak::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), Kleur);
    if (!Verloop)
        return;
    // The gradient runs over the whole window, and over the whole design area where the
    // window is smaller: there it is the design's gradient from the corner, as it was.
    const QRect ontwerp(Ontwerpvlak->pos(), QSize(Schaal::OntwerpBreedte, Schaal::OntwerpHoogte));
    Plaatjes::TekenAchtergrond(schilder, rect().united(ontwerp));
}
