#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <optional>

// The export of the answers to a CSV file (Csvregel), whole or not at all: it is written
// beside the target and put in its place once complete, so a failure leaves any older file
// as it was.
class Voortgangsexport
{
public:
    // Every answer, or those of the child `kind`, or of the class `klas`. False with the
    // reason in `fout`.
    static bool NaarBestand(const Opslaginstellingen& instellingen, const QString& pad,
                            QString& fout, std::optional<qint64> kind = std::nullopt,
                            std::optional<qint64> klas = std::nullopt);
    // The answers of the child of that name (as the store matches names: case aside); no such
    // child is a failure.
    static bool NaarBestandVan(const Opslaginstellingen& instellingen, const QString& pad,
                               const QString& naam, QString& fout);
};
