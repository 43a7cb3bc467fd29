// The diploma test's settings as the store holds them (JSON, on a school's server within
// anyone's reach who may write the table): whatever the text, the settings read from it stay
// inside their ranges, survive their way back through JSON unchanged, and give a sheet of
// the length they promise, drawn from their own tables and kinds.
//
// Input: the JSON text.
#include "basis/Toeval.h"
#include "diploma/Diplomatoets.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void Fout(const char* wat)
{
    std::fprintf(stderr, "fuzz_Diplomainstelling: %s\n", wat);
    std::abort();
}

class VasteToeval : public Toeval
{
public:
    void Herzaai() override {}
    double Trek() override
    {
        Stap = (Stap + 0.6180339887);
        Stap -= static_cast<int>(Stap);
        return Stap;
    }

private:
    double Stap = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    const QByteArray tekst(reinterpret_cast<const char*>(data), qsizetype(grootte));
    const Diplomainstelling d = Diplomainstelling::UitJson(QJsonDocument::fromJson(tekst).object());
    if (d.Tafels.isEmpty() || d.Tafels.size() > 10)
        Fout("no table, or more than ten");
    for (int i = 0; i < d.Tafels.size(); ++i)
        if (d.Tafels[i] < 1 || d.Tafels[i] > 10 || (i > 0 && d.Tafels[i] <= d.Tafels[i - 1]))
            Fout("a table out of range, twice, or out of order");
    if (!d.Maal && !d.Deel)
        Fout("no kind");
    if (d.Aantal < 0 || d.Aantal > Diplomainstelling::HoogsteAantal)
        Fout("a sheet out of range");
    if (d.SecondenPerSom != 0 && (d.SecondenPerSom < 2 || d.SecondenPerSom > 7))
        Fout("a time per sum out of range");
    if (d.SecondenTotaal < 0 || d.MinstensJuist < 0 || d.Nodig() > d.AantalSommen())
        Fout("a time or pass rule out of range");
    if (!(Diplomainstelling::UitJson(d.NaarJson()) == d))
        Fout("the settings changed on their way through JSON");
    VasteToeval toeval;
    const QVector<Tafelsom> blad = Diplomatoets::KiesSommen(d, toeval);
    if (blad.size() != d.AantalSommen())
        Fout("a sheet of another length");
    const QVector<Tafelsom> set = d.Set();
    for (const Tafelsom& som : blad)
        if (!set.contains(som))
            Fout("a sum from outside the set");
    return 0;
}
