#include "voortgang/Weekverloop.h"

#include "voortgang/Celoordeel.h"

#include <QDateTime>
#include <QMap>

QList<Weekverloop::Week> Weekverloop::Bereken(const std::vector<Antwoord>& antwoorden)
{
    struct Telling {
        int aantal = 0;
        int juist = 0;
        QList<qint64> tijden;
    };
    QMap<QDate, Telling> weken;
    // Answers come in time order mostly: one date conversion per day, not per answer.
    qint64 dagBegin = 1, dagEinde = 0;
    QDate maandag;
    for (const Antwoord& a : antwoorden) {
        if (a.TijdstipMs < dagBegin || a.TijdstipMs >= dagEinde) {
            const QDate dag = QDateTime::fromMSecsSinceEpoch(a.TijdstipMs).date();
            maandag = dag.addDays(1 - dag.dayOfWeek());
            dagBegin = QDateTime(dag, QTime(0, 0)).toMSecsSinceEpoch();
            dagEinde = QDateTime(dag.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        }
        Telling& t = weken[maandag];
        ++t.aantal;
        if (a.Juist) {
            ++t.juist;
            if (a.MetTijd)
                t.tijden.append(a.DuurMs);
        }
    }
    QList<Week> uit;
    for (auto w = weken.cbegin(); w != weken.cend(); ++w)
        uit.append({w.key(), w->aantal, w->juist, Celoordeel::Mediaan(w->tijden)});
    return uit;
}
