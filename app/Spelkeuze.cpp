#include "app/Spelkeuze.h"

#include "leren/Leerstand.h"

Spelkeuze::Spelkeuze(std::shared_ptr<Leerstand> stand, Toeval& toeval, QObject* ouder)
    : QObject(ouder), Stand(std::move(stand)), Willekeur(toeval)
{
}

int Spelkeuze::Kies(Antwoordrecord::Soort soort, int tafel)
{
    // Without a record the switch cannot be on; should a game ask anyway, the table's first.
    return Stand ? Stand->Kies(soort, tafel, Willekeur) : 1;
}

QVector<int> Spelkeuze::KiesSet(Antwoordrecord::Soort soort, int tafel, int aantal, int hoogstens)
{
    if (Stand)
        return Stand->KiesSet(soort, tafel, aantal, hoogstens, Willekeur);
    QVector<int> set;
    for (int i = 0; i < aantal; ++i)
        set << i % 10 + 1;
    return set;
}
