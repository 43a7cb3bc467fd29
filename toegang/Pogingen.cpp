/*
 * Counts wrong passwords in a row and turns that count into a moment before which no new try is
 * allowed.
 */
#include "toegang/Pogingen.h"

#include <algorithm>

qint64 Pogingen::Pauze(int fouten)
{
    if (fouten <= 0)
        return 0;
    qint64 pauze = EersteMs;
    // For 3 errors the pause goes 1000, 2000, 4000 ms; 6 errors reach 32000, which is capped at
    // 30000.
    for (int i = 1; i < fouten && pauze < LangsteMs; ++i)
        pauze *= 2;
    return std::min(pauze, LangsteMs);
}

qint64 Pogingen::WachtNogMs(qint64 nuMs) const
{
    return std::max<qint64>(0, VrijVanafMs - nuMs);
}

void Pogingen::Fout(qint64 nuMs)
{
    ++AantalFout;
    VrijVanafMs = nuMs + Pauze(AantalFout);
}

void Pogingen::Goed()
{
    AantalFout = 0;
    VrijVanafMs = 0;
}
