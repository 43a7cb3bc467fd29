#pragma once

#include "leren/Keuzestaat.h"
#include "leren/Leermodel.h"

#include <QHash>
#include <QVector>

class Toeval;

// What the program knows of one child: the estimate per sum and, per table and kind, what the
// chooser keeps between series. Fed every judged answer of the child in order, whether the
// question came from the chooser or from the plain draw, so a sum missed in any game comes
// back when the child practises.
class Leerstand
{
public:
    using Soort = Leermodel::Soort;

    // One answer and when it was given (milliseconds since 1970).
    struct Gedateerd {
        qint64 MomentMs = 0;
        Antwoordrecord Antwoord;
    };

    // Takes one judged answer. An answer to a question the chooser handed out settles that
    // choice; any other answer counts as a choice and an answer at once.
    void Verwerk(const Antwoordrecord& antwoord, qint64 momentMs);

    // The next question of `tafel` in `soort` (Vraagkiezer::Kies), drawing from `toeval`.
    int Kies(Soort soort, int tafel, Toeval& toeval);
    // A set for a game that deals several at once (Vraagkiezer::KiesSet).
    QVector<int> KiesSet(Soort soort, int tafel, int aantal, int hoogstens, Toeval& toeval);

    // Starts again from `antwoorden`, oldest first, as if they had been fed one by one: how
    // the child's stored record becomes the chooser's state at the start of a run.
    void Herbouw(const QVector<Gedateerd>& antwoorden);

    const Leermodel& Model() const { return Schattingen; }
    // The chooser's state of one table and kind (the empty state before any answer).
    Keuzestaat Staat(Soort soort, int tafel) const { return Staten.value(Sleutel(soort, tafel)); }

private:
    static int Sleutel(Soort soort, int tafel) { return (soort == Soort::Maal ? 0 : 100) + tafel; }

    Leermodel Schattingen;
    QHash<int, Keuzestaat> Staten;
    // Per table and kind: the multipliers chosen and not answered yet.
    QHash<int, QVector<int>> Open;
};
