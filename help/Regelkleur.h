#pragma once

#include <QColor>

// The colour of a help line at height y (pixels from the top of the text box): white
// as it enters at the bottom, light blue fading into the background as it rises, and
// black in the top 31 pixels.
class Regelkleur
{
public:
    static QColor VoorHoogte(int y);
};
