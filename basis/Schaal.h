#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

// The one scale of a run. The screens were designed at 15 twips per pixel for an 800 x 600
// screen; on a larger screen the whole design is drawn larger by one factor, chosen once
// at start for the screen the program starts on, as a larger screen setting would.
class Schaal
{
public:
    // The menu's background area, the largest of the screens, in design pixels.
    static constexpr int OntwerpBreedte = 850;
    static constexpr int OntwerpHoogte = 580;
    // Room for the window manager's title bar above a maximised window, in screen pixels:
    // it is not ours to scale. Openbox draws about 22, KDE about 30, GNOME 37.
    static constexpr int Titelbalk = 40;
    // The factor is a whole number of 1/25ths. With an odd denominator no design pixel edge
    // lands exactly halfway between two screen pixels, where Qt's ways of rounding (the
    // clip of a widget rounds a half up, the filling of a rectangle rounds it down) would
    // disagree: a pixel's gap between tiles, or a line one pixel wider than its neighbour.
    static constexpr int Stappen = 25;

    // The largest factor at which the design and a title bar fit in `beschikbaar` (screen
    // pixels), never below 1.
    static double Factor(QSize beschikbaar);

    // Where the design area's top-left corner stands in a client area of `vlak` (both in
    // design pixels): in the middle across, and in the middle of the height that is left
    // below the menu bar; never left of or above the client area's corner, so a client area
    // as small as the design or smaller keeps the design where it always stood.
    static QPoint Ontwerphoek(QSize vlak);

    // What the start of the program knows before Qt starts.
    struct Omgeving {
        bool eigenSchaal = false; // the user set QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS,
                                  // or turned Qt's scaling off
        int xftDpi = 0;           // the desktop's Xft.dpi; 0: not set
        std::optional<QSize> beschikbaar; // the start screen's area left by panels
    };
    // The factor to ask Qt for, or nothing where the user's or the desktop's own scale
    // holds, or where there is nothing to gain.
    static std::optional<double> Kies(const Omgeving& omgeving);

    // Before the application object: where no platform was chosen and an X display is
    // there, asks Qt for its X11 platform (a Wayland desktop then runs the program through
    // XWayland); on X11 reads the start screen and sets QT_SCALE_FACTOR to the factor.
    // Returns the factor it set, or 1. Klaar, once the application object stands, closes
    // what was opened to read the screen.
    static double StelIn();
    static void Klaar();
};
