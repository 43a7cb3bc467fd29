#include "leren/Scoringsregel.h"

#include <algorithm>
#include <cmath>

double Scoringsregel::Score(bool juist, double seconden, double grens, double a)
{
    const double rest = a * (grens - std::clamp(seconden, 0.0, grens));
    return juist ? rest : -rest;
}

double Scoringsregel::KansJuist(double delta, double ad)
{
    return 1.0 / (1.0 + std::exp(-ad * delta));
}

double Scoringsregel::VerwachteScore(double delta, double ad)
{
    const double x = ad * delta;
    // Near 0 the two terms nearly cancel: a d coth(x) - 1/delta = (a d)^2 delta / 3 - ...
    if (std::abs(x) < 1e-4)
        return ad * x / 3.0;
    return ad / std::tanh(x) - 1.0 / delta;
}

double Scoringsregel::VerwachteScoreBij(bool juist, double delta, double ad)
{
    const double x = ad * delta;
    // Near 0: +-a d / 2 + a d x / 12.
    if (std::abs(x) < 1e-6)
        return (juist ? ad / 2 : -ad / 2) + ad * x / 12;
    // Right: S on [0, a d] with density exp(delta S); wrong: on [-a d, 0].
    return juist ? -ad / std::expm1(-x) - 1.0 / delta : ad / std::expm1(x) - 1.0 / delta;
}

double Scoringsregel::KansJuistBinnen(double delta, double ad, double deel)
{
    const double x = ad * delta;
    const double binnen = std::abs(x) < 1e-9 ? deel : std::expm1(-x * deel) / std::expm1(-x);
    return KansJuist(delta, ad) * binnen;
}
