#pragma once

#include <QColor>
#include <QtGlobal>

// Screen layouts are written in twips and colours as &H00BBGGRR values, the way the
// screens were designed; these turn them into pixels and QColors.
class Kleuren
{
public:
    // 15 twips make one device-independent pixel. Every conversion goes through here.
    static constexpr int TwipsPerPixel = 15;
    static int NaarPixels(int twips);
    // A position worked out in fractions of a twip, to the nearest pixel.
    static int NaarPixels(double twips);
    static int NaarTwips(int pixels);
    // &H00BBGGRR: red sits in the lowest byte.
    static QColor Kleur(quint32 bbggrr);
};
