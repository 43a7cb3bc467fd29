#pragma once

#include "leren/Leermodel.h"

#include <QVector>

class Keuzestaat;
class Toeval;

// Chooses the next question of a table from what the child knows: most often a sum the child
// is still weak at, mixed with sums the child knows, so that about three answers in four are
// expected to be right. Never the same sum twice in a row; a sum answered wrongly comes back
// after two to four other questions until it has been answered right twice; and no sum of
// the table waits longer than `Rondgang` questions. The draws come from `Toeval`.
class Vraagkiezer
{
public:
    // The expected share of right answers the draw aims at.
    static constexpr double Doel = 0.75;
    // Every sum is chosen at least once in this many questions of its table and kind.
    static constexpr int Rondgang = 30;

    Vraagkiezer(const Leermodel& model, Toeval& toeval);

    // The multiplier (1 .. 10) of the next question of `tafel` in `soort`; notes the choice
    // in `staat`.
    int Kies(Keuzestaat& staat, Leermodel::Soort soort, int tafel);

    // For a game that deals a set at once (tiles, cards): `aantal` multipliers, none more
    // than `hoogstens` times; the waiting re-asks first, then the sums that waited longest,
    // then the draw. Notes every choice in `staat`, in the order returned.
    QVector<int> KiesSet(Keuzestaat& staat, Leermodel::Soort soort, int tafel, int aantal,
                         int hoogstens);

    // How much a sum's weight counts after `wachten` questions without it (0 for a sum never
    // asked): little right after it was asked, in full after two rounds of the table. Spreads
    // the sums over the series and spaces the meetings of each.
    static double Wachtfactor(int wachten);

    // The draw's chance for each sum: `gewichten[i]` (0: not this time) times a need that
    // grows as the sum's chance `kansen[i]` of a right answer falls, tilted by
    // exp(lambda * kans) with lambda chosen so that the expected chance of a right answer is
    // `doel`, as near as the sums allow. Gives all zeros when no sum may.
    static QVector<double> Verdeling(const QVector<double>& kansen,
                                     const QVector<double>& gewichten, double doel);

private:
    QVector<double> Kansen(Leermodel::Soort soort, int tafel) const;
    int Trek(const QVector<double>& verdeling);

    const Leermodel& Model;
    Toeval& Bron;
};
