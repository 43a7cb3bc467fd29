/*
 * Simulates a child's memory: each of the ten sums keeps its own list of meetings, with a moment
 * and a decay rate for each. Activatie adds up how far each meeting has faded, using the clock Nu
 * that only Oefentijd and Rusttijd move. Beantwoord turns that activation into a drawn answer and
 * then records a new meeting through Ontmoet.
 */
#include "Geheugenkind.h"

#include <cmath>
#include <limits>

Geheugenkind::Geheugenkind(unsigned long long zaad) : Bron(zaad)
{
    // Drawn once from the seeded source, so the seed fixes this child's aptitude.
    Aanleg = std::normal_distribution<double>(0.0, AanlegSpreiding)(Bron);
}

double Geheugenkind::Activatie(int getal, double moment) const
{
    double som = 0;
    for (const Ontmoeting& o : Ontmoetingen[getal - 1])
        // A meeting at this very moment counts as a tenth of a second old.
        som += std::pow(std::max(0.1, moment - o.Moment), -o.Verval);
    // A sum never met gives minus infinity, so Kans yields 0 and Ophaaltijd infinity.
    return som > 0 ? Aanleg + std::log(som) : -std::numeric_limits<double>::infinity();
}

double Geheugenkind::Kans(double activatie) const
{
    return 1.0 / (1.0 + std::exp((Drempel - activatie) / Ruis));
}

double Geheugenkind::Ophaaltijd(double activatie) const
{
    return Ophaalfactor * std::exp(-activatie) + Handeling;
}

void Geheugenkind::Ontmoet(int getal)
{
    const double m = Activatie(getal, Nu);
    // At m = 0 the rate is 0.217 + 0.177 = 0.394; a first meeting gets 0.177.
    const double verval = std::isfinite(m) ? VervalSchaal * std::exp(m) + VervalBasis : VervalBasis;
    Ontmoetingen[getal - 1].push_back({Nu, verval});
}

Geheugenkind::Antwoord Geheugenkind::Beantwoord(int getal)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Sums with 1 and 10 return before Ontmoet, so they never store meetings.
    if (PerRegel(getal))
        return {uniform(Bron) < RegelJuist, Handeling + RegelTijd};
    const double m = Activatie(getal, Nu);
    Antwoord antwoord;
    if (uniform(Bron) < Kans(m)) {
        antwoord = {true, Ophaaltijd(m)};
    } else {
        const double tijd = Handeling + OmwegMinstens + OmwegSpreiding * uniform(Bron);
        antwoord = {uniform(Bron) < OmwegJuist, tijd};
    }
    // The verdict and the result list show the answer either way.
    Ontmoet(getal);
    return antwoord;
}

double Geheugenkind::KansVlot(int getal, double rust) const
{
    if (PerRegel(getal))
        return Handeling + RegelTijd <= VlotBinnen ? RegelJuist : 0.0;
    // Rest is weighed by Rustweging, as Rusttijd does.
    const double m = Activatie(getal, Nu + Rustweging * rust);
    return Ophaaltijd(m) <= VlotBinnen ? Kans(m) : 0.0;
}
