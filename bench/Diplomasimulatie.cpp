// The diploma benchmark, on the simulated children of the practice benchmark (Geheugenkind,
// one per table). A child knows tables 2, 5 and 10 from weeks of earlier practice and has had
// the lessons of 1, 3 and 4; it practises 10 minutes a school day until it passes the small
// diploma (tables 1 to 5 and 10, multiplication, each sum once, every one right within 3 s):
//   - mixed: every series from Mengkiezer over the 60 sums, on the child's record;
//   - table by table: each series of ten from the first table of 1, 2, 3, 4, 5, 10 (the
//     games' order) whose sums do not all have their star yet ("Mijn tafels": right within
//     3 s the last two times), with the series' own draw; ORAKEL=1 moves on by the simulated
//     memory instead, as a teacher who could see inside would.
// After every series, once every sum is known (right within 3 s with a chance of 0.9) the
// child takes the test; passed, the practice minutes so far are its figure. A test not passed
// is tried again at the next such moment, the next school day at the earliest.
// Then, from each child's state on passing the mixed way: eight weeks (40 school days) with
// two minutes of mixed practice a school day, against none; the sums still known (chance of
// 0.9) the day after.
//
//   bench/diplomasimulatie.sh [kinderen, default 200]
#include "Geheugenkind.h"
#include "ZaadToeval.h"
#include "exercise/Reeksregels.h"
#include "leren/Leermodel.h"
#include "leren/Mengkiezer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr double Dag = 24.0 * 60 * 60;
constexpr double NaAntwoord = 3.0;
constexpr double NaReeks = 8.0;
constexpr int Reekslengte = 10;
constexpr double GekendVanaf = 0.9;
constexpr int HoogsteDagen = 80;
const std::array<int, 6> Tafels{1, 2, 3, 4, 5, 10};
const bool Orakel = std::getenv("ORAKEL") && std::atoi(std::getenv("ORAKEL"));
// The earlier practice of 2, 5 and 10: weeks, and rounds of each table a week.
const int VoorWeken = std::getenv("VOOR_WEKEN") ? std::atoi(std::getenv("VOOR_WEKEN")) : 8;
const int VoorPerWeek = std::getenv("VOOR_PER_WEEK") ? std::atoi(std::getenv("VOOR_PER_WEEK")) : 5;

int Kalenderdag(int schooldag)
{
    return schooldag + 2 * (schooldag / 5);
}

// The child's six tables, on one clock, and its record as the program keeps it.
struct Kind {
    std::vector<Geheugenkind> Tafel;
    Leermodel Model;
    Mengkiezer Kiezer;
    double KalenderSeconden = 0; // since the first earlier practice

    explicit Kind(unsigned long long zaad)
    {
        for (int i = 0; i < 6; ++i)
            Tafel.emplace_back(zaad * 16 + i);
    }
    Geheugenkind& Van(int tafel)
    {
        return Tafel[std::find(Tafels.begin(), Tafels.end(), tafel) - Tafels.begin()];
    }
    void Oefentijd(double s)
    {
        for (Geheugenkind& t : Tafel)
            t.Oefentijd(s);
        KalenderSeconden += s;
    }
    void Rusttijd(double s)
    {
        for (Geheugenkind& t : Tafel)
            t.Rusttijd(s);
        KalenderSeconden += s;
    }
    // One answer, kept in the record; the time it took and the next question's preparation.
    bool Beantwoord(int tafel, int getal, int spel, bool* vlot = nullptr)
    {
        const Geheugenkind::Antwoord a = Van(tafel).Beantwoord(getal);
        Antwoordrecord r;
        r.Spel = spel;
        r.Tafel = tafel;
        r.Getal = getal;
        r.TijdOp = a.Seconden >= Leermodel::Tijdgrens;
        r.Juist = a.Juist && !r.TijdOp;
        r.DuurMs = static_cast<qint64>(a.Seconden * 1000);
        const qint64 ms = static_cast<qint64>(KalenderSeconden * 1000);
        Model.Verwerk(r, ms);
        Kiezer.Verwerk(r, ms);
        if (vlot)
            *vlot = r.Juist && a.Seconden < Geheugenkind::VlotBinnen;
        const double duur = std::min(a.Seconden, Leermodel::Tijdgrens) + NaAntwoord;
        Oefentijd(duur);
        return r.Juist;
    }
    bool Sterren(int tafel) const
    {
        for (int getal = 1; getal <= 10; ++getal)
            if (!Kiezer.Gekend({Antwoordrecord::Soort::Maal, tafel, getal}))
                return false;
        return true;
    }
    bool TafelGekend(int tafel, double rust = 0) const
    {
        const Geheugenkind& t = const_cast<Kind*>(this)->Van(tafel);
        for (int getal = 1; getal <= 10; ++getal)
            if (t.KansVlot(getal, rust) < GekendVanaf)
                return false;
        return true;
    }
    int Gekend(double rust) const
    {
        int n = 0;
        for (int tafel : Tafels)
            for (int getal = 1; getal <= 10; ++getal)
                n += const_cast<Kind*>(this)->Van(tafel).KansVlot(getal, rust) >= GekendVanaf;
        return n;
    }
};

