#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A SoundFont 2 file cut down to some of its presets: those presets, the instruments their
// zones use and the samples those instruments play, every record and every sample point
// as in the whole file, only renumbered. A synthesizer that selects one of these presets
// plays exactly what it plays with the whole file.
class Klankbankuitsnede
{
public:
    using Voorinstelling = std::pair<int, int>; // bank, program

    // Reads the whole SoundFont; throws std::runtime_error when it is no SoundFont 2.
    explicit Klankbankuitsnede(std::vector<std::uint8_t> heel);

    // The preset FluidSynth ends up with when a channel asks for this bank and program:
    // the preset itself, else (drum bank) program 0 of the drum bank, else (other banks)
    // the program in bank 0, else program 0 of bank 0. False when there is none at all.
    bool Vind(Voorinstelling gevraagd, Voorinstelling& gevonden) const;

    // Fields of the file's INFO list, four-letter name and text ("ICMT", "ICOP").
    using Infoveld = std::pair<std::string, std::string>;

    // The cut file holding just these presets (each as Vind finds it); the whole file's
    // INFO fields stay, those in `info` are set or added.
    std::vector<std::uint8_t> Snijd(const std::set<Voorinstelling>& gevraagd,
                                    const std::vector<Infoveld>& info) const;

    // Counts without the closing records.
    std::size_t AantalVoorinstellingen() const { return Voorinstellingen.size() - 1; }
    std::size_t AantalInstrumenten() const { return Instrumenten.size() - 1; }
    std::size_t AantalMonsters() const { return Monsters.size() - 1; }

private:
    struct Stuk {
        std::size_t Begin = 0;
        std::size_t Lengte = 0;
    };
    // One record of a preset, instrument or sample table, as raw bytes.
    using Record = std::vector<std::uint8_t>;
    using Tabel = std::vector<Record>;

    static Tabel LeesTabel(const std::vector<std::uint8_t>& heel, Stuk stuk, std::size_t maat);

    std::vector<std::uint8_t> Heel;
    std::vector<std::pair<std::string, Stuk>> Info;
    Stuk Smpl;
    Stuk Sm24;
    // Each table as in the file, its closing record ("EOP", "EOI", "EOS", ...) last.
    Tabel Voorinstellingen, PBag, PMod, PGen, Instrumenten, IBag, IMod, IGen, Monsters;
};
