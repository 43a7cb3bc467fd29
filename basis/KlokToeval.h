/*
 * A Toeval whose draws come from a clock-seeded 64-bit Mersenne Twister.
 */
#pragma once

#include "basis/Toeval.h"

#include <random>

class KlokToeval : public Toeval
{
public:
    KlokToeval();
    void Herzaai() override;
    double Trek() override;

private:
    std::mt19937_64 Generator;
};
