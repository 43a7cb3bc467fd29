#pragma once

#include "toegang/Wachtwoordslot.h"
#include "voortgang/Opslaginstellingen.h"

#include <optional>

// The teacher's password on a school's server: the password of her own server role (the
// settings file's `user`), right when the server lets that role in. The server keeps it; the
// program keeps no hash of it and cannot change it (the server's administrator does). The
// settings of a successful sign-in, password included, live in memory only, until Vergeet.
class Serverslot : public Wachtwoordslot
{
public:
    explicit Serverslot(const Opslaginstellingen& instellingen);

    Stand Lees() override { return Stand::Gezet; }
    // A wrong password leaves Fout() empty, so that the pause after it applies; a server that
    // cannot be reached (or a certificate that does not fit) says why in Fout().
    bool Klopt(const QString& wachtwoord) override;
    bool Zet(const QString& wachtwoord) override;
    QString Fout() const override { return LaatsteFout; }

    // The settings to read the store with after Klopt said yes; else those of the file.
    Opslaginstellingen Aangemeld() const;
    void Vergeet() { Aanmelding.reset(); }

private:
    Opslaginstellingen Instellingen;
    std::optional<Opslaginstellingen> Aanmelding;
    QString LaatsteFout;
};