// Eight weeks of earlier practice of 2, 5 and 10 (each sum answered five times a week), ending
// a week before the road starts; the lessons of 1, 3 and 4 on the two days
// before it.
void Voorgeschiedenis(Kind& kind)
{
    for (int week = 0; week < VoorWeken; ++week) {
        for (int keer = 0; keer < VoorPerWeek; ++keer) {
            for (int tafel : {2, 5, 10})
                for (int getal = 1; getal <= 10; ++getal)
                    kind.Beantwoord(tafel, getal, 1);
            kind.Rusttijd(Dag * 7.0 / VoorPerWeek);
        }
    }
    kind.Rusttijd(Dag * 5);
    for (int dag = 0; dag < 2; ++dag) {
        for (int tafel : {1, 3, 4})
            for (int getal = 2; getal <= (dag == 0 ? 5 : 9); ++getal) {
                kind.Van(tafel).Ontmoet(getal);
                kind.Oefentijd(20);
            }
        kind.Rusttijd(Dag);
    }
}

enum class Wijze { Gemengd, PerTafel };

QVector<Tafelsom> KleineSet()
{
    return Tafelsom::Van({1, 2, 3, 4, 5, 10}, true, false);
}

// The test: the 60 sums shuffled, each answered once; passed with every one right within 3 s.
bool Toets(Kind& kind, ZaadToeval& toeval)
{
    QVector<Tafelsom> blad = KleineSet();
    for (int i = blad.size() - 1; i > 0; --i)
        std::swap(blad[i], blad[Reeksregels::Geheel(toeval.Trek(), i + 1)]);
    bool geslaagd = true;
    for (const Tafelsom& som : blad) {
        bool vlot = false;
        kind.Beantwoord(som.Tafel, som.Getal, 7, &vlot);
        geslaagd = geslaagd && vlot;
    }
    return geslaagd;
}

struct Uitkomst {
    double Minuten = -1;      // practice until the diploma; -1: not within HoogsteDagen
    double KlaarMinuten = -1; // until every sum was known for the first time
    int Pogingen = 0;
    double JuistAandeel = 0;
};

Uitkomst Weg(Kind& kind, Wijze wijze, ZaadToeval& toeval)
{
    Uitkomst uitkomst;
    const QVector<Tafelsom> set = KleineSet();
    double oefening = 0;
    long vragen = 0, juist = 0;
    for (int dag = 0; dag < HoogsteDagen; ++dag) {
        const double begin = Kalenderdag(dag) * Dag;
        double t = 0;
        bool getoetst = false;
        while (t < 10 * 60) {
            const double voor = kind.KalenderSeconden;
            // The next table once the record shows this one known (all ten stars), or, with
            // ORAKEL=1, once the simulated memory knows it: a teacher who sees inside.
            int perTafel = 0;
            for (int tafel : Tafels)
                if (!perTafel && !(Orakel ? kind.TafelGekend(tafel) : kind.Sterren(tafel)))
                    perTafel = tafel;
            for (int vraag = 0; vraag < Reekslengte; ++vraag) {
                Tafelsom som;
                if (wijze == Wijze::Gemengd) {
                    som = kind.Kiezer.Kies(set, kind.Model, toeval,
                                           static_cast<qint64>(kind.KalenderSeconden * 1000));
                } else {
                    som.Tafel = perTafel ? perTafel : 7;
                    som.Getal = Reeksregels::Trekking(toeval.Trek(), 9);
                    if (!perTafel) // every table known: the child plays on its weakest
                        som.Tafel = Tafels[Reeksregels::Geheel(toeval.Trek(), 6)];
                }
                juist += kind.Beantwoord(som.Tafel, som.Getal, wijze == Wijze::Gemengd ? 8 : 1);
                ++vragen;
            }
            kind.Oefentijd(NaReeks);
            t += kind.KalenderSeconden - voor;
            bool alles = true;
            for (int tafel : Tafels)
                alles = alles && kind.TafelGekend(tafel);
            if (alles && uitkomst.KlaarMinuten < 0)
                uitkomst.KlaarMinuten = (oefening + t) / 60;
            if (alles && !getoetst) {
                getoetst = true;
                ++uitkomst.Pogingen;
                if (Toets(kind, toeval)) {
                    uitkomst.Minuten = (oefening + t) / 60;
                    uitkomst.JuistAandeel = vragen ? double(juist) / vragen : 0;
                    return uitkomst;
                }
            }
        }
        oefening += t;
        const double einde = begin + t;
        kind.Rusttijd(Kalenderdag(dag + 1) * Dag - einde);
    }
    uitkomst.JuistAandeel = vragen ? double(juist) / vragen : 0;
    return uitkomst;
}

