/*
 * Converts layout measures between twips and pixels at 15 twips per pixel, and unpacks BBGGRR
 * colour values into QColor.
 */
#include "basis/Kleuren.h"

#include <cmath>

int Kleuren::NaarPixels(int twips)
{
    return NaarPixels(static_cast<double>(twips));
}

int Kleuren::NaarPixels(double twips)
{
    // Rounds to the nearest pixel, with halves rounded away from zero: 22 twips give 1 pixel and
    // 23 give 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

int Kleuren::NaarTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QColor Kleuren::Kleur(quint32 bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}
