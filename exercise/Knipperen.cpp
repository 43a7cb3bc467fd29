/*
 * Moves the eyelid frame one step per call, bouncing between open and closed.
 */
#include "exercise/Knipperen.h"

int Knipperen::Stap()
{
    const int volgende = Knipperbeeld + Knipperstap;
    // Turns before passing an end: from 3 the next frame is 2, from 0 it is 1.
    if (volgende > 3 || volgende < 0)
        Knipperstap = static_cast<qint16>(-Knipperstap);
    Knipperbeeld = static_cast<qint16>(Knipperbeeld + Knipperstap);
    return Knipperbeeld;
}
