#include "exercise/Klikwacht.h"

void Klikwacht::Verschenen(qint64 nu, int tussentijd)
{
    Sinds = nu;
    Tussentijd = tussentijd;
}

bool Klikwacht::Telt(qint64 nu, bool herhaald) const
{
    if (herhaald)
        return false;
    // As the desktop counts a double-click: a second press less than the interval after
    // the first one.
    return !Sinds || nu - *Sinds >= Tussentijd;
}
