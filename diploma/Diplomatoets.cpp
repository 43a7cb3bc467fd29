/*
 * Builds the shuffled sheet for a diploma test and scores the answered sheet. KiesSommen orders
 * the setting first. Telt and Beoordeel read the setting's fields as given, and they pair each sum
 * with the answer at the same index.
 */
#include "diploma/Diplomatoets.h"

#include "basis/Toeval.h"

#include <algorithm>

namespace
{

void Schud(QVector<Tafelsom>& sommen, Toeval& toeval)
{
    for (int i = static_cast<int>(sommen.size()) - 1; i > 0; --i) {
        // The clamp keeps j within 0..i even when the draw times i + 1 reaches i + 1.
        const int j = std::clamp(static_cast<int>(toeval.Trek() * (i + 1)), 0, i);
        std::swap(sommen[i], sommen[j]);
    }
}

} // namespace

QVector<Tafelsom> Diplomatoets::KiesSommen(const Diplomainstelling& instelling, Toeval& toeval)
{
    const Diplomainstelling d = instelling.Geordend();
    const QVector<Tafelsom> set = d.Set();
    const int aantal = d.AantalSommen();
    QVector<Tafelsom> blad;
    // Example: a set of 3 sums and Aantal 7 takes three shuffled rounds and keeps 3, 3 and 1 sums
    // of them.
    while (blad.size() < aantal) {
        QVector<Tafelsom> ronde = set;
        Schud(ronde, toeval);
        // Where two rounds meet, the same sum does not come twice in a row.
        if (!blad.isEmpty() && ronde.size() > 1 && ronde.first() == blad.last())
            std::swap(ronde[0], ronde[1]);
        for (const Tafelsom& som : ronde)
            if (blad.size() < aantal)
                blad.append(som);
    }
    return blad;
}

bool Diplomatoets::Telt(const Diplomainstelling& instelling, const Antwoordrecord& antwoord)
{
    // With a 3 s limit, an answer of 3000 ms still counts and one of 3001 ms does not.
    return antwoord.Juist && !antwoord.TijdOp &&
           (instelling.SecondenPerSom <= 0 ||
            antwoord.DuurMs <= qint64(instelling.SecondenPerSom) * 1000);
}

Diplomatoets::Uitslag Diplomatoets::Beoordeel(const Diplomainstelling& instelling,
                                              const QVector<Tafelsom>& sommen,
                                              const QVector<Antwoordrecord>& antwoorden,
                                              qint64 tijdMs)
{
    Uitslag uitslag;
    uitslag.Sommen = static_cast<int>(sommen.size());
    uitslag.TijdMs = tijdMs;
    for (int i = 0; i < sommen.size(); ++i) {
        // Sums past the last answer count as not right and land in Fout.
        const bool telt = i < antwoorden.size() && Telt(instelling, antwoorden[i]);
        if (telt)
            ++uitslag.Juist;
        else if (!uitslag.Fout.contains(sommen[i]))
            uitslag.Fout.append(sommen[i]);
    }
    const int nodig = instelling.MinstensJuist > 0
                          ? std::min(instelling.MinstensJuist, uitslag.Sommen)
                          : uitslag.Sommen;
    // An empty sheet never passes. Example: 46 of 50 right with 45 needed still fails at 215000 ms
    // against a 210 s limit.
    uitslag.Geslaagd =
        uitslag.Sommen > 0 && uitslag.Juist >= nodig &&
        (instelling.SecondenTotaal <= 0 || tijdMs <= qint64(instelling.SecondenTotaal) * 1000);
    return uitslag;
}
