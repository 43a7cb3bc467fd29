/*
 * Places the ten tiles on a three-by-three grid and looks up each tile's multiplier in one of five
 * fixed orders. A tile's number is that multiplier, or the table times the multiplier for
 * division.
 */
#include "games/spel3/Vakjesraster.h"

namespace
{

constexpr int Volgordes[Vakjesraster::AantalVolgordes][Vakjesraster::AantalVakjes] = {
    {10, 7, 2, 5, 9, 4, 1, 3, 6, 8}, {3, 8, 4, 10, 2, 5, 9, 6, 1, 7},
    {6, 3, 9, 7, 4, 10, 5, 1, 8, 2}, {8, 4, 1, 6, 3, 7, 2, 10, 5, 9},
    {4, 10, 8, 1, 7, 2, 6, 9, 3, 5},
};

constexpr int Kolommen[] = {360, 2760, 5160};
constexpr int Rijen[] = {1080, 3360, 5640};
constexpr int Midden = 4;

} // namespace

QPoint Vakjesraster::Plaats(int vakje)
{
    // Tile 9 reuses centre cell 4: Kolommen[1] and Rijen[1] give (2760, 3360).
    const int cel = vakje == 9 ? Midden : vakje;
    return {Kolommen[cel % 3], Rijen[cel / 3]};
}

int Vakjesraster::VraagLinks(int vakje)
{
    return vakje == Midden ? 360 : 240;
}

int Vakjesraster::Vermenigvuldiger(int volgorde, int vakje)
{
    return Volgordes[volgorde][vakje];
}

int Vakjesraster::Getal(bool maal, int tafel, int volgorde, int vakje)
{
    const int k = Vermenigvuldiger(volgorde, vakje);
    return maal ? k : tafel * k;
}
