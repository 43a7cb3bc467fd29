/*
 * A widget that ignores the mouse. Each setter stores its value and asks for a repaint. paintEvent
 * fills with Vulkleur when it is set, then draws the border with Randlijn.
 */
#include "basis/Vorm.h"

#include "basis/Randlijn.h"

#include <QPainter>

Vorm::Vorm(QWidget* ouder) : QWidget(ouder)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Vorm::ZetRand(const QColor& kleur, int dikte)
{
    Randkleur = kleur;
    Randdikte = dikte;
    update();
}

void Vorm::ZetVulling(const QColor& kleur)
{
    Vulkleur = kleur;
    update();
}

void Vorm::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    // A default-constructed QColor is invalid, so a shape without ZetVulling gets no fill.
    if (Vulkleur.isValid())
        schilder.fillRect(rect(), Vulkleur);
    // The border lies inside the box, however wide it is.
    Randlijn::Vast(schilder, rect(), Randdikte, Randkleur);
}
