#pragma once

#include <vector>

// The rule that keeps the words and counts of a line apart: each piece stands where it
// stands by itself, unless the piece before it on its row would come closer than the
// piece's least gap; then it moves right just far enough, and the pieces after it follow.
// Pieces are given left to right; a piece that shares no row with the pieces before it
// starts a row of its own. All in pixels.
class Tussenruimte
{
public:
    struct Stuk {
        int links;   // where it stands by itself
        int breedte; // its width
        int boven;   // its top and height: pieces that overlap by more than half the lower
                     // height share a row
        int hoogte;
        int ruimte; // the least gap to the piece before it on its row
    };

    // The left edge of every piece, in the order given.
    static std::vector<int> Links(const std::vector<Stuk>& stukken);
};
