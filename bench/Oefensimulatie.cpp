// The practice benchmark: the same simulated children (Geheugenkind), the same seeds and the
// same plan of sessions, once with the series' own draw (each multiplier 1 .. 10 drawn anew,
// 1 and 10 half as often) and once with the practice chooser (Vraagkiezer on the child's
// Leermodel). Prints, for each draw: the questions until every sum of the table is known
// (right within 3 s with a chance of at least 0.9), there and then and still the next day;
// the share of right answers until then and over the whole plan; the sums still known 14
// days after the last session; and what one choice costs.
//
//   bench/oefensimulatie.sh [kinderen, default 200] [sessies, default 10] [tafel, default 7]
#include "Geheugenkind.h"
#include "ZaadToeval.h"
#include "exercise/Reeksregels.h"
#include "leren/Keuzestaat.h"
#include "leren/Leermodel.h"
#include "leren/Vraagkiezer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr double Dag = 24.0 * 60 * 60;
constexpr double SessieSeconden = 10 * 60;
// After an answer: the verdict, "Volgende" and the next question. After a series: the
// verdict's box and a new start.
constexpr double NaAntwoord = 3.0;
constexpr double NaReeks = 8.0;
constexpr int Reekslengte = 10;
constexpr int RustdagenNa = 14;
constexpr double GekendVanaf = 0.9;
// The lessons before the practice, on the two school days before it: the first brings the
// sums with 2 to 5, the second every sum once; the sums with 2 and 5 come twice in each.
constexpr int Lesdagen = 2;

enum class Trekwijze { Reeks, Model };

struct Uitkomst {
    int VragenTotGekend = -1;   // every sum known there and then
    int VragenTotBlijvend = -1; // and still known the next day
    int JuistTotGekend = 0;
    int Vragen = 0;
    int Juist = 0;
    int GekendNa = 0;
    double KansNa = 0;
    double KansBegin = 0;
    std::vector<double> GekendPerSessie; // sums known the next day, after each session
    std::vector<double> JuistPerSessie;
};

// School days run Monday to Friday: session i falls on this calendar day.
int Kalenderdag(int sessie)
{
    return sessie + 2 * (sessie / 5);
}

bool AllesGekend(const Geheugenkind& kind, double rust)
{
    for (int getal = 1; getal <= 10; ++getal)
        if (kind.KansVlot(getal, rust) < GekendVanaf)
            return false;
    return true;
}

void Lessen(Geheugenkind& kind)
{
    for (int dag = 0; dag < Lesdagen; ++dag) {
        for (int getal = 2; getal <= (dag == 0 ? 5 : 9); ++getal) {
            const int keren = getal == 2 || getal == 5 ? 2 : 1;
            for (int keer = 0; keer < keren; ++keer) {
                kind.Ontmoet(getal);
                kind.Oefentijd(20);
            }
        }
        kind.Rusttijd(Dag);
    }
}

