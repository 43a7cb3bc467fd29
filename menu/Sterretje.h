#pragma once

#include <QPixmap>

// The picture of the "Mijn tafels" button: a gold star on a light square, 36 x 36.
class Sterretje
{
public:
    // `aan`: gold; else grey, for a button that cannot be pressed now.
    static QPixmap Teken(qreal schaal = 1, bool aan = true);
};
