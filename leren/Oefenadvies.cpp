/*
 * Builds practice advice from a Leermodel. The first Volgende walks all 200 sums, keeps those
 * answered at least once whose chance of a right answer is below Gekend, sorts them weakest first
 * and cuts the list to hoogstens. The second takes every such sum and re-sorts it by the share
 * right reported by the getoond callback before cutting.
 */
#include "leren/Oefenadvies.h"

#include <algorithm>

QString Oefenadvies::Som::Vraag() const
{
    // A division shows the product as dividend: Getal 7 of table 5 gives "35 : 5".
    return Soort == Leermodel::Soort::Deel ? QStringLiteral("%1 : %2").arg(Getal * Tafel).arg(Tafel)
                                           : QStringLiteral("%1 x %2").arg(Getal).arg(Tafel);
}

QVector<Oefenadvies::Som> Oefenadvies::Volgende(const Leermodel& model, int hoogstens)
{
    QVector<Som> sommen;
    for (Leermodel::Soort soort : {Leermodel::Soort::Maal, Leermodel::Soort::Deel})
        for (int tafel = 1; tafel <= 10; ++tafel)
            for (int getal = 1; getal <= 10; ++getal) {
                if (model.Antwoorden(soort, tafel, getal) == 0)
                    continue;
                const double kans = model.KansJuist(soort, tafel, getal);
                if (kans < Gekend)
                    sommen.append({soort, tafel, getal, kans});
            }
    // Of equals, the order of the tables: multiplication first, the lower table and multiplier.
    std::stable_sort(sommen.begin(), sommen.end(),
                     [](const Som& a, const Som& b) { return a.Kans < b.Kans; });
    // A negative hoogstens leaves the list empty through the max with 0.
    if (sommen.size() > hoogstens)
        sommen.resize(std::max(0, hoogstens));
    return sommen;
}

QVector<Oefenadvies::Som> Oefenadvies::Volgende(const Leermodel& model, const Getoonde& getoond,
                                                int hoogstens)
{
    // 200 is every sum there is, so no weak sum is cut before the reordering.
    QVector<Som> sommen = Volgende(model, 200);
    const auto deel = [&](const Som& som) {
        const Getoond g = getoond(som.Soort, som.Tafel, som.Getal);
        // A sum with no shown answers counts as all right (1.0), so it sorts after any sum with a
        // wrong answer.
        return g.Aantal > 0 ? double(g.Juist) / g.Aantal : 1.0;
    };
    // Stable: of equal shares, the model's order stands.
    std::stable_sort(sommen.begin(), sommen.end(),
                     [&](const Som& a, const Som& b) { return deel(a) < deel(b); });
    if (sommen.size() > hoogstens)
        sommen.resize(std::max(0, hoogstens));
    return sommen;
}
