#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the chart of a table's course puts the ticks of its axes and how it labels them: no
// two labels of an axis read the same.
class Asverdeling
{
public:
    // The axis of the median time, from 0 up to `Boven` seconds in whole steps.
    struct Seconden {
        double Boven = 1;
        int Streepjes = 2;
        // A printf format, as the chart takes it.
        QString Opmaak = QStringLiteral("%.0f s");
        QStringList Labels() const;
    };
    // The axis for a longest median of `langste` seconds: steps of 1, 2, 5, 10, 15, 30 or 60 s,
    // the smallest that needs no more than four of them (whole minutes beyond four minutes).
    static Seconden VoorSeconden(double langste);

    // The time axis from `van` to `tot`: at most five ticks, one per week where there are
    // fewer weeks; day and month within a year, month and year beyond.
    struct Tijd {
        int Streepjes = 2;
        QString Opmaak = QStringLiteral("dd-MM");
        QStringList Labels(const QDateTime& van, const QDateTime& tot) const;
    };
    static Tijd VoorTijd(const QDateTime& van, const QDateTime& tot);
};
