/*
 * Moves one hat per timer tick: it rises 120 twips until its turning top, then falls back until it
 * lands at rest.
 */
#include "games/spel4/Hoedengolf.h"

Hoedengolf::Gevolg Hoedengolf::Stap(int hoed)
{
    int& top = Tops[hoed];
    if (Fasen[hoed] == 0) {
        top -= StapTwips;
        Gevolg gevolg = Gevolg::Niets;
        if (top == VolgendeTop && hoed < Aantal - 1)
            gevolg = Gevolg::VolgendeHoedAan;
        if (top == KeerTop)
            Fasen[hoed] = 1;
        return gevolg;
    }
    top += StapTwips;
    // The phase stays 1 after landing, so FasenOpNul must run before this hat can rise again.
    return top == RustTop ? Gevolg::Geland : Gevolg::Niets;
}

void Hoedengolf::NaarRust()
{
    Tops.fill(RustTop);
}

void Hoedengolf::FasenOpNul()
{
    Fasen.fill(0);
}
