#pragma once

#include <QPixmap>

// The maker's logo: a golden key with a clover-leaf bow beside the name "KLAVORIN",
// 360 x 204 pixels, drawn in code so that the program carries no image file for it.
class KlavorinLogo
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
