#pragma once

#include <QString>

// Why the overview could not reach a school's server, in words for a teacher, read from
// libpq's own (English) message: a certificate that does not fit, a wrong password, a server
// that is down or that refuses this kind of connection.
class Verbindingsfout
{
public:
    enum class Soort { Certificaat, Wachtwoord, Geweigerd, Onbereikbaar, Anders };

    static Soort Van(const QString& melding);
    // One Dutch sentence for the teacher; libpq's message itself goes on stderr only.
    static QString Uitleg(const QString& melding);
};
