#pragma once

#include <QColor>
#include <QtGlobal>

// Screen layouts are written in twips and colours as &H00BBGGRR values, the way the
// screens were designed; these turn them into pixels and QColors.
class Kleuren
{
public:
    // 15 twips make one device-independent pixel.
    static int NaarPixels(int twips);
    // &H00BBGGRR: red sits in the lowest byte.
    static QColor Kleur(quint32 bbggrr);
};
