#include "exercise/Aftelling.h"

#include <QLabel>

Aftelling::Aftelling(Regel regel) : Soort(regel)
{
    tmrTijd.setInterval(1000);
    Seconden = Startwaarde();
}

void Aftelling::Koppel(QLabel* lblTijd, QWidget* klok)
{
    Label = lblTijd;
    Klok = klok;
    ToonSeconden();
}

int Aftelling::Startwaarde() const
{
    return Soort == Regel::PerVraag ? 10 : 30;
}

void Aftelling::Beginwaarde()
{
    Seconden = Startwaarde();
    ToonSeconden();
}

bool Aftelling::Tik()
{
    --Seconden;
    ToonSeconden();
    // Per question the child still sees "0" for a whole second; the series clock ends
    // the moment it shows 0.
    return Soort == Regel::PerVraag ? Seconden == -1 : Seconden == 0;
}

void Aftelling::Toon(bool zichtbaar)
{
    if (Label)
        Label->setVisible(zichtbaar);
    if (Klok)
        Klok->setVisible(zichtbaar);
}

void Aftelling::ToonSeconden()
{
    if (Label)
        Label->setText(QString::number(Seconden));
}
