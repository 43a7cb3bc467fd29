/*
 * Before Qt starts, StelIn chooses the X11 platform when a display is set, and steps aside for
 * other platforms or for a scale the user set. Otherwise it reads the start screen through
 * X11Scherm, lets Kies decide, and passes the factor to Qt through QT_SCALE_FACTOR. Klaar later
 * closes the connection that reading opened.
 */
#include "basis/Schaal.h"

#include "basis/X11Scherm.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

double Schaal::Factor(QSize beschikbaar)
{
    const double breed = static_cast<double>(beschikbaar.width()) / OntwerpBreedte;
    // Example: 1920 x 1080 available gives breed 1920/850 = 2.259 and hoog (1080 - 40)/580 =
    // 1.793, so floor(1.793 x 25) = 44 steps and a factor of 1.76.
    const double hoog = static_cast<double>(beschikbaar.height() - Titelbalk) / OntwerpHoogte;
    // A hair above the exact quotient first: 1.04 * 25 must count as 26 steps, not 25.999.
    const double stappen = std::floor(std::min(breed, hoog) * Stappen + 1e-9);
    return std::max(1.0, stappen / Stappen);
}

QPoint Schaal::Ontwerphoek(QSize vlak)
{
    // Example: a client area of 1000 x 700 puts the corner at (75, 60).
    return QPoint(std::max(0, (vlak.width() - OntwerpBreedte) / 2),
                  std::max(0, (vlak.height() - OntwerpHoogte) / 2));
}

std::optional<double> Schaal::Kies(const Omgeving& omgeving)
{
    // A desktop that already scales sets Xft.dpi above 96; Qt follows it.
    if (omgeving.eigenSchaal || omgeving.xftDpi > 96 || !omgeving.beschikbaar)
        return std::nullopt;
    const double factor = Factor(*omgeving.beschikbaar);
    // Factor never returns less than 1, so this drops exactly 1, where scaling changes nothing.
    if (factor <= 1.0)
        return std::nullopt;
    return factor;
}

void Schaal::Klaar()
{
    X11Scherm::Sluit();
}

double Schaal::StelIn()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb"))
        return 1;
    Omgeving omgeving;
    omgeving.eigenSchaal = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
                           !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") ||
                           qgetenv("QT_ENABLE_HIGHDPI_SCALING") == "0";
    if (omgeving.eigenSchaal)
        return 1;
    // When no X server answers, beschikbaar stays empty and Kies returns nothing.
    if (const auto scherm = X11Scherm::Lees(qgetenv("DISPLAY").constData())) {
        omgeving.xftDpi = scherm->xftDpi;
        omgeving.beschikbaar = scherm->beschikbaar.size();
    }
    const auto factor = Kies(omgeving);
    if (!factor)
        return 1;
    // A factor of k/25 is a multiple of 0.04, so two decimals write it exactly, for example
    // "1.76".
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'f', 2));
    return *factor;
}
