#pragma once

#include "diploma/Diplomainstelling.h"

#include <QVector>

class Toeval;

// The rules of the diploma test that need no window: which sums the sheet holds, and how an
// answered sheet is scored.
class Diplomatoets
{
public:
    struct Uitslag {
        int Juist = 0;
        int Sommen = 0;
        qint64 TijdMs = 0;
        bool Geslaagd = false;
        // The sums that went wrong, too slow or were not reached, in the sheet's order,
        // each once.
        QVector<Tafelsom> Fout;
    };

    // Each sum of the set once, shuffled; or a sheet of `Aantal`: the set shuffled again
    // and again, never the same sum twice in a row where the set has two or more.
    static QVector<Tafelsom> KiesSommen(const Diplomainstelling& instelling, Toeval& toeval);

    // Whether one answer counts: right, before the clock ran out and, with a limit per
    // sum, within it.
    static bool Telt(const Diplomainstelling& instelling, const Antwoordrecord& antwoord);

    // `antwoorden` in the sheet's order, as far as the child came (the sheet's clock may have
    // run out); `tijdMs` the time the sheet took. Passed with enough right answers and, with a
    // limit for the sheet, within it.
    static Uitslag Beoordeel(const Diplomainstelling& instelling, const QVector<Tafelsom>& sommen,
                             const QVector<Antwoordrecord>& antwoorden, qint64 tijdMs);
};