// Eight weeks after the diploma, `minuten` of mixed practice a school day; the sums still
// known the day after the last.
int Daarna(Kind kind, double minuten, ZaadToeval& toeval)
{
    const QVector<Tafelsom> set = KleineSet();
    for (int dag = 0; dag < 40; ++dag) {
        kind.Rusttijd(Dag * (dag % 5 == 0 && dag > 0 ? 3 : 1));
        double t = 0;
        while (t < minuten * 60) {
            const double voor = kind.KalenderSeconden;
            const Tafelsom som = kind.Kiezer.Kies(
                set, kind.Model, toeval, static_cast<qint64>(kind.KalenderSeconden * 1000));
            kind.Beantwoord(som.Tafel, som.Getal, 8);
            t += kind.KalenderSeconden - voor;
        }
    }
    return kind.Gekend(Dag);
}

double Mediaan(std::vector<double> w)
{
    if (w.empty())
        return 0;
    std::sort(w.begin(), w.end());
    return w.size() % 2 ? w[w.size() / 2] : (w[w.size() / 2 - 1] + w[w.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int kinderen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::vector<double> gemengd, perTafel, met, zonder, bijBegin, klaarG, klaarT;
    int gemengdBereikt = 0, perTafelBereikt = 0;
    double pogingenG = 0, pogingenT = 0, juistG = 0, juistT = 0;
    for (int i = 0; i < kinderen; ++i) {
        const unsigned long long zaad = 2000 + i;
        Kind basis(zaad);
        Voorgeschiedenis(basis);
        bijBegin.push_back(basis.Gekend(0));

        Kind a = basis;
        ZaadToeval ta(zaad * 0x9E3779B97F4A7C15ULL + 1);
        const Uitkomst ga = Weg(a, Wijze::Gemengd, ta);
        Kind b = basis;
        ZaadToeval tb(zaad * 0x9E3779B97F4A7C15ULL + 1);
        const Uitkomst gb = Weg(b, Wijze::PerTafel, tb);
        gemengd.push_back(ga.Minuten >= 0 ? ga.Minuten : 1e9);
        perTafel.push_back(gb.Minuten >= 0 ? gb.Minuten : 1e9);
        klaarG.push_back(ga.KlaarMinuten >= 0 ? ga.KlaarMinuten : 1e9);
        klaarT.push_back(gb.KlaarMinuten >= 0 ? gb.KlaarMinuten : 1e9);
        gemengdBereikt += ga.Minuten >= 0;
        perTafelBereikt += gb.Minuten >= 0;
        pogingenG += ga.Pogingen;
        pogingenT += gb.Pogingen;
        juistG += ga.JuistAandeel;
        juistT += gb.JuistAandeel;
        if (ga.Minuten >= 0) {
            ZaadToeval tm(zaad * 77 + 3), tz(zaad * 77 + 3);
            met.push_back(Daarna(a, 2, tm));
            zonder.push_back(Daarna(a, 0, tz));
        }
    }
    auto gemiddeld = [](const std::vector<double>& w) {
        double s = 0;
        for (double x : w)
            s += x;
        return w.empty() ? 0.0 : s / w.size();
    };
    std::printf("klein diploma (tafels 1-5 en 10, maal), %d kinderen die 2, 5 en 10 kennen\n",
                kinderen);
    std::printf("sommen gekend bij het begin (van 60, gemiddeld): %.1f\n\n", gemiddeld(bijBegin));
    std::printf("%-46s %12s %12s %8s\n", "", "per tafel", "door elkaar", "verh.");
    const double mt = Mediaan(perTafel), mg = Mediaan(gemengd);
    std::printf("%-46s %12.1f %12.1f %8.2f\n", "oefenminuten tot het diploma (mediaan)", mt, mg,
                mt < 1e9 && mg < 1e9 ? mg / mt : 0.0);
    std::printf("%-46s %12.1f %12.1f %8.2f\n", "oefenminuten tot het diploma (gemiddeld)",
                gemiddeld(perTafel), gemiddeld(gemengd), gemiddeld(gemengd) / gemiddeld(perTafel));
    const double kt = Mediaan(klaarT), kg = Mediaan(klaarG);
    std::printf("%-46s %12.1f %12.1f %8.2f\n", "oefenminuten tot elke som gekend (mediaan)", kt, kg,
                kt < 1e9 && kg < 1e9 ? kg / kt : 0.0);
    std::printf("%-46s %12d %12d\n", "  kinderen met diploma binnen 80 schooldagen",
                perTafelBereikt, gemengdBereikt);
    std::printf("%-46s %12.2f %12.2f\n", "  toetspogingen per kind", pogingenT / kinderen,
                pogingenG / kinderen);
    std::printf("%-46s %11.1f%% %11.1f%%\n", "  aandeel juist tijdens het oefenen",
                100 * juistT / kinderen, 100 * juistG / kinderen);
    std::printf("\nacht weken na het diploma (%zu kinderen), sommen nog gekend (van 60):\n",
                met.size());
    std::printf("  geen oefening: %.1f   2 min door elkaar per schooldag: %.1f   verhouding: "
                "%.2f\n",
                gemiddeld(zonder), gemiddeld(met),
                gemiddeld(zonder) > 0 ? gemiddeld(met) / gemiddeld(zonder) : 0.0);
    return 0;
}
