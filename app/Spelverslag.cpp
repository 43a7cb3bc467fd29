/*
 * Noteer stores each judged answer under the name trimmed once at construction; an empty name
 * keeps nothing.
 */
#include "app/Spelverslag.h"

#include "voortgang/Antwoordopslag.h"

Spelverslag::Spelverslag(Antwoordopslag& opslag, const QString& naamvak, QObject* ouder)
    : QObject(ouder), Opslag(opslag), Bewaarnaam(naamvak.trimmed())
{
}

void Spelverslag::Noteer(const Antwoordrecord& antwoord)
{
    if (!Bewaarnaam.isEmpty())
        Opslag.Bewaar(Bewaarnaam, antwoord);
}
