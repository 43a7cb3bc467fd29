#pragma once

#include <QStringList>
#include <vector>

// The numbers that the click games offer beside the solution: one piece carries the
// solution, the others carry wrong numbers drawn at random. Wrong numbers are neither
// compared with each other nor with the solution, so two pieces may show the same
// number and a "wrong" piece may show the right one.
class Kandidaten
{
public:
    // The largest wrong number: 9 in division; in multiplication the table's tens and
    // nine (19 for table 1 .. 99 for table 9), but never more than 99, so table 10 gives
    // 99 and its answer 100 has no look-alikes.
    static int Bovengrens(bool maal, int tafel);

    // A wrong number from 1 to bovengrens: the integer part of r * bovengrens + 1.
    static int Fout(double r, int bovengrens);

    // The texts of the places in order: the solution at juistePlaats, the wrong numbers
    // in the other places by increasing place.
    static QStringList Verdeel(const QString& oplossing, int juistePlaats,
                               const std::vector<qint16>& fouten);
};
