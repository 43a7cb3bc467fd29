#pragma once

#include "voortgang/Kindantwoord.h"

#include <QSqlError>
#include <vector>

class Opslagverbinding;

// Writes answers into an open store, all of them in one transaction or none: each answer's
// row, its child (made when new, found by the key of its name) and its sum's tally.
class Antwoordschrijver
{
public:
    // False, with the reason in `fout`, when nothing was written.
    static bool Schrijf(Opslagverbinding& verbinding, const std::vector<Kindantwoord>& antwoorden,
                        QSqlError& fout);
};