Uitkomst Simuleer(unsigned long long zaad, Trekwijze wijze, int sessies, int tafel,
                  std::vector<double>& kiesduren)
{
    Geheugenkind kind(zaad);
    ZaadToeval toeval(zaad * 0x9E3779B97F4A7C15ULL + 1);
    Leermodel model;
    Keuzestaat staat;
    Vraagkiezer kiezer(model, toeval);
    Uitkomst uitkomst;

    Lessen(kind);
    for (int getal = 1; getal <= 10; ++getal)
        uitkomst.KansBegin += kind.KansVlot(getal) / 10;

    double vorigeEinde = 0;
    for (int sessie = 0; sessie < sessies; ++sessie) {
        const double begin = Kalenderdag(sessie) * Dag;
        if (sessie > 0)
            kind.Rusttijd(begin - vorigeEinde);
        double t = 0;
        while (t < SessieSeconden) {
            for (int vraag = 0; vraag < Reekslengte; ++vraag) {
                int getal;
                if (wijze == Trekwijze::Reeks) {
                    getal = Reeksregels::Trekking(toeval.Trek(), 9);
                } else {
                    const auto voor = std::chrono::steady_clock::now();
                    getal = kiezer.Kies(staat, Leermodel::Soort::Maal, tafel);
                    const auto na = std::chrono::steady_clock::now();
                    kiesduren.push_back(
                        std::chrono::duration<double, std::micro>(na - voor).count());
                }
                const Geheugenkind::Antwoord antwoord = kind.Beantwoord(getal);
                Antwoordrecord record;
                record.Spel = 1;
                record.Tafel = tafel;
                record.Getal = getal;
                record.TijdOp = antwoord.Seconden >= Leermodel::Tijdgrens;
                record.Juist = antwoord.Juist && !record.TijdOp;
                record.DuurMs = static_cast<qint64>(antwoord.Seconden * 1000);
                model.Verwerk(record, static_cast<qint64>((begin + t) * 1000));
                staat.NoteerAntwoord(getal, record.Juist);
                ++uitkomst.Vragen;
                uitkomst.Juist += record.Juist;
                if (uitkomst.VragenTotGekend < 0) {
                    uitkomst.JuistTotGekend += record.Juist;
                    if (AllesGekend(kind, 0))
                        uitkomst.VragenTotGekend = uitkomst.Vragen;
                }
                const double duur = antwoord.Seconden + NaAntwoord;
                kind.Oefentijd(duur);
                t += duur;
            }
            kind.Oefentijd(NaReeks);
            t += NaReeks;
            if (uitkomst.VragenTotBlijvend < 0 && AllesGekend(kind, Dag - t))
                uitkomst.VragenTotBlijvend = uitkomst.Vragen;
        }
        vorigeEinde = begin + t;
        int gekend = 0;
        for (int getal = 1; getal <= 10; ++getal)
            gekend += kind.KansVlot(getal, Dag) >= GekendVanaf;
        uitkomst.GekendPerSessie.push_back(gekend);
        uitkomst.JuistPerSessie.push_back(uitkomst.Juist);
    }
    for (int getal = 1; getal <= 10; ++getal) {
        const double kans = kind.KansVlot(getal, RustdagenNa * Dag);
        uitkomst.GekendNa += kans >= GekendVanaf;
        uitkomst.KansNa += kans / 10;
    }
    return uitkomst;
}

double Mediaan(std::vector<double> waarden)
{
    if (waarden.empty())
        return 0;
    std::sort(waarden.begin(), waarden.end());
    const size_t n = waarden.size();
    return n % 2 ? waarden[n / 2] : (waarden[n / 2 - 1] + waarden[n / 2]) / 2;
}

double Kwantiel(std::vector<double> waarden, double p)
{
    if (waarden.empty())
        return 0;
    std::sort(waarden.begin(), waarden.end());
    return waarden[std::min(waarden.size() - 1, static_cast<size_t>(p * waarden.size()))];
}

struct Samenvatting {
    double VragenMediaan = 0; // not reached counts as endless
    int Bereikt = 0;
    double BlijvendMediaan = 0;
    int BlijvendBereikt = 0;
    double JuistTotGekend = 0;
    double JuistAandeel = 0;
    double GekendNa = 0;
    double KansNa = 0;
    double KansBegin = 0;
    double Vragen = 0;
};

