/*
 * Parses a SoundFont 2 file into raw tables and writes a smaller one holding only chosen presets.
 * The constructor walks the RIFF chunks, notes where the INFO fields, sample data and nine hydra
 * tables lie, and splits each table into fixed-size records. Snijd resolves requests with Vind,
 * collects the instruments the kept presets use and the samples those instruments use, and copies
 * the records with pointers and zone indices renumbered. Sample points are copied per kept sample
 * with a zero-padded tail, and three LIST chunks form the new RIFF file.
 */
#include "Klankbankuitsnede.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace
{

// The generators that point into another table.
constexpr std::uint16_t GenInstrument = 41;
constexpr std::uint16_t GenMonster = 53;
// The SoundFont 2 format asks for 46 zero points after every sample.
constexpr std::size_t Nawerk = 46;

std::uint16_t Lees16(const std::uint8_t* p)
{
    // Little-endian, as all SoundFont fields are; bytes 0x34 0x12 give 0x1234.
    return std::uint16_t(p[0] | p[1] << 8);
}

std::uint32_t Lees32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void Zet16(std::uint8_t* p, std::size_t waarde)
{
    // Renumbered indices are stored in 16 bits, so a cut with more than 65535 bags, generators or
    // modulators throws instead of wrapping.
    if (waarde > 0xFFFF)
        throw std::runtime_error("te veel records voor een SoundFont");
    p[0] = std::uint8_t(waarde);
    p[1] = std::uint8_t(waarde >> 8);
}

void Zet32(std::uint8_t* p, std::uint64_t waarde)
{
    if (waarde > 0xFFFFFFFFu)
        throw std::runtime_error("SoundFont te groot");
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(waarde >> (8 * i));
}

std::string Naam(const std::uint8_t* p)
{
    return std::string(reinterpret_cast<const char*>(p), 4);
}

// Appends a RIFF chunk: id, 32-bit little-endian length, content, and an uncounted pad byte when
// odd; 5 bytes of content take 8 + 5 + 1 = 14.
void Voeg(std::vector<std::uint8_t>& doel, const std::string& naam,
          const std::vector<std::uint8_t>& inhoud)
{
    doel.insert(doel.end(), naam.begin(), naam.end());
    std::uint8_t lengte[4];
    Zet32(lengte, inhoud.size());
    doel.insert(doel.end(), lengte, lengte + 4);
    doel.insert(doel.end(), inhoud.begin(), inhoud.end());
    if (inhoud.size() % 2)
        doel.push_back(0);
}

// A LIST chunk's content: its four-letter form type, then its already-built subchunks.
std::vector<std::uint8_t> Lijst(const std::string& soort, const std::vector<std::uint8_t>& inhoud)
{
    std::vector<std::uint8_t> lijst(soort.begin(), soort.end());
    lijst.insert(lijst.end(), inhoud.begin(), inhoud.end());
    return lijst;
}

std::vector<std::uint8_t> Plat(const std::vector<std::vector<std::uint8_t>>& tabel)
{
    std::vector<std::uint8_t> plat;
    for (const auto& record : tabel)
        plat.insert(plat.end(), record.begin(), record.end());
    return plat;
}

} // namespace

Klankbankuitsnede::Tabel Klankbankuitsnede::LeesTabel(const std::vector<std::uint8_t>& heel,
                                                      Stuk stuk, std::size_t maat)
{
    // Each table needs its closing record and whole records: a 76-byte phdr gives two 38-byte
    // records, while 77 bytes throws.
    if (stuk.Lengte % maat || stuk.Lengte < maat)
        throw std::runtime_error("SoundFont-tabel met een rare lengte");
    Tabel tabel;
    for (std::size_t i = 0; i < stuk.Lengte; i += maat)
        tabel.emplace_back(heel.begin() + long(stuk.Begin + i),
                           heel.begin() + long(stuk.Begin + i + maat));
    return tabel;
}

