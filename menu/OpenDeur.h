#pragma once

#include <QPixmap>

// The close button: an open door with a red arrow pointing out through it, 42 x 42.
class OpenDeur
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
