#include "spraak/Voorleesinstelling.h"

#include <QSettings>

// A file of its own: the program's zoruduzu.conf belongs to the school (where the answers
// are kept), and a user's copy of it would hide the machine's.
#define ZORUDUZU_KIND_INSTELLINGEN                                                                 \
    QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zoruduzu"), QStringLiteral("kind")

bool Voorleesinstelling::Lees()
{
    const QSettings instellingen(ZORUDUZU_KIND_INSTELLINGEN);
    return instellingen.value(QStringLiteral("voorlezen"), false).toBool();
}

void Voorleesinstelling::Bewaar(bool aan)
{
    QSettings instellingen(ZORUDUZU_KIND_INSTELLINGEN);
    instellingen.setValue(QStringLiteral("voorlezen"), aan);
}
