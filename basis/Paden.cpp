#include "basis/Paden.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString Paden::ToepassingsMap()
{
    return QCoreApplication::applicationDirPath();
}

QString Paden::Bestand(const QString& map, const QString& bestand)
{
    return ToepassingsMap() + map + bestand;
}

bool Paden::IsBestand(const QString& pad)
{
    // Follows a link to what it points at; isFile() holds for regular files alone.
    return QFileInfo(pad).isFile();
}

QByteArray Paden::Lees(const QString& pad, qint64 maximum)
{
    if (!IsBestand(pad))
        return {};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return bestand.read(maximum);
}
