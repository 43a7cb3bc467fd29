#include "leren/Antwoordtijd.h"

bool Antwoordtijd::IsHerinnering(int spel)
{
    return spel == 1 || spel == 3;
}

std::optional<qint64> Antwoordtijd::Herinneringstijd(const Antwoordrecord& antwoord)
{
    if (!IsHerinnering(antwoord.Spel) || antwoord.TijdOp)
        return std::nullopt;
    return antwoord.DuurMs;
}
