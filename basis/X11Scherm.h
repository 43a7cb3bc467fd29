#pragma once

#include <QRect>
#include <optional>

// The X screen the program starts on, read before Qt connects: the primary monitor's
// area less the panels (_NET_WORKAREA), and the desktop's Xft.dpi. A few requests on a
// connection of its own, kept open until Qt has connected (Sluit): an X server without a
// desktop resets when its last client leaves, and Qt's connection would wait for that.
class X11Scherm
{
public:
    struct Meting {
        QRect beschikbaar; // screen pixels, in the root window
        int xftDpi = 0;    // 0: not set
    };
    // Nothing when no X server answers at `display`.
    static std::optional<Meting> Lees(const char* display);
    static void Sluit();
    // The Xft.dpi line of an X resource text, 0 when it has none.
    static int XftDpi(const QByteArray& hulpbronnen);
};