Samenvatting Vat(const std::vector<Uitkomst>& uitkomsten)
{
    Samenvatting s;
    std::vector<double> totGekend, totBlijvend;
    long vragen = 0, juist = 0, vragenTotGekend = 0, juistTotGekend = 0;
    for (const Uitkomst& u : uitkomsten) {
        totGekend.push_back(u.VragenTotGekend >= 0 ? u.VragenTotGekend : 1e9);
        s.Bereikt += u.VragenTotGekend >= 0;
        totBlijvend.push_back(u.VragenTotBlijvend >= 0 ? u.VragenTotBlijvend : 1e9);
        s.BlijvendBereikt += u.VragenTotBlijvend >= 0;
        vragenTotGekend += u.VragenTotGekend >= 0 ? u.VragenTotGekend : u.Vragen;
        juistTotGekend += u.JuistTotGekend;
        vragen += u.Vragen;
        juist += u.Juist;
        s.GekendNa += u.GekendNa;
        s.KansNa += u.KansNa;
        s.KansBegin += u.KansBegin;
    }
    const double n = uitkomsten.size();
    s.VragenMediaan = Mediaan(totGekend);
    s.BlijvendMediaan = Mediaan(totBlijvend);
    s.JuistTotGekend = vragenTotGekend ? static_cast<double>(juistTotGekend) / vragenTotGekend : 0;
    s.JuistAandeel = vragen ? static_cast<double>(juist) / vragen : 0;
    s.GekendNa /= n;
    s.KansNa /= n;
    s.KansBegin /= n;
    s.Vragen = vragen / n;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const int kinderen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int sessies = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int tafel = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 10) : 7;

    std::vector<Uitkomst> reeks, model;
    std::vector<double> kiesduren, weggooien;
    for (int kind = 0; kind < kinderen; ++kind) {
        const unsigned long long zaad = 1000 + kind;
        reeks.push_back(Simuleer(zaad, Trekwijze::Reeks, sessies, tafel, weggooien));
        model.push_back(Simuleer(zaad, Trekwijze::Model, sessies, tafel, kiesduren));
    }
    const Samenvatting r = Vat(reeks), m = Vat(model);

    std::printf("tafel van %d (maal), %d kinderen, %d sessies van %.0f min, 5 dagen per week\n",
                tafel, kinderen, sessies, SessieSeconden / 60);
    std::printf("kans vlot bij het begin (gemiddeld over de sommen): %.2f\n\n", r.KansBegin);
    std::printf("%-44s %12s %12s %8s\n", "", "trekking", "kiezer", "verhouding");
    auto vragenTekst = [](double v) {
        static char tekst[2][32];
        static int wissel = 0;
        wissel ^= 1;
        if (v >= 1e9)
            std::snprintf(tekst[wissel], sizeof tekst[wissel], "niet");
        else
            std::snprintf(tekst[wissel], sizeof tekst[wissel], "%.0f", v);
        return tekst[wissel];
    };
    std::printf("%-44s %12s %12s %8.2f\n", "vragen tot alles gekend (mediaan)",
                vragenTekst(r.VragenMediaan), vragenTekst(m.VragenMediaan),
                r.VragenMediaan < 1e9 && m.VragenMediaan < 1e9 ? m.VragenMediaan / r.VragenMediaan
                                                               : 0.0);
    std::printf("%-44s %12d %12d\n", "  kinderen die zover kwamen", r.Bereikt, m.Bereikt);
    std::printf("%-44s %12s %12s %8.2f\n", "vragen tot alles ook de volgende dag (mediaan)",
                vragenTekst(r.BlijvendMediaan), vragenTekst(m.BlijvendMediaan),
                r.BlijvendMediaan < 1e9 && m.BlijvendMediaan < 1e9
                    ? m.BlijvendMediaan / r.BlijvendMediaan
                    : 0.0);
    std::printf("%-44s %12d %12d\n", "  kinderen die zover kwamen", r.BlijvendBereikt,
                m.BlijvendBereikt);
    std::printf("%-44s %11.1f%% %11.1f%%\n", "aandeel juist tot alles gekend",
                100 * r.JuistTotGekend, 100 * m.JuistTotGekend);
    std::printf("%-44s %11.1f%% %11.1f%%\n", "aandeel juist over het hele plan",
                100 * r.JuistAandeel, 100 * m.JuistAandeel);
    std::printf("%-44s %12.0f %12.0f\n", "vragen per kind in het plan", r.Vragen, m.Vragen);
    std::printf("%-44s %12.2f %12.2f %8.2f\n", "sommen gekend 14 dagen na de laatste sessie",
                r.GekendNa, m.GekendNa, r.GekendNa > 0 ? m.GekendNa / r.GekendNa : 0.0);
    std::printf("%-44s %12.3f %12.3f\n", "kans vlot 14 dagen na (gemiddeld)", r.KansNa, m.KansNa);
    std::printf("\nkosten van een keuze (%zu keuzes): mediaan %.1f us, 99,9%% onder %.1f us, "
                "hoogstens %.1f us\n",
                kiesduren.size(), Mediaan(kiesduren), Kwantiel(kiesduren, 0.999),
                kiesduren.empty() ? 0.0 : *std::max_element(kiesduren.begin(), kiesduren.end()));
    if (std::getenv("PER_SESSIE")) {
        std::printf("\nper sessie: sommen gekend de volgende dag (trekking / kiezer)\n");
        for (int sessie = 0; sessie < sessies; ++sessie) {
            double a = 0, b = 0;
            for (int i = 0; i < kinderen; ++i) {
                a += reeks[i].GekendPerSessie[sessie] / kinderen;
                b += model[i].GekendPerSessie[sessie] / kinderen;
            }
            std::printf("  %2d: %5.2f %5.2f\n", sessie + 1, a, b);
        }
    }
    return 0;
}
