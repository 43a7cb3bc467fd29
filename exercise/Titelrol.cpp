#include "exercise/Titelrol.h"

void Titelrol::Voorbereiden(const QString& bijschrift)
{
    // The caption of the moment is already a turn of the loop; each reset adds
    // another 30 blanks in front of it.
    Lus = QString(30, QLatin1Char(' ')) + bijschrift;
}

QString Titelrol::Stap()
{
    if (!Lus.isEmpty())
        Lus = Lus.mid(1) + Lus.at(0);
    return Lus;
}
