#pragma once

#include <QDate>
#include <QList>
#include <optional>
#include <vector>

// A table's course over the weeks: per week (Monday to Sunday, local time) how many answers,
// what share right, and the median recall time of the right ones (as Celoordeel takes it).
class Weekverloop
{
public:
    struct Antwoord {
        qint64 TijdstipMs;
        bool Juist;
        qint64 DuurMs;
        // Whether DuurMs is a recall time (leren/Antwoordtijd): only those make the median.
        bool MetTijd = true;
    };
    struct Week {
        QDate Maandag;
        int Aantal = 0;
        int Juist = 0;
        std::optional<qint64> MediaanMs;
        double DeelJuist() const { return Aantal ? double(Juist) / Aantal : 0; }
    };

    // The weeks with answers, oldest first.
    static QList<Week> Bereken(const std::vector<Antwoord>& antwoorden);
};
