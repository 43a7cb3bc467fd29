#include "music/Deuntjes.h"

#include "basis/Paden.h"

namespace
{

struct Deuntje {
    int Nummer;
    const char* Bestand;
};

constexpr Deuntje Tabel[] = {
    {1, "/wilucome.mid"}, {2, "/ballet.mid"},      {3, "/highreel.mid"}, {4, "/furelise2.mid"},
    {5, "/duits.mid"},    {6, "/singingrain.mid"}, {7, "/pipeswed.mid"}, {8, "/cooleys.mid"},
};

} // namespace

QString Deuntjes::Bestand(int nummer)
{
    for (const Deuntje& deuntje : Tabel)
        if (deuntje.Nummer == nummer)
            return QString::fromLatin1(deuntje.Bestand);
    return QString();
}

QString Deuntjes::Pad(int nummer)
{
    const QString bestand = Bestand(nummer);
    // Beside the program like every other run-time file, so the music plays wherever
    // the program is started from.
    return bestand.isEmpty() ? QString() : Paden::Bestand("/Geluid", bestand);
}
