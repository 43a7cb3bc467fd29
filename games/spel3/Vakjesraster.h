#pragma once

#include <QPoint>

// Game 3's board without a window: where the ten tiles lie over the hidden picture, and
// which multiplier each tile carries in each of the five fixed orders of a series.
class Vakjesraster
{
public:
    static constexpr int AantalVakjes = 10;
    static constexpr int AantalVolgordes = 5;
    // A tile is 15 twips wider and higher than the step of the grid, so neighbouring tiles
    // overlap by one line and the nine cells cover the picture without a gap.
    static constexpr int Breedte = 2415;
    static constexpr int Hoogte = 2295;

    // The top-left corner of tile `vakje` in twips: row vakje div 3, column vakje mod 3.
    // Tile 9 shares the centre cell with tile 4 and lies beneath it.
    static QPoint Plaats(int vakje);
    // The left edge of a tile's question inside the tile, in twips.
    static int VraagLinks(int vakje);
    // The multiplier that order `volgorde` gives tile `vakje`; every order uses each of
    // 1 .. 10 once, so the ten questions of a series always differ.
    static int Vermenigvuldiger(int volgorde, int vakje);
    // The number a tile keeps: its multiplier, or for "deeltafel" the product of the
    // table and the multiplier, which is to be divided by the table.
    static int Getal(bool maal, int tafel, int volgorde, int vakje);
};
