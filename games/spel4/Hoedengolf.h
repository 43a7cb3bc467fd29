#pragma once

#include <QtGlobal>
#include <array>

// The wave of the four hats, counted in steps of each hat's own timer. A hat rises from
// rest to the top of its jump and falls back; when it has risen five steps the next hat's
// timer is switched on, so the jumps overlap like a wave. Every test is an exact
// comparison, which the rest position and the step reach exactly.
class Hoedengolf
{
public:
    static constexpr int Aantal = 4;
    static constexpr int IntervalMs = 200;
    static constexpr int RustTop = 5040;
    static constexpr int StapTwips = 120;
    // Five steps up: the next hat sets off.
    static constexpr int VolgendeTop = 4440;
    // Eleven steps up: the hat turns; every number is then fully uncovered.
    static constexpr int KeerTop = 3720;

    enum class Gevolg {
        Niets,
        VolgendeHoedAan, // switch on the next hat's timer
        Geland,          // back at rest: switch this hat's timer off
    };

    // One jump step of hat `hoed`.
    Gevolg Stap(int hoed);
    // Every hat back at rest over its number, wherever it was; the phases stay.
    void NaarRust();
    // Every hat goes up at its next step.
    void FasenOpNul();

    int Top(int hoed) const { return Tops[hoed]; }
    // HoedFase: 0 while the hat goes up, 1 while it comes down.
    qint16 HoedFase(int hoed) const { return Fasen[hoed]; }

private:
    std::array<int, Aantal> Tops{RustTop, RustTop, RustTop, RustTop};
    std::array<qint16, Aantal> Fasen{0, 0, 0, 0};
};
