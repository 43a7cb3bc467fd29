#include "basis/Paden.h"

#include <QCoreApplication>

QString Paden::ToepassingsMap()
{
    return QCoreApplication::applicationDirPath();
}

QString Paden::Bestand(const QString& map, const QString& bestand)
{
    return ToepassingsMap() + map + bestand;
}
