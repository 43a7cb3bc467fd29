#pragma once

#include "spraak/Stem.h"

#include <QCoreApplication>
#include <QStringList>

// A speech engine that says nothing: it writes down every utterance it is told to start
// ("zeven keer acht") and every silencing ("(stil)"), and ends the utterance that sounds
// when the test says so, as a real engine reports it from its own thread.
class NepStem : public Stem
{
public:
    bool Hoorbaar = true;
    int Bereid_ = 0;
    QStringList Gezegd;
    // The utterance that sounds now, 0 when none.
    int Klinkt = 0;

    bool Beschikbaar() const override { return Hoorbaar; }
    void Bereid() override { ++Bereid_; }
    void Spreek(int nummer, const QString& woorden) override
    {
        Gezegd << woorden;
        Klinkt = nummer;
    }
    void Zwijg() override
    {
        Gezegd << QStringLiteral("(stil)");
        Klinkt = 0;
    }
    void ZetEinde(Einde einde) override { Einde_ = std::move(einde); }

    // The utterance that sounds has been spoken out; what waits for its end has run when
    // this returns.
    void Uitgesproken()
    {
        const int nummer = Klinkt;
        Klinkt = 0;
        if (Einde_ && nummer)
            Einde_(nummer);
        QCoreApplication::sendPostedEvents();
    }

private:
    Einde Einde_;
};