Klankbankuitsnede::Klankbankuitsnede(std::vector<std::uint8_t> heel) : Heel(std::move(heel))
{
    if (Heel.size() < 12 || Naam(&Heel[0]) != "RIFF" || Naam(&Heel[8]) != "sfbk")
        throw std::runtime_error("geen SoundFont 2");
    std::map<std::string, Stuk> hydra;
    // Walks only as far as both the declared RIFF length and the actual data reach.
    const std::size_t einde = std::min<std::size_t>(Heel.size(), 8 + Lees32(&Heel[4]));
    for (std::size_t plek = 12; plek + 12 <= einde;) {
        const std::size_t lengte = Lees32(&Heel[plek + 4]);
        // A chunk claiming more bytes than remain throws before its content is read.
        if (lengte > einde - plek - 8)
            throw std::runtime_error("SoundFont breekt af");
        if (Naam(&Heel[plek]) == "LIST") {
            const std::string soort = Naam(&Heel[plek + 8]);
            // Subchunks of this LIST start after its 4-byte form type and stop at its declared
            // length.
            for (std::size_t sub = plek + 12; sub + 8 <= plek + 8 + lengte;) {
                const std::string naam = Naam(&Heel[sub]);
                const Stuk stuk{sub + 8, Lees32(&Heel[sub + 4])};
                if (stuk.Lengte > plek + 8 + lengte - stuk.Begin)
                    throw std::runtime_error("SoundFont-stuk breekt af");
                // INFO subchunks are kept in order; smpl and sm24 come from whichever list holds
                // them; pdta subchunks are filed by name, a later duplicate winning.
                if (soort == "INFO")
                    Info.emplace_back(naam, stuk);
                else if (naam == "smpl")
                    Smpl = stuk;
                else if (naam == "sm24")
                    Sm24 = stuk;
                else if (soort == "pdta")
                    hydra[naam] = stuk;
                sub = stuk.Begin + stuk.Lengte + (stuk.Lengte % 2);
            }
        }
        plek += 8 + lengte + (lengte % 2);
    }
    // All nine hydra tables must be present; a missing one throws.
    for (const char* nodig :
         {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"})
        if (!hydra.count(nodig))
            throw std::runtime_error(std::string("SoundFont zonder ") + nodig);
    // Record sizes from SoundFont 2: preset header 38, instrument 22, sample header 46, modulator
    // 10, bag and generator 4.
    Voorinstellingen = LeesTabel(Heel, hydra["phdr"], 38);
    PBag = LeesTabel(Heel, hydra["pbag"], 4);
    PMod = LeesTabel(Heel, hydra["pmod"], 10);
    PGen = LeesTabel(Heel, hydra["pgen"], 4);
    Instrumenten = LeesTabel(Heel, hydra["inst"], 22);
    IBag = LeesTabel(Heel, hydra["ibag"], 4);
    IMod = LeesTabel(Heel, hydra["imod"], 10);
    IGen = LeesTabel(Heel, hydra["igen"], 4);
    Monsters = LeesTabel(Heel, hydra["shdr"], 46);
}

bool Klankbankuitsnede::Vind(Voorinstelling gevraagd, Voorinstelling& gevonden) const
{
    // Leaves out the closing record; the program sits at offset 20 and the bank at 22 of a preset
    // header.
    auto bestaat = [this](int bank, int programma) {
        for (std::size_t i = 0; i + 1 < Voorinstellingen.size(); ++i)
            if (Lees16(&Voorinstellingen[i][22]) == bank &&
                Lees16(&Voorinstellingen[i][20]) == programma)
                return true;
        return false;
    };
    const auto [bank, programma] = gevraagd;
    // Request {5, 10} tries {5, 10}, {0, 10}, then {0, 0}; {128, 3} tries {128, 3}, then {128, 0}.
    // The first one present wins.
    std::vector<Voorinstelling> kandidaten{gevraagd};
    if (bank == 128)
        kandidaten.push_back({128, 0});
    else
        kandidaten.insert(kandidaten.end(), {{0, programma}, {0, 0}});
    for (const Voorinstelling& kandidaat : kandidaten)
        if (bestaat(kandidaat.first, kandidaat.second)) {
            gevonden = kandidaat;
            return true;
        }
    return false;
}

std::vector<std::uint8_t> Klankbankuitsnede::Snijd(const std::set<Voorinstelling>& gevraagd,
                                                   const std::vector<Infoveld>& info) const
{
    // Requests that fall back to the same preset collapse into one entry; a request with no
    // candidate present is dropped.
    std::set<Voorinstelling> gevonden;
    for (const Voorinstelling& vraag : gevraagd) {
        Voorinstelling preset;
        if (Vind(vraag, preset))
            gevonden.insert(preset);
    }

    // The presets in their own order, then the instruments and samples they use.
    std::vector<std::size_t> presets;
    // Indices into the whole table in file order, not request order.
    for (std::size_t i = 0; i + 1 < Voorinstellingen.size(); ++i)
        if (gevonden.count({Lees16(&Voorinstellingen[i][22]), Lees16(&Voorinstellingen[i][20])}))
            presets.push_back(i);
    // Zones of head i run from its bag index to that of head i + 1, which the closing record
    // supplies for the last real head.
    auto bagBereik = [](const Tabel& kop, std::size_t i, std::size_t veld) {
        return std::pair<std::size_t, std::size_t>(Lees16(&kop[i][veld]),
                                                   Lees16(&kop[i + 1][veld]));
    };
    // Collects what the used heads' generators of kind verwijzing point to and numbers those
    // densely in old order: references to 12, 3 and 7 become 3→0, 7→1, 12→2.
    auto gebruikt = [&](const std::vector<std::size_t>& koppen, const Tabel& kop,
                        std::size_t bagVeld, const Tabel& bags, const Tabel& gens,
                        std::uint16_t verwijzing, std::size_t aantal) {
        std::map<std::size_t, std::size_t> nieuw;
        for (std::size_t k : koppen) {
            const auto [bagVan, bagTot] = bagBereik(kop, k, bagVeld);
            for (std::size_t bag = bagVan; bag < bagTot && bag + 1 < bags.size(); ++bag)
                for (std::size_t g = Lees16(&bags[bag][0]);
                     g < Lees16(&bags[bag + 1][0]) && g < gens.size(); ++g)
                    if (Lees16(&gens[g][0]) == verwijzing) {
                        const std::size_t doel = Lees16(&gens[g][2]);
                        // A pointer at or past the count of real records throws, so it can never
                        // point at the closing one.
                        if (doel >= aantal)
                            throw std::runtime_error("SoundFont verwijst naar niets");
                        nieuw[doel] = 0;
                    }
        }
        std::size_t volgnummer = 0;
        for (auto& [oud, nummer] : nieuw)
            nummer = volgnummer++;
        return nieuw;
    };
    const auto instrumentNummer =
        gebruikt(presets, Voorinstellingen, 24, PBag, PGen, GenInstrument, AantalInstrumenten());
    std::vector<std::size_t> instrumenten;
    for (const auto& paar : instrumentNummer)
        instrumenten.push_back(paar.first);
    const auto monsterNummer =
        gebruikt(instrumenten, Instrumenten, 20, IBag, IGen, GenMonster, AantalMonsters());

    // Copies the heads with their zones, generators and modulators, renumbering the one
    // generator that points into the next table.
    auto kopieer = [&](const std::vector<std::size_t>& koppen, const Tabel& kop,
                       std::size_t bagVeld, const Tabel& bags, const Tabel& gens, const Tabel& mods,
                       std::uint16_t verwijzing, const std::map<std::size_t, std::size_t>& nummers,
                       Tabel& nieuweKop, Tabel& nieuweBags, Tabel& nieuweGens, Tabel& nieuweMods) {
        for (std::size_t k : koppen) {
            Record record = kop[k];
            Zet16(&record[bagVeld], nieuweBags.size());
            nieuweKop.push_back(record);
            const auto [bagVan, bagTot] = bagBereik(kop, k, bagVeld);
            for (std::size_t bag = bagVan; bag < bagTot; ++bag) {
                Record nieuweBag(4);
                // Each new bag starts at the current end of the new generator and modulator
                // tables, so zones stay contiguous.
                Zet16(&nieuweBag[0], nieuweGens.size());
                Zet16(&nieuweBag[2], nieuweMods.size());
                nieuweBags.push_back(nieuweBag);
                for (std::size_t g = Lees16(&bags[bag][0]); g < Lees16(&bags[bag + 1][0]); ++g) {
                    Record gen = gens[g];
                    if (Lees16(&gen[0]) == verwijzing)
                        Zet16(&gen[2], nummers.at(Lees16(&gen[2])));
                    nieuweGens.push_back(gen);
                }
                for (std::size_t m = Lees16(&bags[bag][2]); m < Lees16(&bags[bag + 1][2]); ++m)
                    nieuweMods.push_back(mods.at(m));
            }
        }
        // Closes each new table as the format needs: the old closing head pointing past the last
        // bag, a closing bag past the last generator and modulator, and the old terminal generator
        // and modulator.
        Record einde = kop.back();
        Zet16(&einde[bagVeld], nieuweBags.size());
        nieuweKop.push_back(einde);
        Record eindBag(4);
        Zet16(&eindBag[0], nieuweGens.size());
        Zet16(&eindBag[2], nieuweMods.size());
        nieuweBags.push_back(eindBag);
        nieuweGens.push_back(gens.back());
        nieuweMods.push_back(mods.back());
    };
    Tabel phdr, pbag, pgen, pmod, inst, ibag, igen, imod, shdr;
    kopieer(presets, Voorinstellingen, 24, PBag, PGen, PMod, GenInstrument, instrumentNummer, phdr,
            pbag, pgen, pmod);
    kopieer(instrumenten, Instrumenten, 20, IBag, IGen, IMod, GenMonster, monsterNummer, inst, ibag,
            igen, imod);

    // Each sample's points with the points after it, as far as the format's gap reaches:
    // whatever a synthesizer reads around a sample reads the same.
    std::vector<std::uint8_t> smpl, sm24;
    std::map<std::size_t, std::size_t> nieuwLink;
    for (const auto& [oud, nummer] : monsterNummer)
        nieuwLink[oud] = nummer;
    // smpl holds 16-bit points, so its byte length is halved; sample offsets count points.
    const std::size_t punten = Smpl.Lengte / 2;
    for (const auto& [oud, nummer] : monsterNummer) {
        Record record = Monsters[oud];
        const std::uint32_t begin = Lees32(&record[20]);
        const std::uint32_t eind = Lees32(&record[24]);
        // A sample whose end lies before its start or beyond the data throws.
        if (eind < begin || eind > punten)
            throw std::runtime_error("SoundFont-sample buiten de gegevens");
        const std::size_t nieuwBegin = smpl.size() / 2;
        // Copies up to 46 points past the end, fewer if the data stops first.
        const std::size_t tot = std::min<std::size_t>(punten, std::size_t(eind) + Nawerk);
        smpl.insert(smpl.end(), Heel.begin() + long(Smpl.Begin + 2 * begin),
                    Heel.begin() + long(Smpl.Begin + 2 * tot));
        // Zero fill puts exactly 46 points after every kept sample: with begin 100, end 150 and
        // 170 points in all, 70 points are copied and 26 zeros added to reach 50 + 46.
        smpl.resize(2 * (nieuwBegin + (eind - begin) + Nawerk), 0);
        if (Sm24.Lengte) {
            // sm24 holds one byte per point; it is copied over the same range where it reaches and
            // is zero-filled to match smpl's point count.
            const std::size_t sm24Tot = std::min(tot, Sm24.Lengte);
            if (begin < sm24Tot)
                sm24.insert(sm24.end(), Heel.begin() + long(Sm24.Begin + begin),
                            Heel.begin() + long(Sm24.Begin + sm24Tot));
            sm24.resize(smpl.size() / 2, 0);
        }
        // Start, end and loop points keep their distance to the sample's start.
        for (std::size_t veld : {20, 24, 28, 32}) {
            const long long verschoven =
                (long long)Lees32(&record[veld]) - begin + (long long)nieuwBegin;
            Zet32(&record[veld], std::uint64_t(std::max(0LL, verschoven)));
        }
        const std::size_t link = Lees16(&record[42]);
        // The sample link at offset 42 is renumbered; a link to a sample that is not kept becomes
        // 0.
        Zet16(&record[42], nieuwLink.count(link) ? nieuwLink[link] : 0);
        shdr.push_back(record);
    }
    shdr.push_back(Monsters.back());

    std::vector<std::uint8_t> infoLijst;
    std::vector<Infoveld> velden;
    for (const auto& [naam, stuk] : Info)
        velden.emplace_back(naam, std::string(Heel.begin() + long(stuk.Begin),
                                              Heel.begin() + long(stuk.Begin + stuk.Lengte)));
    for (const Infoveld& extra : info) {
        // Added text gets a NUL and an even length: "abc" becomes 4 bytes, "abcd" 6.
        std::string tekst = extra.second + '\0';
        if (tekst.size() % 2)
            tekst += '\0';
        auto zelfde = std::find_if(velden.begin(), velden.end(),
                                   [&](const Infoveld& veld) { return veld.first == extra.first; });
        // A field of the same name is replaced in place; a new name goes at the end.
        if (zelfde != velden.end())
            zelfde->second = tekst;
        else
            velden.emplace_back(extra.first, tekst);
    }
    for (const auto& [naam, tekst] : velden)
        Voeg(infoLijst, naam, std::vector<std::uint8_t>(tekst.begin(), tekst.end()));

    std::vector<std::uint8_t> sdta;
    Voeg(sdta, "smpl", smpl);
    if (Sm24.Lengte)
        Voeg(sdta, "sm24", sm24);
    std::vector<std::uint8_t> pdta;
    const std::pair<const char*, const Tabel*> tabellen[] = {
        {"phdr", &phdr}, {"pbag", &pbag}, {"pmod", &pmod}, {"pgen", &pgen}, {"inst", &inst},
        {"ibag", &ibag}, {"imod", &imod}, {"igen", &igen}, {"shdr", &shdr}};
    for (const auto& [naam, tabel] : tabellen)
        Voeg(pdta, naam, Plat(*tabel));

    // The RIFF form sfbk holds its INFO, sdta and pdta lists in that order.
    std::vector<std::uint8_t> inhoud{'s', 'f', 'b', 'k'};
    Voeg(inhoud, "LIST", Lijst("INFO", infoLijst));
    Voeg(inhoud, "LIST", Lijst("sdta", sdta));
    Voeg(inhoud, "LIST", Lijst("pdta", pdta));
    std::vector<std::uint8_t> bestand;
    Voeg(bestand, "RIFF", inhoud);
    return bestand;
}
