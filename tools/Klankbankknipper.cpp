// Cuts the SoundFont down to what the program's tunes select, at build time:
//     klankbankknipper heel.sf2 uit.sf2 deuntje.mid ...
// The synthesizer then reads a few dozen instrument zones instead of the whole General MIDI
// set, and sounds the same (tests/music/tst_Klankbank renders every tune with both files).
#include "Klankbankuitsnede.h"
#include "Midikeuzes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace
{

std::vector<std::uint8_t> Lees(const char* pad)
{
    std::ifstream bestand(pad, std::ios::binary);
    if (!bestand)
        throw std::runtime_error(std::string("kan niet lezen: ") + pad);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(bestand), {});
}

void Schrijf(const std::string& pad, const std::vector<std::uint8_t>& inhoud)
{
    // Whole or not at all: a half-written file would stand beside the program as the cut one.
    const std::string tijdelijk = pad + ".nieuw";
    {
        std::ofstream bestand(tijdelijk, std::ios::binary | std::ios::trunc);
        bestand.write(reinterpret_cast<const char*>(inhoud.data()), std::streamsize(inhoud.size()));
        if (!bestand)
            throw std::runtime_error("kan niet schrijven: " + tijdelijk);
    }
    if (std::rename(tijdelijk.c_str(), pad.c_str()) != 0)
        throw std::runtime_error("kan niet hernoemen: " + tijdelijk);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "gebruik: %s heel.sf2 uit.sf2 deuntje.mid ...\n", argv[0]);
        return 2;
    }
    try {
        std::set<Midikeuzes::Voorinstelling> keuzes;
        for (int i = 3; i < argc; ++i)
            for (const auto& keuze : Midikeuzes::Lees(Lees(argv[i])))
                keuzes.insert(keuze);
        const Klankbankuitsnede heel(Lees(argv[1]));
        const std::vector<std::uint8_t> uit = heel.Snijd(
            keuzes,
            {{"ICMT", "Cut from TimGM6mb.sf2 to the instruments of ZORUDUZU's tunes by its "
                      "tools/klankbankknipper; every kept record and sample point unchanged."},
             {"ICOP", "2004 Tim Brechbill, 2010 David Bolton. GNU General Public License "
                      "version 2."}});
        Schrijf(argv[2], uit);
        std::printf("%s: %zu presets for %zu tune choices, %zu bytes (whole: %zu presets, "
                    "%zu bytes)\n",
                    argv[2], Klankbankuitsnede(uit).AantalVoorinstellingen(), keuzes.size(),
                    uit.size(), heel.AantalVoorinstellingen(), Lees(argv[1]).size());
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "klankbankknipper: %s\n", fout.what());
        return 1;
    }
    return 0;
}
