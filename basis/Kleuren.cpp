#include "basis/Kleuren.h"

#include <cmath>

int Kleuren::NaarPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QColor Kleuren::Kleur(quint32 bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}
