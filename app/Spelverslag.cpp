#include "app/Spelverslag.h"

#include "app/Leerstanden.h"
#include "voortgang/Antwoordopslag.h"

Spelverslag::Spelverslag(Antwoordopslag& opslag, const QString& naamvak, Leerstanden* leren,
                         QObject* ouder)
    : QObject(ouder), Opslag(opslag), Leren(leren), Bewaarnaam(naamvak.trimmed())
{
}

void Spelverslag::Noteer(const Antwoordrecord& antwoord)
{
    if (Bewaarnaam.isEmpty())
        return;
    Opslag.Bewaar(Bewaarnaam, antwoord);
    if (Leren)
        Leren->Noteer(Bewaarnaam, antwoord);
}
