#include "leren/Vraagkiezer.h"

#include "basis/Toeval.h"
#include "leren/Keuzestaat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

// Even a sum the child surely knows keeps a little weight of its own.
constexpr double Vloer = 0.05;
// The tilt never grows sharper than this: with all sums weak, the easiest ones are favoured,
// not taken alone.
constexpr double HoogsteKanteling = 30.0;
// A sum weighs in full again after this many other questions, two rounds of the table, and
// its weight comes back steeply (the fifth power): nearly a rotation, so every sum comes
// round soon and the meetings of each are spaced, yet a weak sum comes back sooner.
constexpr int VolleWacht = 20;
constexpr int WachtMacht = 5;

double Gemiddelde(const QVector<double>& kansen, const QVector<double>& gewichten)
{
    double som = 0, totaal = 0;
    for (int i = 0; i < kansen.size(); ++i) {
        som += gewichten[i] * kansen[i];
        totaal += gewichten[i];
    }
    return totaal > 0 ? som / totaal : 0;
}

QVector<double> Gekanteld(const QVector<double>& kansen, const QVector<double>& basis,
                          double lambda)
{
    // Shifted by the largest exponent, so no weight overflows.
    double hoogste = -HUGE_VAL;
    for (int i = 0; i < kansen.size(); ++i)
        if (basis[i] > 0)
            hoogste = std::max(hoogste, lambda * kansen[i]);
    QVector<double> gewichten(kansen.size(), 0.0);
    for (int i = 0; i < kansen.size(); ++i)
        if (basis[i] > 0)
            gewichten[i] =
                basis[i] * (1.0 - kansen[i] + Vloer) * std::exp(lambda * kansen[i] - hoogste);
    return gewichten;
}

} // namespace

Vraagkiezer::Vraagkiezer(const Leermodel& model, Toeval& toeval) : Model(model), Bron(toeval) {}

double Vraagkiezer::Wachtfactor(int wachten)
{
    if (wachten <= 0)
        return 1.0;
    return std::pow(std::min(1.0, static_cast<double>(wachten) / VolleWacht), WachtMacht);
}

QVector<double> Vraagkiezer::Verdeling(const QVector<double>& kansen,
                                       const QVector<double>& gewichten, double doel)
{
    if (std::none_of(gewichten.begin(), gewichten.end(), [](double g) { return g > 0; }))
        return QVector<double>(kansen.size(), 0.0);
    // The expected chance rises with lambda: halve the interval until it meets the aim.
    double laag = -HoogsteKanteling, hoog = HoogsteKanteling;
    if (Gemiddelde(kansen, Gekanteld(kansen, gewichten, laag)) >= doel)
        hoog = laag;
    else if (Gemiddelde(kansen, Gekanteld(kansen, gewichten, hoog)) <= doel)
        laag = hoog;
    for (int stap = 0; stap < 50 && hoog - laag > 1e-6; ++stap) {
        const double midden = (laag + hoog) / 2;
        (Gemiddelde(kansen, Gekanteld(kansen, gewichten, midden)) < doel ? laag : hoog) = midden;
    }
    QVector<double> verdeling = Gekanteld(kansen, gewichten, (laag + hoog) / 2);
    const double totaal = std::accumulate(verdeling.begin(), verdeling.end(), 0.0);
    for (double& kans : verdeling)
        kans /= totaal;
    return verdeling;
}

QVector<double> Vraagkiezer::Kansen(Leermodel::Soort soort, int tafel) const
{
    QVector<double> kansen(10);
    for (int getal = 1; getal <= 10; ++getal)
        kansen[getal - 1] = Model.KansJuist(soort, tafel, getal);
    return kansen;
}

int Vraagkiezer::Trek(const QVector<double>& verdeling)
{
    const double r = Bron.Trek();
    double opgeteld = 0;
    int laatste = 0;
    for (int i = 0; i < verdeling.size(); ++i) {
        if (verdeling[i] <= 0)
            continue;
        opgeteld += verdeling[i];
        laatste = i + 1;
        if (r < opgeteld)
            return i + 1;
    }
    // Rounding may leave the sum of the chances a hair under 1.
    return laatste;
}

