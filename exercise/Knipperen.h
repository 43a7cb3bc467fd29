#pragma once

#include <QtGlobal>

// The blink of the watching eyes: eyelid frame 0 (open) for 3000 ms, then frames
// 1, 2, 3, 2, 1 for 100 ms each, and open again.
class Knipperen
{
public:
    // Part of every reset: the eyes close next, whatever they were doing. Knipperbeeld
    // is left alone, so a reset while they open again lengthens that one blink.
    void Voorbereiden() { Knipperstap = 1; }

    // One blink step; returns the eyelid frame to show now.
    int Stap();

    // How long the frame shown now stays, in ms.
    int Interval() const { return Knipperbeeld == 0 ? 3000 : 100; }

    qint16 Knipperbeeld = 0; // 0 open .. 3 closed
    qint16 Knipperstap = 1;  // +1 closing, -1 opening
};
