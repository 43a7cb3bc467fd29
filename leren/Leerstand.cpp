#include "leren/Leerstand.h"

#include "leren/Vraagkiezer.h"

void Leerstand::Verwerk(const Antwoordrecord& antwoord, qint64 momentMs)
{
    const int getal = antwoord.Getal;
    if (antwoord.Tafel < 1 || antwoord.Tafel > 10 || getal < 1 || getal > 10)
        return;
    const int sleutel = Sleutel(antwoord.Bewerking, antwoord.Tafel);
    Keuzestaat& staat = Staten[sleutel];
    QVector<int>& open = Open[sleutel];
    if (!open.removeOne(getal))
        staat.NoteerKeuze(getal, Schattingen.KansJuist(antwoord.Bewerking, antwoord.Tafel, getal));
    staat.NoteerAntwoord(getal, antwoord.Juist);
    Schattingen.Verwerk(antwoord, momentMs);
}

int Leerstand::Kies(Soort soort, int tafel, Toeval& toeval)
{
    const int sleutel = Sleutel(soort, tafel);
    const int getal = Vraagkiezer(Schattingen, toeval).Kies(Staten[sleutel], soort, tafel);
    // A question left unanswered (the balloons flew off) is forgotten by the next one.
    Open[sleutel] = {getal};
    return getal;
}

QVector<int> Leerstand::KiesSet(Soort soort, int tafel, int aantal, int hoogstens, Toeval& toeval)
{
    const int sleutel = Sleutel(soort, tafel);
    const QVector<int> set =
        Vraagkiezer(Schattingen, toeval).KiesSet(Staten[sleutel], soort, tafel, aantal, hoogstens);
    Open[sleutel] = set;
    return set;
}

void Leerstand::Herbouw(const QVector<Gedateerd>& antwoorden)
{
    // A question handed out before is answered into the new state as a choice of its own.
    Schattingen = Leermodel();
    Staten.clear();
    Open.clear();
    for (const Gedateerd& antwoord : antwoorden)
        Verwerk(antwoord.Antwoord, antwoord.MomentMs);
}
