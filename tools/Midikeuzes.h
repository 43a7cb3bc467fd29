#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// Which SoundFont presets a standard MIDI file can make FluidSynth sound, read the way its
// synthesizer reads them (bank select in its default GS style, channel 10 the drum channel).
// Where the order of events across tracks could go either way, both ways count: what comes
// out is never less than the tune can select, and for plain files exactly that.
class Midikeuzes
{
public:
    // Bank and program; bank 128 is the drum bank.
    using Voorinstelling = std::pair<int, int>;

    static constexpr int DrumKanaal = 9;
    static constexpr int DrumBank = 128;

    // Every bank and program the tune's notes can sound on; empty when the file is no
    // standard MIDI file or holds no notes. Throws std::runtime_error on a file that
    // breaks off in the middle, since a cut SoundFont made from it could miss a preset.
    static std::set<Voorinstelling> Lees(const std::vector<std::uint8_t>& midi);
};
