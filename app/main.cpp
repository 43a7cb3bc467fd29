#include "app/Toepassing.h"
#include "basis/BerichtVenster.h"
#include "basis/Kinderstijl.h"
#include "basis/KlokToeval.h"
#include "basis/Schaal.h"
#include "basis/X11Kleurentabel.h"
#include "games/Spellen.h"
#include "music/Geluidsopstart.h"
#include "music/Klankmodule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The sound opens on a helper thread from the first moment, while the splash is built
    // and shown; the start tune begins as soon as it is ready. The sound closes last.
    Geluidsopstart geluid(&Klankmodule::Open);

    // The screen is read before Qt starts: Qt takes its scale from the environment.
    Schaal::StelIn();
    QApplication toepassing(argc, argv);
    Schaal::Klaar();
    // Before the first window: a screenshot then shows message boxes and help windows.
    X11Kleurentabel::Installeer(&toepassing);
    QApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    // Fusion, with marks, arrows and sliders a child's hand can hit.
    QApplication::setStyle(new Kinderstijl);

    KlokToeval toeval;
    BerichtVenster berichten;
    Toepassing zoruduzu(
        geluid.Speler(), toeval, berichten, geluid, [] { QCoreApplication::quit(); }, MaakSpel);
    zoruduzu.Start();
    return toepassing.exec();
}
