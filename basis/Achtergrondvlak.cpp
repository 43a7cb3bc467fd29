#include "basis/Achtergrondvlak.h"

#include "basis/Kleuren.h"
#include "basis/Plaatjes.h"

#include <QPainter>

Achtergrondvlak::Achtergrondvlak(QWidget* ouder) : QWidget(ouder) {}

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

void Achtergrondvlak::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), Kleur);
    if (Verloop)
        Plaatjes::TekenAchtergrond(schilder);
}
