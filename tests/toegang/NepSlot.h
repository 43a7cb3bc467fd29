#pragma once

#include "toegang/Wachtwoordhash.h"
#include "toegang/Wachtwoordslot.h"

// A password slot in memory, with the real hash; it counts the checks and can fail.
class NepSlot : public Wachtwoordslot
{
public:
    QByteArray Hash;
    bool Kapot = false;
    int Controles = 0;

    Stand Lees() override
    {
        if (Kapot)
            return Stand::Onbekend;
        return Hash.isEmpty() ? Stand::Geen : Stand::Gezet;
    }
    bool Klopt(const QString& wachtwoord) override
    {
        ++Controles;
        return !Kapot && Wachtwoordhash::Klopt(Hash, wachtwoord);
    }
    bool Zet(const QString& wachtwoord) override
    {
        if (Kapot)
            return false;
        Hash = Wachtwoordhash::Maak(wachtwoord);
        return true;
    }
    QString Fout() const override { return Kapot ? QStringLiteral("kapot") : QString(); }
};
