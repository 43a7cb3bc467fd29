/*
 * Maps a counted top onto the flight span of a window that may be larger, by linear interpolation.
 */
#include "games/spel2/Ballonvlucht.h"

#include <algorithm>
#include <cmath>

int Ballonvlucht::Getekend(int top, int boven, int onder)
{
    const double begin = Dekking(onder);
    const double eind = std::min(EindTop, boven + EindTop);
    // StartTop gives 0 and EindTop gives 1.
    const double deel = double(top - StartTop) / double(EindTop - StartTop);
    return int(std::lround(begin + deel * (eind - begin)));
}
