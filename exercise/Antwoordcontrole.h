#pragma once

#include "exercise/Antwoordrecord.h"

class Meldingen;
class QLineEdit;
class QWidget;

// What every screen with a typed answer does alike: the number test with its boxes, and the
// judging of the answer against the question's solution. Games 1 and 3 and the mixed series
// and diploma test share it.
class Antwoordcontrole
{
public:
    // True when the box holds a number. Else a box tells the child ("Een antwoord intikken
    // a.u.b. !" for an empty one, "Je mag enkel cijfers invullen !" for letters, which are
    // cleared) and the focus goes back to the box.
    static bool Valideer(QWidget* scherm, Meldingen& meldingen, QLineEdit* antwoord);

    // `opgave` judged: its solution, the answer as typed, right when they are the same
    // character for character, the time it took and whether the clock ran out.
    static Antwoordrecord Beoordeel(const Antwoordrecord& opgave, const QString& antwoord,
                                    qint64 duurMs, bool tijdOp);
};