int Vraagkiezer::Kies(Keuzestaat& staat, Leermodel::Soort soort, int tafel)
{
    const int index = staat.Teller();
    const int vorige = staat.Vorige();
    const QVector<double> kansen = Kansen(soort, tafel);
    auto kiezen = [&staat, &kansen](int getal) {
        staat.NoteerKeuze(getal, kansen[getal - 1]);
        return getal;
    };

    // The most urgent re-ask: the one whose window closes first.
    const Keuzestaat::Herhaling* dringend = nullptr;
    for (const Keuzestaat::Herhaling& h : staat.Herhalingen())
        if (h.Getal != vorige && (!dringend || h.Uiterlijk < dringend->Uiterlijk))
            dringend = &h;
    // A sum left out too long comes now, the longest waiting first, even before a re-ask
    // (which then comes a place late: only when nearly every answer is wrong); a re-ask still
    // waiting for its window does not come early.
    int langst = 0;
    for (int getal = 1; getal <= 10; ++getal) {
        if (getal == vorige || staat.HerhalingVan(getal))
            continue;
        if (index - staat.LaatstGekozen(getal) >= Rondgang &&
            (!langst || staat.LaatstGekozen(getal) < staat.LaatstGekozen(langst)))
            langst = getal;
    }
    if (langst)
        return kiezen(langst);
    if (dringend && dringend->Uiterlijk <= index)
        return kiezen(dringend->Getal);

    // An open window: spread evenly over the places left in it.
    if (dringend && dringend->Vroegst <= index &&
        Bron.Trek() * (dringend->Uiterlijk - index + 1) < 1.0)
        return kiezen(dringend->Getal);

    QVector<double> gewichten(10, 0.0);
    for (int getal = 1; getal <= 10; ++getal)
        if (getal != vorige && !staat.HerhalingVan(getal))
            gewichten[getal - 1] = Wachtfactor(
                staat.LaatstGekozen(getal) < 0 ? 0 : index - staat.LaatstGekozen(getal));
    // The drawn questions make up for what re-asks and rotation pulled the recent ones to.
    const double doel = std::clamp(2 * Doel - staat.Verwacht(), 0.5, 0.95);
    const QVector<double> verdeling = Verdeling(kansen, gewichten, doel);
    if (std::any_of(verdeling.begin(), verdeling.end(), [](double k) { return k > 0; }))
        return kiezen(Trek(verdeling));
    // Every other sum waits to be asked again: the first of them comes a little early.
    return kiezen(dringend ? dringend->Getal : (vorige % 10) + 1);
}

QVector<int> Vraagkiezer::KiesSet(Keuzestaat& staat, Leermodel::Soort soort, int tafel, int aantal,
                                  int hoogstens)
{
    aantal = std::clamp(aantal, 0, 10 * std::max(0, hoogstens));
    QVector<int> set;
    QVector<int> keren(10, 0);
    auto neem = [&](int getal) {
        set.append(getal);
        ++keren[getal - 1];
    };

    QVector<Keuzestaat::Herhaling> wachtend = staat.Herhalingen();
    std::stable_sort(wachtend.begin(), wachtend.end(),
                     [](const auto& a, const auto& b) { return a.Uiterlijk < b.Uiterlijk; });
    for (const Keuzestaat::Herhaling& h : wachtend)
        if (set.size() < aantal)
            neem(h.Getal);

    QVector<int> opVolgorde(10);
    std::iota(opVolgorde.begin(), opVolgorde.end(), 1);
    std::stable_sort(opVolgorde.begin(), opVolgorde.end(), [&staat](int a, int b) {
        return staat.LaatstGekozen(a) < staat.LaatstGekozen(b);
    });
    for (int getal : opVolgorde)
        if (set.size() < aantal && keren[getal - 1] == 0 &&
            staat.Teller() + set.size() - staat.LaatstGekozen(getal) >= Rondgang)
            neem(getal);

    // The rest by the draw, each pick aiming so that the whole set meets the aim.
    const QVector<double> kansen = Kansen(soort, tafel);
    double verwacht = 0;
    for (int getal : set)
        verwacht += kansen[getal - 1];
    while (set.size() < aantal) {
        QVector<double> gewichten(10);
        for (int i = 0; i < 10; ++i)
            gewichten[i] = keren[i] < hoogstens ? 1.0 : 0.0;
        const double doel =
            std::clamp((Doel * aantal - verwacht) / (aantal - set.size()), 0.0, 1.0);
        const int getal = Trek(Verdeling(kansen, gewichten, doel));
        verwacht += kansen[getal - 1];
        neem(getal);
    }
    for (int getal : set)
        staat.NoteerKeuze(getal, kansen[getal - 1]);
    return set;
}
