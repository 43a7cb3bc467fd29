#pragma once

#include <QPixmap>

// The tune chooser's button: two joined musical notes, 42 x 42.
class Muzieknoten
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
