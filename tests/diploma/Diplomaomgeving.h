#pragma once

#include "diploma/Diplomadiensten.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepTafelgegevens.h"
#include "fakes/NepTijd.h"
#include "fakes/NepToeval.h"

#include <QTest>
#include <cmath>

// Everything the road's screens need, faked: scripted draws, recorded boxes and sounds, time
// held still until the test moves it, and the child's answers and diplomas in memory.
struct Diplomaomgeving {
    NepToeval toeval;
    NepMeldingen meldingen;
    NepGeluid geluid;
    NepTijd tijd;
    NepTafelgegevens gegevens;
    NepAfdruk afdruk;
    Diplomadiensten diensten{meldingen, geluid, tijd, toeval, gegevens, gegevens, afdruk};

    // Draws spread over [0, 1) (steps of the golden ratio), so that a series meets every
    // part of its set.
    Diplomaomgeving()
    {
        tijd.Vanzelf = 0;
        for (int i = 1; i <= 2000; ++i)
            toeval.Trekkingen.append(std::fmod(i * 0.6180339887, 1.0));
    }
};

// The answer to a sum shown as "7 x 8" or "56 : 8".
inline QString Uitkomst(const QString& vraag)
{
    const QStringList delen = vraag.split(QLatin1Char(' '));
    if (delen.size() != 3)
        return {};
    const int a = delen[0].toInt();
    const int b = delen[2].toInt();
    return QString::number(delen[1] == QLatin1String("x") ? a * b : a / b);
}
