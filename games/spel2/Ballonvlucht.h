#pragma once

// The flight of the five balloons, counted in steps of their timer. They start behind the
// cover at the bottom of the play area and rise side by side, one step at a time, until
// their top is exactly at the end: the end test is an exact comparison, which the start
// and the step reach after 94 steps.
class Ballonvlucht
{
public:
    static constexpr int IntervalMs = 300;
    // The cover's top: a balloon whose top stands here is hidden completely.
    static constexpr int StartTop = 8400;
    static constexpr int StapTwips = 120;
    // The lower edge then lies 105 twips above the window: the balloons have flown away.
    static constexpr int EindTop = -2880;
    // A balloon's height, and the cover's.
    static constexpr int Hoogte = 2775;

    // Back behind the cover.
    void NaarStart() { HuidigeTop = StartTop; }
    // One step up; true when this step reached the end.
    bool Stap()
    {
        HuidigeTop -= StapTwips;
        return HuidigeTop == EindTop;
    }
    // The top of every balloon, in twips.
    int Top() const { return HuidigeTop; }
    // The whole balloon stands above the cover.
    bool BovenDeDekking() const { return HuidigeTop + Hoogte <= StartTop; }

    // The design stands in the middle of a window that may be larger: the window shows the
    // design's rows from `boven` to `onder` (twips, in the design's coordinates; `boven` 0 or
    // less, `onder` the window's lower edge). The flight is drawn stretched over that
    // height, in the same steps: from under the window's lower edge to above its top, as it
    // was when the design filled the window; in a window no larger, exactly as counted.
    static int Getekend(int top, int boven, int onder);
    // The cover's top in such a window: at the window's lower edge, or lower.
    static int Dekking(int onder) { return onder > StartTop ? onder : StartTop; }

private:
    int HuidigeTop = StartTop;
};
