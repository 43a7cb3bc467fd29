#pragma once

#include "exercise/Oefenkeuze.h"

#include <QList>
#include <QStringList>

// Chooses what the test scripted and writes down every question asked of it: "kies maal 5",
// "set deel 7 10 2". Without a name (Beschikbaar false, as for a guest) the practice switch
// stays disabled.
class NepKeuze : public Oefenkeuze
{
public:
    bool MetNaam = false;
    QList<int> Keuzes;        // the multipliers Kies hands out, in order
    QList<QVector<int>> Sets; // the sets KiesSet hands out, in order
    QStringList Gevraagd;

    bool Beschikbaar() const override { return MetNaam; }
    int Kies(Antwoordrecord::Soort soort, int tafel) override
    {
        Gevraagd << QStringLiteral("kies %1 %2").arg(Naam(soort)).arg(tafel);
        return Keuzes.isEmpty() ? 1 : Keuzes.takeFirst();
    }
    QVector<int> KiesSet(Antwoordrecord::Soort soort, int tafel, int aantal, int hoogstens) override
    {
        Gevraagd << QStringLiteral("set %1 %2 %3 %4")
                        .arg(Naam(soort))
                        .arg(tafel)
                        .arg(aantal)
                        .arg(hoogstens);
        if (!Sets.isEmpty())
            return Sets.takeFirst();
        QVector<int> set;
        for (int i = 0; i < aantal; ++i)
            set << i % 10 + 1;
        return set;
    }

private:
    static QString Naam(Antwoordrecord::Soort soort)
    {
        return soort == Antwoordrecord::Soort::Maal ? QStringLiteral("maal")
                                                    : QStringLiteral("deel");
    }
};
