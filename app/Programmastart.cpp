/*
 * Builds the QApplication in a fixed order: the font list loads on its own thread, and the scale
 * is set before the application object reads the environment. The colour table, focus mark,
 * translations and style are then installed before any window appears.
 */
#include "app/Programmastart.h"

#include "app/Letterkast.h"
#include "app/Opstartmerken.h"
#include "basis/Focusrand.h"
#include "basis/Kinderstijl.h"
#include "basis/Qtvertaling.h"
#include "basis/Schaal.h"
#include "basis/X11Kleurentabel.h"

std::unique_ptr<QApplication> Programmastart::MaakToepassing(int& argc, char** argv)
{
    // Read beside the screen and Qt's start; the splash's letters need it right after.
    const Letterkast letters;
    Schaal::StelIn();
    Opstartmerken::Merk("screen read, scale chosen");
    auto toepassing = std::make_unique<QApplication>(argc, argv);
    Schaal::Klaar();
    Opstartmerken::Merk("application object (platform, X connection)");
    Opstartmerken::VolgEersteVenster();
    X11Kleurentabel::Installeer(toepassing.get());
    Focusrand::Installeer(toepassing.get());
    QApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    Qtvertaling::Installeer(toepassing.get());
    QApplication::setStyle(new Kinderstijl);
    Opstartmerken::Merk("style");
    return toepassing;
}
