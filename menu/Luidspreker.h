#pragma once

#include <QPixmap>

// The music on/off button: a loudspeaker sending out a sound wave, 42 x 42.
class Luidspreker
{
public:
    static QPixmap Teken(qreal schaal = 1);
};
