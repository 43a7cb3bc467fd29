/*
 * Sorts a libpq error message into one of five kinds by searching it, case aside, for known
 * English phrases, and turns that kind into one Dutch sentence for the teacher. Uitleg goes
 * through Van, so the sentence always matches the kind that Van reports.
 */
#include "voortgang/Verbindingsfout.h"

#include <QStringList>

namespace
{

// True as soon as any phrase occurs in the message, ignoring case. An empty list of phrases gives
// false.
bool Bevat(const QString& melding, std::initializer_list<const char*> stukken)
{
    for (const char* stuk : stukken)
        if (melding.contains(QLatin1String(stuk), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// The first matching group wins. A message holding both "certificate" and "server closed the
// connection" becomes Certificaat, not Onbereikbaar.
Verbindingsfout::Soort Verbindingsfout::Van(const QString& melding)
{
    // The certificate first: a refused certificate may also read as a closed connection.
    if (Bevat(melding, {"certificate", "does not match host name", "sslrootcert", "SSL error",
                        "root certificate"}))
        return Soort::Certificaat;
    if (Bevat(melding, {"password authentication failed", "no password supplied",
                        "SCRAM authentication", "authentication failed"}))
        return Soort::Wachtwoord;
    // "does not exist" (an unknown role or database) is read as a refusal by the server, not as a
    // server that cannot be reached.
    if (Bevat(melding, {"pg_hba.conf", "does not support SSL", "permission denied",
                        "not permitted to log in", "does not exist"}))
        return Soort::Geweigerd;
    if (Bevat(melding,
              {"could not connect", "connection refused", "timeout expired",
               "could not translate host name", "no route to host", "server closed the connection",
               "Network is unreachable", "the database system is"}))
        return Soort::Onbereikbaar;
    return Soort::Anders;
}

QString Verbindingsfout::Uitleg(const QString& melding)
{
    switch (Van(melding)) {
    case Soort::Certificaat:
        return QStringLiteral("Het certificaat van de server klopt niet, of het certificaat "
                              "van de school ontbreekt op deze computer. Er is geen verbinding "
                              "gemaakt.");
    case Soort::Wachtwoord:
        return QStringLiteral("Het wachtwoord klopt niet.");
    case Soort::Geweigerd:
        return QStringLiteral("De server laat deze verbinding niet toe. Vraag het aan de "
                              "beheerder van de server.");
    case Soort::Onbereikbaar:
        return QStringLiteral("De server is niet bereikbaar. Probeer het later nog eens.");
    case Soort::Anders:
        break;
    }
    // Reached through Anders, which is also what any message gets when it matches none of the
    // phrases.
    return QStringLiteral("Er is geen verbinding met de server.");
}
