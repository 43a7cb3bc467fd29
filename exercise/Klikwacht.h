#pragma once

#include <QtGlobal>
#include <optional>

// The rule that keeps a double-click from answering twice. "Volgende" appears where the
// child has just clicked (and "Juist ?" comes back there in game 1): the second click of a
// double-click would land on it and skip the verdict. So a press or an Enter that begins
// within the desktop's double-click interval of the control's appearing does not count,
// and neither does a held key's repeat. Times are milliseconds on one monotonic clock.
class Klikwacht
{
public:
    // The control came into view at `nu`; `tussentijd` is the double-click interval.
    void Verschenen(qint64 nu, int tussentijd);
    // Whether a press or key that begins at `nu` counts; `herhaald`: a held key's repeat.
    bool Telt(qint64 nu, bool herhaald = false) const;

private:
    std::optional<qint64> Sinds;
    int Tussentijd = 0;
};
