/*
 * Forwards each call to the real voice once Geopend has handed one over; until then it keeps the
 * end callback and the ready request, and passes both on at the handover.
 */
#include "music/OpenendeStem.h"

void OpenendeStem::Geopend(Stem* stem)
{
    // The voice being replaced stops reporting ends to the old callback.
    if (Echt)
        Echt->ZetEinde({});
    Echt = stem;
    if (!Echt)
        return;
    Echt->ZetEinde(Einde_);
    if (Bereiden)
        Echt->Bereid();
}

bool OpenendeStem::Beschikbaar() const
{
    return Echt && Echt->Beschikbaar();
}

void OpenendeStem::Bereid()
{
    Bereiden = true;
    if (Echt)
        Echt->Bereid();
}

void OpenendeStem::Spreek(int nummer, const QString& woorden)
{
    if (Echt)
        Echt->Spreek(nummer, woorden);
    else if (Einde_)
        Einde_(nummer);
}

void OpenendeStem::Zwijg()
{
    if (Echt)
        Echt->Zwijg();
}

void OpenendeStem::ZetEinde(Einde einde)
{
    Einde_ = std::move(einde);
    if (Echt)
        Echt->ZetEinde(Einde_);
}
