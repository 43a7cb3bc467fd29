#include "leren/Antwoordtijd.h"

bool Antwoordtijd::IsHerinnering(int spel)
{
    // Typed in answer to a sum shown: the two games, the diploma test (7) and mixed practice (8).
    return spel == 1 || spel == 3 || spel == 7 || spel == 8;
}

std::optional<qint64> Antwoordtijd::Herinneringstijd(const Antwoordrecord& antwoord)
{
    if (!IsHerinnering(antwoord.Spel) || antwoord.TijdOp)
        return std::nullopt;
    return antwoord.DuurMs;
}
