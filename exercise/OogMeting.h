#pragma once

#include <QPointF>

// Where the pupils go: the pointer's place on the whole screen, scaled down to the
// range the pupils have inside the eyes. All places and sizes in twips, 32-bit floating
// point as the eyes were designed; the results are not limited, so a pointer on a
// second monitor moves the pupils beyond their usual range.
class OogMeting
{
public:
    // The sizes of the controls (twips) and of the screen (pixels) at this moment.
    struct Maten {
        float OogLinks, OogBoven, OogBreedte;
        float Pupil0Breedte, Pupil0Hoogte, Pupil1Breedte;
        float SchermBreedte, SchermHoogte;
    };

    void Voorbereiden(const Maten& maten);

    // Top-left of pupil `index` (0 or 1), in twips, for the pointer at `wijzer` pixels.
    QPointF Pupil(int index, QPointF wijzer) const;

    float PupilLinks[2] = {0, 0};
    float PupilBoven = 0;
    float PupilBereik = 0;
    float SchermBreedte = 1;
    float SchermHoogte = 1;
};
