#pragma once

#include <QPixmap>
#include <QString>

// Pictures from the Beeld folder, and the background that several screens share.
class Plaatjes
{
public:
    // A missing or broken file, or something else than a file in its place, gives an
    // empty picture: the screen simply shows less.
    static QPixmap Laad(const QString& bestand);
    // A picture of the Beeld folder by its file name, e.g. UitBeeld("leraar.gif").
    static QPixmap UitBeeld(const QString& bestand);
    // The 850 x 580 light-blue gradient, lightest at the bottom left, darkest at the top right.
    static const QPixmap& Achtergrond();
};
