#pragma once

#include "exercise/Antwoordrecord.h"
#include "exercise/Antwoordverslag.h"

#include <QList>
#include <QStringList>

// Every field of a judged answer on one line, so that a test compares whole records and a
// failure shows what differs: spel 1, maal, tafel 5, getal 7, "7 x 5", oplossing "35",
// antwoord "35", juist, 4200 ms.
inline QString Beschrijf(const Antwoordrecord& antwoord)
{
    const bool maal = antwoord.Bewerking == Antwoordrecord::Soort::Maal;
    QStringList delen{
        QStringLiteral("spel %1").arg(antwoord.Spel),
        maal ? QStringLiteral("maal") : QStringLiteral("deel"),
        QStringLiteral("tafel %1").arg(antwoord.Tafel),
        QStringLiteral("getal %1").arg(antwoord.Getal),
        QLatin1Char('"') + antwoord.Vraag + QLatin1Char('"'),
        QStringLiteral("oplossing \"") + antwoord.Oplossing + QLatin1Char('"'),
        QStringLiteral("antwoord \"") + antwoord.Antwoord + QLatin1Char('"'),
        antwoord.Juist ? QStringLiteral("juist") : QStringLiteral("fout"),
        QStringLiteral("%1 ms").arg(antwoord.DuurMs),
    };
    if (antwoord.TijdOp)
        delen << QStringLiteral("tijd op");
    return delen.join(QStringLiteral(", "));
}

// Keeps every judged answer a screen handed on, in the order it came.
class NepVerslag : public Antwoordverslag
{
public:
    QList<Antwoordrecord> Genoteerd;
    void Noteer(const Antwoordrecord& antwoord) override { Genoteerd.append(antwoord); }

    // The answers handed on so far, each described on one line.
    QStringList Beschreven() const
    {
        QStringList regels;
        for (const Antwoordrecord& antwoord : Genoteerd)
            regels << Beschrijf(antwoord);
        return regels;
    }
};
