#include "exercise/Titelrol.h"

void Titelrol::Voorbereiden(const QString& bijschrift)
{
    Lus = QString(30, QLatin1Char(' ')) + bijschrift;
}

QString Titelrol::Stap()
{
    return Lus;
}
