#pragma once

#include <QCursor>
#include <QPixmap>

// The hand pointer over what a child may pick up or click: the menu's tiles and the question
// cards of game 6. A white hand with its index finger pointing up, 32 x 32, the finger tip
// as hot spot.
class Handwijzer
{
public:
    static QPixmap Teken(qreal schaal = 1);
    // The pointer at device pixel ratio `schaal`: as large as the screens are drawn, and sharp.
    static QCursor Wijzer(qreal schaal = 1);
};
