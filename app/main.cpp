#include "app/Toepassing.h"
#include "basis/BerichtVenster.h"
#include "basis/KlokToeval.h"
#include "games/Spellen.h"
#include "music/Geluidskaart.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The sound card first: the player and the effects play through it, and it closes
    // only after them.
    Geluidskaart kaart;
    SdlMediaSpeler speler;
    SdlGeluid geluid;
    KlokToeval toeval;
    BerichtVenster berichten;

    Toepassing zoruduzu(
        speler, toeval, berichten, geluid, [] { QCoreApplication::quit(); }, MaakSpel);
    zoruduzu.Start();
    return toepassing.exec();
}
