#pragma once

#include "exercise/Antwoordrecord.h"
#include "leren/Leermodel.h"

// A judged answer of game 1 with what the learner model reads of it.
inline Antwoordrecord Leerantwoord(Leermodel::Soort soort, int tafel, int getal, bool juist,
                                   qint64 duurMs, bool tijdOp = false)
{
    Antwoordrecord a;
    a.Spel = 1;
    a.Bewerking = soort;
    a.Tafel = tafel;
    a.Getal = getal;
    a.Juist = juist;
    a.DuurMs = duurMs;
    a.TijdOp = tijdOp;
    return a;
}
