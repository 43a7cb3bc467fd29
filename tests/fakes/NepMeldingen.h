#pragma once

#include "basis/Meldingen.h"

#include <QList>
#include <functional>

// Records every box instead of showing it. `BijTonen` runs while the box would be
// open, so a test can look at the screen at that moment.
class NepMeldingen : public Meldingen
{
public:
    struct Melding {
        QString tekst;
        QString titel;
        Icoon icoon;
    };
    QList<Melding> Getoond;
    std::function<void(const Melding&)> BijTonen;

    void Toon(QWidget*, const QString& tekst, const QString& titel, Icoon icoon) override
    {
        Getoond.append({tekst, titel, icoon});
        if (BijTonen)
            BijTonen(Getoond.last());
    }
};
