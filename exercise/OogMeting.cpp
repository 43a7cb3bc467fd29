#include "exercise/OogMeting.h"

void OogMeting::Voorbereiden(const Maten& maten)
{
    // 250 is half an eye; the pupils start 30 twips toward the nose.
    PupilLinks[0] = maten.OogLinks - maten.Pupil0Breedte / 2 + 250 + 30;
    PupilLinks[1] = maten.OogBreedte / 2 + maten.OogLinks - maten.Pupil1Breedte / 2 + 250 - 30;
    PupilBoven = maten.OogBoven - maten.Pupil0Hoogte / 2 + 250;
    PupilBereik = maten.OogBreedte / 2 - 500;
    // A screen reported as empty would divide by zero at every tick.
    SchermBreedte = maten.SchermBreedte > 0 ? maten.SchermBreedte : 1;
    SchermHoogte = maten.SchermHoogte > 0 ? maten.SchermHoogte : 1;
}

QPointF OogMeting::Pupil(int index, QPointF wijzer) const
{
    const float x = static_cast<float>(wijzer.x());
    const float y = static_cast<float>(wijzer.y());
    return QPointF(PupilBereik * x / SchermBreedte + PupilLinks[index == 1 ? 1 : 0],
                   PupilBereik * y / SchermHoogte + PupilBoven);
}
