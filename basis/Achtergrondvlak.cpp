#include "basis/Achtergrondvlak.h"

#include "basis/Kleuren.h"

#include <QPainter>

Achtergrondvlak::Achtergrondvlak(QWidget* ouder) : QWidget(ouder) {}

void Achtergrondvlak::ZetKleur(quint32 bbggrr)
{
    Kleur = Kleuren::Kleur(bbggrr);
    update();
}

void Achtergrondvlak::ZetPlaatje(const QPixmap& plaatje)
{
    Plaatje = plaatje;
    update();
}

void Achtergrondvlak::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), Kleur);
    if (!Plaatje.isNull())
        schilder.drawPixmap(0, 0, Plaatje);
}
