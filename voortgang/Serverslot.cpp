/*
 * Checks the teacher's password by signing in to the server as the settings' own user. A
 * successful attempt's settings are kept in Aanmelding, and each new Klopt first forgets the
 * previous sign-in and error.
 */
#include "voortgang/Serverslot.h"

#include "voortgang/Serveraanmelding.h"

Serverslot::Serverslot(const Opslaginstellingen& instellingen) : Instellingen(instellingen) {}

bool Serverslot::Klopt(const QString& wachtwoord)
{
    Aanmelding.reset();
    LaatsteFout.clear();
    const Serveraanmelding poging =
        Serveraanmelding::Probeer(Instellingen, Instellingen.Gebruiker, wachtwoord);
    if (poging.Gelukt) {
        Aanmelding = poging.Instellingen;
        return true;
    }
    // A wrong password leaves LaatsteFout empty; any other failure keeps the Dutch explanation for
    // the teacher.
    if (poging.Soort != Verbindingsfout::Soort::Wachtwoord)
        LaatsteFout = poging.Uitleg;
    return false;
}

// Ignores the new password and always refuses, explaining why in LaatsteFout.
bool Serverslot::Zet(const QString&)
{
    LaatsteFout = QStringLiteral("op de server van de school is het wachtwoord dat van je eigen "
                                 "rol (%1); de beheerder van de server verandert het")
                      .arg(Instellingen.Gebruiker);
    return false;
}

Opslaginstellingen Serverslot::Aangemeld() const
{
    // Before any success, or after Vergeet, these are the file's settings.
    return Aanmelding.value_or(Instellingen);
}
