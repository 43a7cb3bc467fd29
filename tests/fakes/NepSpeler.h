#pragma once

#include "music/MediaSpeler.h"

#include <QStringList>

// A player whose state the test controls. By default it reports "playing" as soon as
// it is told to play, and "stopped" once stopped; set VasteToestand to report a fixed
// state instead (e.g. 1, still opening). Every call is logged.
class NepSpeler : public MediaSpeler
{
public:
    QString Bestand;
    int AantalKeer = 1;
    int HuidigeToestand = Gestopt;
    int VasteToestand = -1;
    QStringList Log;

    void ZetBestand(const QString& pad) override
    {
        Bestand = pad;
        Log << "bestand " + pad.section('/', -1);
    }
    void ZetAantalKeer(int keer) override
    {
        AantalKeer = keer;
        Log << QString("keer %1").arg(keer);
    }
    void Speel() override
    {
        HuidigeToestand = Speelt;
        Log << "speel";
    }
    void Stop() override
    {
        HuidigeToestand = Gestopt;
        Log << "stop";
    }
    int Toestand() const override { return VasteToestand >= 0 ? VasteToestand : HuidigeToestand; }
};
