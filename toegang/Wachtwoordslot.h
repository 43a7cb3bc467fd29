#pragma once

#include <QString>

// Where the teacher's password is checked. On one machine: against the Argon2id hash kept in
// the progress store (voortgang/Opslagslot). On a school's server the password may be that
// of the teacher's own server role, and "right" means "the overview could connect as it":
// such a slot answers Stand::Gezet and cannot Zet.
class Wachtwoordslot
{
public:
    enum class Stand { Geen, Gezet, Onbekend }; // Onbekend: the store cannot be read now

    virtual ~Wachtwoordslot() = default;
    virtual Stand Lees() = 0;
    // Whether `wachtwoord` is the teacher's; false also when it cannot be checked (Fout()).
    virtual bool Klopt(const QString& wachtwoord) = 0;
    // Keeps a new password in place of any old one; false with Fout() when it cannot.
    virtual bool Zet(const QString& wachtwoord) = 0;
    virtual QString Fout() const = 0;
};
