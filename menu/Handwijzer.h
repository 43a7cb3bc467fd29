#pragma once

#include <QCursor>
#include <QPixmap>

// The pointer over the menu's tiles: a white hand with its index finger pointing up,
// 32 x 32, the finger tip as hot spot.
class Handwijzer
{
public:
    static QPixmap Teken();
    static QCursor Wijzer();
};
