#pragma once

#include "toegang/Wachtwoordslot.h"
#include "voortgang/Opslaginstellingen.h"

#include <QByteArray>
#include <optional>

// The teacher's password checked against its Argon2id hash in the progress store (the row
// `wachtwoord` of zoruduzu_instelling). A store without that row, also one made by an earlier
// version, has no password yet: the first opening of the overview sets it.
class Opslagslot : public Wachtwoordslot
{
public:
    static const QString Sleutel;

    explicit Opslagslot(const Opslaginstellingen& instellingen);

    Stand Lees() override;
    bool Klopt(const QString& wachtwoord) override;
    bool Zet(const QString& wachtwoord) override;
    QString Fout() const override { return LaatsteFout; }

private:
    std::optional<QByteArray> LeesHash();

    Opslaginstellingen Instellingen;
    QString LaatsteFout;
};
