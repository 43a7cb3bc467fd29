#include "app/Toepassing.h"
#include "basis/BerichtVenster.h"
#include "basis/KlokToeval.h"
#include "basis/X11Kleurentabel.h"
#include "games/Spellen.h"
#include "music/Geluidskaart.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    // Before the first window: a screenshot then shows message boxes and help windows.
    X11Kleurentabel::Installeer(&toepassing);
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
