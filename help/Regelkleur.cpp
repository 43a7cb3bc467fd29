#include "help/Regelkleur.h"

#include <algorithm>
#include <cmath>

QColor Regelkleur::VoorHoogte(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y <= 30)
        return QColor(0, 0, 0);
    // nearbyint rounds a half to the even neighbour.
    const int v = std::min(255, static_cast<int>(std::nearbyint(255.0 * y / 235.0)));
    return QColor(v, v, 255);
}
