#pragma once

#include <QPixmap>

// The maker's badge on the info button: a golden key on a round blue badge, 42 x 42.
class Sleutelbadge
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
