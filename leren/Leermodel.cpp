#include "leren/Leermodel.h"

#include "leren/Antwoordtijd.h"
#include "leren/Scoringsregel.h"

#include <algorithm>
#include <cmath>

namespace
{

// K(n) = alpha / (1 + beta n), with a floor. The sum's difficulty moves most: it is what the
// chooser reads; the table's ability gathers every answer of the table and moves less.
constexpr double AlfaVaardigheid = 0.6;
constexpr double BetaVaardigheid = 0.05;
constexpr double VloerVaardigheid = 0.05;
constexpr double AlfaMoeilijkheid = 1.0;
constexpr double BetaMoeilijkheid = 0.1;
constexpr double VloerMoeilijkheid = 0.2;
constexpr double HalveringsdagenAantal = 7.0;
constexpr double MsPerDag = 24.0 * 60 * 60 * 1000;

} // namespace

double Leermodel::Gewicht(double aantal, bool vaardigheid)
{
    const double alfa = vaardigheid ? AlfaVaardigheid : AlfaMoeilijkheid;
    const double beta = vaardigheid ? BetaVaardigheid : BetaMoeilijkheid;
    const double vloer = vaardigheid ? VloerVaardigheid : VloerMoeilijkheid;
    return std::max(vloer, alfa / (1.0 + beta * std::max(0.0, aantal)));
}

double Leermodel::Vervallen(double aantal, double dagen)
{
    return aantal * std::exp2(-std::max(0.0, dagen) / HalveringsdagenAantal);
}

bool Leermodel::Geldig(int tafel, int getal)
{
    return tafel >= 1 && tafel <= 10 && getal >= 1 && getal <= 10;
}

const Leermodel::Schatter& Leermodel::Vaardigheidschatter(Soort soort, int tafel) const
{
    return Vaardigheden[Soortnummer(soort)][tafel - 1];
}

const Leermodel::Schatter& Leermodel::Moeilijkheidschatter(Soort soort, int tafel, int getal) const
{
    return Moeilijkheden[Soortnummer(soort)][tafel - 1][getal - 1];
}

double Leermodel::Stap(Schatter& schatter, qint64 momentMs, bool vaardigheid)
{
    // A clock set back counts as no time away.
    const double dagen = schatter.Ooit ? (momentMs - schatter.Laatst) / MsPerDag : 0.0;
    schatter.Aantal = Vervallen(schatter.Aantal, dagen);
    const double gewicht = Gewicht(schatter.Aantal, vaardigheid);
    schatter.Aantal += 1;
    ++schatter.Antwoorden;
    schatter.Laatst = schatter.Ooit ? std::max(schatter.Laatst, momentMs) : momentMs;
    schatter.Ooit = true;
    return gewicht;
}

bool Leermodel::Verwerk(const Antwoordrecord& antwoord, qint64 momentMs)
{
    if (!Geldig(antwoord.Tafel, antwoord.Getal))
        return false;
    const int soort = Soortnummer(antwoord.Bewerking);
    Schatter& vaardigheid = Vaardigheden[soort][antwoord.Tafel - 1];
    Schatter& moeilijkheid = Moeilijkheden[soort][antwoord.Tafel - 1][antwoord.Getal - 1];

    // The clock running out is an answer at the limit: it scores nothing. An answer whose
    // time is no recall time (Antwoordtijd) scores what its rightness scores on average.
    const double delta = vaardigheid.Waarde - moeilijkheid.Waarde;
    const double verwacht = Scoringsregel::VerwachteScore(delta, Discriminatie * Tijdgrens);
    const std::optional<qint64> tijd = Antwoordtijd::Herinneringstijd(antwoord);
    const bool juist = antwoord.Juist && !antwoord.TijdOp;
    const double score =
        antwoord.TijdOp || tijd
            ? Scoringsregel::Score(juist, antwoord.TijdOp ? Tijdgrens : *tijd / 1000.0, Tijdgrens,
                                   Discriminatie)
            : Scoringsregel::VerwachteScoreBij(juist, delta, Discriminatie * Tijdgrens);

    const double gewichtVaardigheid = Stap(vaardigheid, momentMs, true);
    const double gewichtMoeilijkheid = Stap(moeilijkheid, momentMs, false);
    vaardigheid.Waarde += gewichtVaardigheid * (score - verwacht);
    moeilijkheid.Waarde += gewichtMoeilijkheid * (verwacht - score);
    return true;
}

double Leermodel::Vaardigheid(Soort soort, int tafel) const
{
    return tafel >= 1 && tafel <= 10 ? Vaardigheidschatter(soort, tafel).Waarde : 0.0;
}

double Leermodel::Moeilijkheid(Soort soort, int tafel, int getal) const
{
    return Geldig(tafel, getal) ? Moeilijkheidschatter(soort, tafel, getal).Waarde : 0.0;
}

double Leermodel::Schatting(Soort soort, int tafel, int getal) const
{
    return Vaardigheid(soort, tafel) - Moeilijkheid(soort, tafel, getal);
}

double Leermodel::KansJuist(Soort soort, int tafel, int getal) const
{
    return Scoringsregel::KansJuist(Schatting(soort, tafel, getal), Discriminatie * Tijdgrens);
}

double Leermodel::KansVlot(Soort soort, int tafel, int getal, double seconden) const
{
    return Scoringsregel::KansJuistBinnen(Schatting(soort, tafel, getal), Discriminatie * Tijdgrens,
                                          std::clamp(seconden / Tijdgrens, 0.0, 1.0));
}

int Leermodel::Antwoorden(Soort soort, int tafel, int getal) const
{
    return Geldig(tafel, getal) ? Moeilijkheidschatter(soort, tafel, getal).Antwoorden : 0;
}
