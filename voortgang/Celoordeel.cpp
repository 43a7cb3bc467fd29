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
    const QList<qint64> juist = JuisteTijden(laatste);
    if (juist.size() * 5 < laatste.size() * 4)
        return Toestand::VaakFout;
    return *Mediaan(juist) < VlugMs ? Toestand::Vlug : Toestand::Traag;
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
        if (s.Laatste.isEmpty())
            continue;
        const QList<qint64> juist = JuisteTijden(s.Laatste);
        gevraagd.push_back({double(juist.size()) / double(s.Laatste.size()),
                            Mediaan(juist).value_or(std::numeric_limits<qint64>::max()), &s});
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
        return QStringLiteral("juist maar traag");
    case Toestand::Vlug:
        return QStringLiteral("juist en vlug");
    }
    return {};
}
