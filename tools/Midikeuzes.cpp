#include "Midikeuzes.h"

#include <array>
#include <stdexcept>

namespace
{

class Lezer
{
public:
    Lezer(const std::vector<std::uint8_t>& data, std::size_t begin, std::size_t eind)
        : Data(data), Plek(begin), Eind(eind)
    {
    }

    bool Klaar() const { return Plek >= Eind; }

    std::uint8_t Byte()
    {
        if (Plek >= Eind)
            throw std::runtime_error("MIDI-bestand breekt af");
        return Data[Plek++];
    }

    std::uint8_t Kijk() const
    {
        if (Plek >= Eind)
            throw std::runtime_error("MIDI-bestand breekt af");
        return Data[Plek];
    }

    std::uint32_t Variabel()
    {
        std::uint32_t waarde = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Byte();
            waarde = (waarde << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return waarde;
        }
        throw std::runtime_error("MIDI-lengte te lang");
    }

    void Sla(std::uint32_t n)
    {
        if (n > Eind - Plek)
            throw std::runtime_error("MIDI-bestand breekt af");
        Plek += n;
    }

private:
    const std::vector<std::uint8_t>& Data;
    std::size_t Plek;
    std::size_t Eind;
};

std::uint32_t Groot32(const std::vector<std::uint8_t>& d, std::size_t i)
{
    return std::uint32_t(d[i]) << 24 | std::uint32_t(d[i + 1]) << 16 |
           std::uint32_t(d[i + 2]) << 8 | d[i + 3];
}

// Where an event stands: its tick, its track and its place in the track.
struct Plek {
    std::uint64_t Tik;
    std::size_t Spoor;
    std::size_t Volgnummer;
};

// FluidSynth's MIDI player sends, at each of its steps, every track's events up to the
// current tick, track after track. So an event surely comes before another one when it is
// earlier in the same track, or in an earlier track at the same tick or before; an event of
// a later track may come first whatever its tick.
bool ZekerEerder(const Plek& a, const Plek& b)
{
    if (a.Spoor == b.Spoor)
        return a.Volgnummer < b.Volgnummer;
    return a.Spoor < b.Spoor && a.Tik <= b.Tik;
}

struct Kanaal {
    std::set<int> Banken;
    std::set<int> Programmas;
    std::vector<Plek> Programmawissels;
    std::vector<Plek> Noten;
};

} // namespace

std::set<Midikeuzes::Voorinstelling> Midikeuzes::Lees(const std::vector<std::uint8_t>& midi)
{
    if (midi.size() < 14 || Groot32(midi, 0) != 0x4D546864) // "MThd"
        return {};
    std::array<Kanaal, 16> kanalen;
    for (int k = 0; k < 16; ++k)
        kanalen[size_t(k)].Banken.insert(k == DrumKanaal ? DrumBank : 0);

    std::size_t plek = 8 + Groot32(midi, 4);
    std::size_t sporen = 0;
    while (plek + 8 <= midi.size()) {
        const std::uint32_t soort = Groot32(midi, plek);
        const std::uint32_t lengte = Groot32(midi, plek + 4);
        plek += 8;
        if (lengte > midi.size() - plek)
            throw std::runtime_error("MIDI-spoor breekt af");
        if (soort != 0x4D54726B) { // "MTrk"; other chunks are skipped, as players do
            plek += lengte;
            continue;
        }
        Lezer spoor(midi, plek, plek + lengte);
        plek += lengte;
        const std::size_t spoornummer = sporen++;
        std::uint64_t tik = 0;
        std::uint8_t status = 0;
        for (std::size_t volgnummer = 0; !spoor.Klaar(); ++volgnummer) {
            tik += spoor.Variabel();
            if (spoor.Kijk() & 0x80)
                status = spoor.Byte();
            if (status == 0xFF) {
                spoor.Byte();
                spoor.Sla(spoor.Variabel());
                status = 0; // meta and system events end running status
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                spoor.Sla(spoor.Variabel());
                status = 0;
                continue;
            }
            if (!(status & 0x80))
                throw std::runtime_error("MIDI-gegevens zonder status");
            const int soortBericht = status & 0xF0;
            Kanaal& kanaal = kanalen[status & 0x0F];
            const bool drum = (status & 0x0F) == DrumKanaal;
            const std::uint8_t eerste = spoor.Byte();
            const bool tweeBytes = soortBericht != 0xC0 && soortBericht != 0xD0;
            const std::uint8_t tweede = tweeBytes ? spoor.Byte() : 0;
            const Plek hier{tik, spoornummer, volgnummer};
            if (soortBericht == 0x90 && tweede > 0) {
                kanaal.Noten.push_back(hier);
            } else if (soortBericht == 0xC0) {
                kanaal.Programmas.insert(eerste & 0x7F);
                kanaal.Programmawissels.push_back(hier);
            } else if (soortBericht == 0xB0 && eerste == 0 && !drum) {
                // GS style: the bank's MSB alone; the drum channel ignores bank select.
                kanaal.Banken.insert(tweede & 0x7F);
            }
        }
    }

    std::set<Voorinstelling> keuzes;
    for (int k = 0; k < 16; ++k) {
        const Kanaal& kanaal = kanalen[size_t(k)];
        if (kanaal.Noten.empty())
            continue;
        // A note that may come before every program change sounds on the preset a reset
        // gives: program 0 of the channel's first bank.
        for (const Plek& noot : kanaal.Noten) {
            bool gekozen = false;
            for (const Plek& wissel : kanaal.Programmawissels)
                gekozen = gekozen || ZekerEerder(wissel, noot);
            if (!gekozen) {
                keuzes.insert({k == DrumKanaal ? DrumBank : 0, 0});
                break;
            }
        }
        // A bank select only counts at the next program change; any order is possible.
        for (int bank : kanaal.Banken)
            for (int programma : kanaal.Programmas)
                keuzes.insert({bank, programma});
    }
    return keuzes;
}
