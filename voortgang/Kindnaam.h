#pragma once

#include <QString>

// A child is known by the name typed on the menu: blanks around it dropped, and names
// that differ only in case (or in how an accented letter was composed) are one child.
class Kindnaam
{
public:
    // The name as it is kept and shown: as typed, without the blanks around it.
    static QString Schoon(const QString& naam);
    // What two names of one child share: a fixed-length key (any name fits an index,
    // ten thousand characters too).
    static QString Sleutel(const QString& naam);
};
