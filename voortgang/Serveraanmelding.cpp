/*
 * Makes one sign-in attempt. On SQLite it succeeds at once with the settings as they are. On a
 * server it adds the role and password to the settings and lets a Voortgangslezer try to connect.
 * On failure it keeps the kind of error and its explanation, and puts back the original settings
 * without the password.
 */
#include "voortgang/Serveraanmelding.h"

#include "voortgang/Voortgangslezer.h"

Serveraanmelding Serveraanmelding::Probeer(const Opslaginstellingen& instellingen,
                                           const QString& rol, const QString& wachtwoord)
{
    Serveraanmelding uit;
    if (instellingen.Soort == Opslaginstellingen::Motor::Sqlite) {
        uit.Gelukt = true;
        uit.Instellingen = instellingen;
        return uit;
    }
    uit.Instellingen = instellingen.AlsRol(rol, wachtwoord);
    Voortgangslezer lezer(uit.Instellingen);
    uit.Gelukt = lezer.Verbind();
    if (!uit.Gelukt) {
        uit.Soort = Verbindingsfout::Van(lezer.Fout());
        uit.Uitleg = lezer.Uitleg();
        uit.Instellingen = instellingen; // the password goes no further than this attempt
    }
    return uit;
}
