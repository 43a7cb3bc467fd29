/*
 * Draws uniform doubles in [0, 1) from a 64-bit Mersenne Twister, seeded from the high-resolution
 * clock at construction and on each Herzaai.
 */
#include "basis/KlokToeval.h"

#include <chrono>

KlokToeval::KlokToeval()
{
    Herzaai();
}

void KlokToeval::Herzaai()
{
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator.seed(static_cast<std::mt19937_64::result_type>(nu));
}

double KlokToeval::Trek()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generator);
}
