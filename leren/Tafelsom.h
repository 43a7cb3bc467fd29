#pragma once

#include "exercise/Antwoordrecord.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// One sum of the tables, wherever it is asked: the kind, the table and the multiplier.
// "7 x 8" is Getal 7 of table 8; "56 : 8" is the same fact divided.
struct Tafelsom {
    Antwoordrecord::Soort Soort = Antwoordrecord::Soort::Maal;
    int Tafel = 0;
    int Getal = 0;

    bool operator==(const Tafelsom& ander) const
    {
        return Soort == ander.Soort && Tafel == ander.Tafel && Getal == ander.Getal;
    }
    bool operator!=(const Tafelsom& ander) const { return !(*this == ander); }

    bool Geldig() const { return Tafel >= 1 && Tafel <= 10 && Getal >= 1 && Getal <= 10; }
    // 0 .. 199: the 100 multiplications first, then the 100 divisions.
    int Index() const
    {
        return (Soort == Antwoordrecord::Soort::Maal ? 0 : 100) + (Tafel - 1) * 10 + Getal - 1;
    }
    static Tafelsom UitIndex(int index)
    {
        return {index < 100 ? Antwoordrecord::Soort::Maal : Antwoordrecord::Soort::Deel,
                (index % 100) / 10 + 1, index % 10 + 1};
    }

    // The question as the games show it: "7 x 8", "56 : 8".
    QString Vraag() const
    {
        return Soort == Antwoordrecord::Soort::Maal
                   ? QStringLiteral("%1 x %2").arg(Getal).arg(Tafel)
                   : QStringLiteral("%1 : %2").arg(Getal * Tafel).arg(Tafel);
    }
    // The right answer.
    int Uitkomst() const { return Soort == Antwoordrecord::Soort::Maal ? Getal * Tafel : Getal; }
    // The correction shown after a wrong answer: "7 x 8 = 56".
    QString Verbetering() const { return QStringLiteral("%1 = %2").arg(Vraag()).arg(Uitkomst()); }

    // The sums of `tafels` in the kinds asked, by table, then kind, then multiplier.
    static QVector<Tafelsom> Van(const QVector<int>& tafels, bool maal, bool deel)
    {
        QVector<Tafelsom> sommen;
        for (int tafel : tafels) {
            if (tafel < 1 || tafel > 10)
                continue;
            for (int soort = 0; soort < 2; ++soort) {
                if ((soort == 0 && !maal) || (soort == 1 && !deel))
                    continue;
                for (int getal = 1; getal <= 10; ++getal)
                    sommen.append(
                        {soort == 0 ? Antwoordrecord::Soort::Maal : Antwoordrecord::Soort::Deel,
                         tafel, getal});
            }
        }
        return sommen;
    }
};

Q_DECLARE_METATYPE(Tafelsom)
