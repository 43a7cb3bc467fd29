/*
 * Gives the overview its Dutch locale, writes durations with a Dutch decimal comma, and explains a
 * failed file write in Dutch. It does that by checking the path on disk before falling back on the
 * file's reported error.
 */
#include "voortgang/Nederlands.h"

#include <QFileInfo>

const QLocale& Nederlands::Taal()
{
    // A function-local static is built once, on first use.
    static const QLocale taal(QLocale::Dutch, QLocale::Netherlands);
    return taal;
}

QString Nederlands::Seconden(qint64 ms)
{
    // For example, 2500 ms gives 2.5, which the Dutch locale writes as "2,5 s".
    return Taal().toString(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

QString Nederlands::Bestandsfout(const QString& pad, QFileDevice::FileError fout)
{
    const QFileInfo bestand(pad);
    const QFileInfo map(bestand.absolutePath());
    // The path itself is checked first, most specific case first; only when it explains nothing
    // does the reported error choose the words.
    if (bestand.isDir())
        return QStringLiteral("dat is een map, geen bestand");
    if (!map.exists())
        return QStringLiteral("de map %1 bestaat niet").arg(map.filePath());
    if (!map.isDir())
        return QStringLiteral("%1 is geen map").arg(map.filePath());
    if (bestand.exists() && !bestand.isWritable())
        return QStringLiteral("het bestand mag niet overschreven worden");
    if (!map.isWritable())
        return QStringLiteral("in de map %1 mag niet geschreven worden").arg(map.filePath());
    switch (fout) {
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("het schrijven mislukte (is de schijf vol?)");
    case QFileDevice::PermissionsError:
        return QStringLiteral("er mag niet geschreven worden");
    // Any other error, such as a failed open, gets the general wording.
    default:
        return QStringLiteral("het bestand kon niet geopend worden");
    }
}
