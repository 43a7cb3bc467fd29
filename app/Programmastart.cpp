#include "app/Programmastart.h"

#include "basis/Focusrand.h"
#include "basis/Kinderstijl.h"
#include "basis/Qtvertaling.h"
#include "basis/Schaal.h"
#include "basis/X11Kleurentabel.h"

std::unique_ptr<QApplication> Programmastart::MaakToepassing(int& argc, char** argv)
{
    Schaal::StelIn();
    auto toepassing = std::make_unique<QApplication>(argc, argv);
    Schaal::Klaar();
    X11Kleurentabel::Installeer(toepassing.get());
    Focusrand::Installeer(toepassing.get());
    QApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    Qtvertaling::Installeer(toepassing.get());
    QApplication::setStyle(new Kinderstijl);
    return toepassing;
}
