#pragma once

#include "exercise/Antwoordrecord.h"

#include <QtGlobal>

// What one child knows of each sum, estimated from the child's judged answers: an ability per
// table and kind (theta) and a difficulty per sum (beta), both updated after every answer in
// the manner of an Elo rating. The sum's estimate is delta = theta - beta: 0 before any
// answer, a right answer within the limit for one time in two; the further above 0, the surer
// and the faster the right answers. Rebuilt by feeding it the child's answers in order.
class Leermodel
{
public:
    using Soort = Antwoordrecord::Soort;

    // The time limit d of the scoring rule, in seconds: the answer clock of the typing game.
    // An answer at or after it scores nothing, right or wrong.
    static constexpr double Tijdgrens = 10.0;
    // The discrimination a = 1 / d, so that the score stays within [-1, 1].
    static constexpr double Discriminatie = 1.0 / Tijdgrens;
    // The bar for knowing a sum by heart: right within this many seconds.
    static constexpr double VlotBinnen = 3.0;

    // Takes one judged answer given at `momentMs` (milliseconds on any clock that runs with
    // the calendar, such as since the epoch). A record outside the tables 1 .. 10 or the
    // multipliers 1 .. 10 changes nothing and gives false.
    bool Verwerk(const Antwoordrecord& antwoord, qint64 momentMs);

    double Vaardigheid(Soort soort, int tafel) const;
    double Moeilijkheid(Soort soort, int tafel, int getal) const;
    // delta = theta - beta.
    double Schatting(Soort soort, int tafel, int getal) const;
    // The expected chance of a right answer within the limit.
    double KansJuist(Soort soort, int tafel, int getal) const;
    // The expected chance of a right answer within `seconden`.
    double KansVlot(Soort soort, int tafel, int getal, double seconden = VlotBinnen) const;
    // How many answers the sum's estimate rests on.
    int Antwoorden(Soort soort, int tafel, int getal) const;

    // How far one answer moves an estimate that rests on `aantal` answers: the uncertainty
    // alpha / (1 + beta n), never below a floor so that the estimate keeps up with a child
    // who learns. `vaardigheid` chooses the constants of theta, else those of beta.
    static double Gewicht(double aantal, bool vaardigheid);
    // The answers an estimate still counts as resting on after `dagen` without one: half
    // of them per week away, so that a child back from a holiday is re-estimated quickly.
    static double Vervallen(double aantal, double dagen);

private:
    struct Schatter {
        double Waarde = 0;
        double Aantal = 0; // answers, faded by the time away
        int Antwoorden = 0;
        qint64 Laatst = 0;
        bool Ooit = false;
    };
    static bool Geldig(int tafel, int getal);
    static int Soortnummer(Soort soort) { return soort == Soort::Maal ? 0 : 1; }
    const Schatter& Vaardigheidschatter(Soort soort, int tafel) const;
    const Schatter& Moeilijkheidschatter(Soort soort, int tafel, int getal) const;
    static double Stap(Schatter& schatter, qint64 momentMs, bool vaardigheid);

    Schatter Vaardigheden[2][10];
    Schatter Moeilijkheden[2][10][10];
};
