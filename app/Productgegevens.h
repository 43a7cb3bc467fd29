#pragma once

#include <QString>

// The maker's details shown on the agreement screen. They are settings of the product:
// change them here, and only here, for another release.
class Productgegevens
{
public:
    static QString Maker() { return QStringLiteral("KLAVORIN"); }
    static QString Slogan() { return QStringLiteral("de sleutel tot vlot rekenen"); }
    static QString Email() { return QStringLiteral("info@klavorin.example"); }
    static QString Website() { return QStringLiteral("https://www.klavorin.example"); }
};
