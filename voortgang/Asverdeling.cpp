#include "voortgang/Asverdeling.h"

#include <cmath>

QStringList Asverdeling::Seconden::Labels() const
{
    QStringList labels;
    const double stap = Boven / (Streepjes - 1);
    for (int i = 0; i < Streepjes; ++i)
        labels << QString::asprintf(Opmaak.toLatin1().constData(), i * stap);
    return labels;
}

Asverdeling::Seconden Asverdeling::VoorSeconden(double langste)
{
    Seconden as;
    const double hoogste = std::isfinite(langste) && langste > 0 ? langste : 1;
    // Beyond four minutes, four steps of whole minutes.
    double stap = 60.0 * std::ceil(hoogste / 240.0 - 1e-9);
    for (double kandidaat : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0}) {
        if (std::ceil(hoogste / kandidaat - 1e-9) <= 4) {
            stap = kandidaat;
            break;
        }
    }
    const double stappen = std::max(1.0, std::ceil(hoogste / stap - 1e-9));
    as.Boven = stap * stappen;
    as.Streepjes = int(stappen) + 1;
    return as;
}

QStringList Asverdeling::Tijd::Labels(const QDateTime& van, const QDateTime& tot) const
{
    QStringList labels;
    const qint64 begin = van.toMSecsSinceEpoch();
    const double stap = double(tot.toMSecsSinceEpoch() - begin) / (Streepjes - 1);
    for (int i = 0; i < Streepjes; ++i)
        labels << QDateTime::fromMSecsSinceEpoch(begin + qint64(std::llround(i * stap)))
                      .toString(Opmaak);
    return labels;
}

Asverdeling::Tijd Asverdeling::VoorTijd(const QDateTime& van, const QDateTime& tot)
{
    constexpr double Week = 7.0 * 24 * 3600 * 1000;
    const double breedte = double(van.msecsTo(tot));
    Tijd as;
    // A tick per week at most, so that no two ticks fall on one day.
    as.Streepjes = std::clamp(int(std::floor(breedte / Week + 1e-9)) + 1, 2, 5);
    // Beyond a year two ticks could fall on one day of two years; of four steps over more than
    // a year each spans more than a month.
    if (van.daysTo(tot) >= 365)
        as.Opmaak = QStringLiteral("MM-yyyy");
    return as;
}
