#include "voortgang/Celoordeel.h"

#include <algorithm>
#include <limits>

QList<qint64> Celoordeel::JuisteTijden(const QList<qint64>& laatste)
{
    QList<qint64> tijden;
    for (qint64 t : laatste)
        if (t >= 0)
            tijden.append(t);
    return tijden;
}

int Celoordeel::AantalJuist(const QList<qint64>& laatste)
{
    return int(std::count_if(laatste.begin(), laatste.end(),
                             [](qint64 t) { return t >= 0 || t == Somstand::JuistZonderTijd; }));
}

bool Celoordeel::FoutOfTraag(const QList<qint64>& laatste)
{
    return std::any_of(laatste.begin(), laatste.end(),
                       [](qint64 t) { return t == Somstand::Fout || t >= VlugMs; });
}

std::optional<qint64> Celoordeel::Mediaan(QList<qint64> tijden)
{
    if (tijden.isEmpty())
        return std::nullopt;
    const auto midden = tijden.begin() + tijden.size() / 2;
    std::nth_element(tijden.begin(), midden, tijden.end());
    return *midden;
}

Celoordeel::Toestand Celoordeel::Oordeel(const QList<qint64>& laatste)
{
    if (laatste.isEmpty())
        return Toestand::NietGevraagd;
    if (AantalJuist(laatste) * 5 < laatste.size() * 4)
        return Toestand::VaakFout;
    // Right answers without a recall time show nothing of speed: not quick.
    const std::optional<qint64> mediaan = Mediaan(JuisteTijden(laatste));
    return mediaan && *mediaan < VlugMs ? Toestand::Vlug : Toestand::Traag;
}

QList<Somstand> Celoordeel::Zwakste(const QList<Somstand>& sommen, int hoeveel)
{
    struct Plaats {
        double deelJuist;
        qint64 mediaan;
        const Somstand* som;
    };
    std::vector<Plaats> gevraagd;
    for (const Somstand& s : sommen) {
        if (!FoutOfTraag(s.Laatste))
            continue;
        gevraagd.push_back(
            {double(AantalJuist(s.Laatste)) / double(s.Laatste.size()),
             Mediaan(JuisteTijden(s.Laatste)).value_or(std::numeric_limits<qint64>::max()), &s});
    }
    std::stable_sort(gevraagd.begin(), gevraagd.end(), [](const Plaats& a, const Plaats& b) {
        if (a.deelJuist != b.deelJuist)
            return a.deelJuist < b.deelJuist;
        if (a.mediaan != b.mediaan)
            return a.mediaan > b.mediaan;
        return a.som->Aantal > b.som->Aantal;
    });
    QList<Somstand> uit;
    for (const Plaats& p : gevraagd) {
        if (uit.size() == hoeveel)
            break;
        uit.append(*p.som);
    }
    return uit;
}

QString Celoordeel::Naam(Toestand toestand)
{
    switch (toestand) {
    case Toestand::NietGevraagd:
        return QStringLiteral("nog niet gevraagd");
    case Toestand::VaakFout:
        return QStringLiteral("vaak fout");
    case Toestand::Traag:
        return QStringLiteral("juist, niet vlug");
    case Toestand::Vlug:
        return QStringLiteral("juist en vlug");
    }
    return {};
}
