#pragma once

#include "basis/BerichtVenster.h"

#include <QString>

// The program's own message boxes, shown as always (modal, until the child closes them),
// that also remember how many game ends they have shown.
class Berichtenlog : public Meldingen
{
public:
    void Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon) override
    {
        // Every end of a series or game invites to play again; the time-out of game 3 too,
        // but that one is no game played out.
        if (tekst.contains(QStringLiteral("Nog een keertje ?")))
            ++(tekst.contains(QStringLiteral("alle tijd")) ? TijdOm : Einden);
        ++Getoond;
        Echt.Toon(ouder, tekst, titel, icoon);
    }

    int Getoond = 0;
    int Einden = 0;
    int TijdOm = 0;

private:
    BerichtVenster Echt;
};
