#pragma once

#include "leren/Leermodel.h"
#include "leren/Tafelsom.h"

#include <QVector>
#include <array>

class Toeval;

// Chooses the next question of a series that mixes several tables (and both kinds), from the
// child's record across them: a sum answered wrongly comes back first, after two to four
// others, until answered right twice; otherwise the draw of Vraagkiezer (weak sums most,
// aiming at three right answers in four, spaced); never the same sum twice in a row. A sum
// the child knows (right within 3 s in its last two answers) rests, and comes back for review
// after 1, 2, 4, 8 ... days: each day on which it was answered right and quickly doubles the
// rest. Only when every sum of the set rests does the one furthest into its rest come early. Fed
// every answer of the child, of any game, in time order.
class Mengkiezer
{
public:
    static constexpr qint64 Dag = 24LL * 60 * 60 * 1000;
    static constexpr qint64 HoogsteRustDagen = 64;

    // One judged answer at `momentMs`. An answer to a question this chooser handed out settles
    // that choice; any other counts as a choice and an answer at once.
    void Verwerk(const Antwoordrecord& antwoord, qint64 momentMs);

    // The next question from `set`, with the chances of `model`, at `nuMs`. An empty set gives
    // an invalid sum.
    Tafelsom Kies(const QVector<Tafelsom>& set, const Leermodel& model, Toeval& toeval,
                  qint64 nuMs);

    // Right within 3 s in its last two answers.
    bool Gekend(const Tafelsom& som) const;
    // Whether a known sum has rested long enough to come back at `nuMs`; a sum not known is
    // always due.
    bool Toe(const Tafelsom& som, qint64 nuMs) const;
    // The days a known sum rests after `dagen` days with a right and quick answer in its
    // current run of them: 1, 2, 4 ... up to HoogsteRustDagen.
    static qint64 RustDagen(int dagen);
    // Whether `som` waits to be asked again after a wrong answer.
    bool Wacht(const Tafelsom& som) const;

private:
    struct Stand {
        qint64 LaatstMs = -1;
        int Vlot = 0;  // right within 3 s in a row
        int Dagen = 0; // days with such an answer in that run
        qint64 DagBegin = -1;
        int LaatstGekozen = -1;
    };
    struct Herhaling {
        int Index = 0;
        int Vroegst = 0;
        int Uiterlijk = 0;
        int NogJuist = 0;
    };
    void NoteerKeuze(int index, double kans);

    std::array<Stand, 200> Standen{};
    QVector<Herhaling> Wachtrij;
    QVector<int> Open;
    int Teller = 0;
    int Vorige = -1;
    double Verwacht = 0.75;
};
