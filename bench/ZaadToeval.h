#pragma once

#include "basis/Toeval.h"

#include <random>

// Draws from a fixed seed, so that both draws of the benchmark meet the same children with
// the same numbers. Re-seeding from the clock would spoil that, so it does nothing here.
class ZaadToeval : public Toeval
{
public:
    explicit ZaadToeval(unsigned long long zaad) : Generator(zaad) {}
    void Herzaai() override {}
    double Trek() override { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator); }

private:
    std::mt19937_64 Generator;
};
