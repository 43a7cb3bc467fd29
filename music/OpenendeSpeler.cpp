/*
 * Every call is either forwarded to the real player once Klaar is set, or recorded in the pending
 * fields; Geopend sets Klaar and replays those fields once, and Gesloten only drops the real
 * player.
 */
#include "music/OpenendeSpeler.h"

void OpenendeSpeler::ZetBestand(const QString& pad)
{
    if (Klaar) {
        if (Echt)
            Echt->ZetBestand(pad);
        return;
    }
    Pad = pad;
    PadGezet = true;
}

void OpenendeSpeler::ZetAantalKeer(int keer)
{
    if (Klaar) {
        if (Echt)
            Echt->ZetAantalKeer(keer);
        return;
    }
    AantalKeer = keer;
    AantalGezet = true;
}

void OpenendeSpeler::Speel()
{
    if (Klaar) {
        if (Echt)
            Echt->Speel();
        return;
    }
    Spelen = true;
}

void OpenendeSpeler::Stop()
{
    if (Klaar) {
        if (Echt)
            Echt->Stop();
        return;
    }
    // A Stop before the handover only cancels the pending play, so a Speel followed by a Stop
    // passes no play on.
    Spelen = false;
}

int OpenendeSpeler::Toestand() const
{
    // Before Klaar the holder reads neither 0 nor 2, so MuziekAanUit leaves the player alone.
    if (!Klaar)
        return Opent;
    return Echt ? Echt->Toestand() : Gestopt;
}

void OpenendeSpeler::Geopend(MediaSpeler* echt)
{
    // A second Geopend, or one after Gesloten, is ignored.
    if (Klaar)
        return;
    Klaar = true;
    Echt = echt;
    if (!Echt)
        return;
    // In the order a caller would have given them: the file, its play count, then play.
    if (PadGezet)
        Echt->ZetBestand(Pad);
    if (AantalGezet)
        Echt->ZetAantalKeer(AantalKeer);
    if (Spelen)
        Echt->Speel();
}

void OpenendeSpeler::Gesloten()
{
    // Also sets Klaar when no real player was ever handed over, so a late Geopend is ignored.
    Klaar = true;
    Echt = nullptr;
}
