#pragma once

#include <QPixmap>

// The picture of the switch "voorlezen": a speech balloon with sound waves, 36 x 36. Switched
// off, the balloon is grey and crossed out, as a child knows from a sound switched off.
class Spreekballon
{
public:
    static QPixmap Teken(bool aan, qreal schaal = 1);
};
