#pragma once

#include <QPixmap>

// The picture of the progress button: three rising bars, 36 x 36.
class Staafjes
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
