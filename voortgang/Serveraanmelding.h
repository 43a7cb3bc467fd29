#pragma once

#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Verbindingsfout.h"

#include <QString>

// The overview on a school's server opens as the teacher's own role: her password is that
// role's password, and it is right when the server lets the role in. One attempt, nothing
// kept: the password lives on only in the settings handed back, in memory, for the overview.
struct Serveraanmelding {
    bool Gelukt = false;
    Verbindingsfout::Soort Soort = Verbindingsfout::Soort::Anders; // why not, when not
    QString Uitleg;                  // in Dutch, for the teacher; empty when it worked
    Opslaginstellingen Instellingen; // to open frmVoortgang with, when it worked

    // Tries the store of `instellingen` as `rol` with `wachtwoord` (empty: libpq's password
    // file). On SQLite there is no role: it always works, with the settings as they are.
    static Serveraanmelding Probeer(const Opslaginstellingen& instellingen, const QString& rol,
                                    const QString& wachtwoord);
};
