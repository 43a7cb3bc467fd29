#include "voortgang/Kindnaam.h"

#include <QCryptographicHash>

QString Kindnaam::Schoon(const QString& naam)
{
    return naam.trimmed();
}

QString Kindnaam::Sleutel(const QString& naam)
{
    // Through the capitals first: that is where "ß" becomes "SS", as "STRASSE" is "Straße".
    const QString gevouwen =
        Schoon(naam).normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
    return QString::fromLatin1(
        QCryptographicHash::hash(gevouwen.toUtf8(), QCryptographicHash::Sha256).toHex());
}
