#pragma once

#include "basis/Toeval.h"

#include <QList>

// Hands out the draws a test scripted, in order; counts the re-seeds.
class NepToeval : public Toeval
{
public:
    QList<double> Trekkingen;
    int Herzaaiingen = 0;

    void Herzaai() override { ++Herzaaiingen; }
    double Trek() override { return Trekkingen.isEmpty() ? 0.0 : Trekkingen.takeFirst(); }

    // The draw that gives multiplier k with m = 9: r * 9 + 1 = k exactly.
    static double DrawVoor(int k) { return (k - 1) / 9.0; }
};
