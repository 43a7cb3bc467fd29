#pragma once

#include <QString>

class Invoer;
class frmOefening;

// Plays a game screen the way a child who knows every answer would, through real input: one
// move per call, so that the screen's own timers (rising balloons, jumping hats, cards that
// turn back) run in between, and a drag goes on in the calls that come while it lasts.
class Uitspeler
{
public:
    explicit Uitspeler(Invoer& invoer) : invoer(invoer) {}

    // The next right move on `scherm`: "Starten", a right answer, "Volgende", the settings
    // panel's "Sluiten". False when there is nothing to do right now (a timer has to run
    // first, or a drag is in progress).
    bool Zet(frmOefening* scherm);
    // The next move towards closing `scherm` through its menu: the held pointer released, a
    // message box answered with its first button, "Afsluiten" chosen in the open game menu
    // (or another open menu left with Escape), else the game menu opened. False when nothing
    // stands open and there is no screen.
    bool ZetNaarSluiten(frmOefening* scherm);

    // The value of a question as the screens write it ("7 x 5", "35 : 5 =").
    static int Uitkomst(const QString& vraag);

private:
    bool ZetVraagreeks(frmOefening* scherm);
    bool ZetKeuzereeks(frmOefening* scherm, const char* stukken);
    bool ZetVakjes(frmOefening* scherm);
    bool ZetBlokjes(frmOefening* scherm);
    bool ZetSlepen(frmOefening* scherm);
    // Empties the answer box, types `antwoord` and presses "Juist ?".
    bool Beantwoord(frmOefening* scherm, const QString& antwoord);

    Invoer& invoer;
};
