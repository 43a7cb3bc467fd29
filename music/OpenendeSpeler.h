#pragma once

#include "music/MediaSpeler.h"

// The background player while the real one is still being opened off the user-interface
// thread. Until then it reports Opent, neither stopped nor playing, and remembers what it
// is told: the file, the play count and whether to play. The handover passes all of that
// on, so every music operation keeps its meaning while the player opens; after it, every
// call goes straight to the real player. Without a real player (no sound at all) it is a
// silent player that stays stopped.
class OpenendeSpeler : public MediaSpeler
{
public:
    void ZetBestand(const QString& pad) override;
    void ZetAantalKeer(int keer) override;
    void Speel() override;
    void Stop() override;
    int Toestand() const override;

    // The real player is ready (null: there is none); it gets what was asked meanwhile.
    void Geopend(MediaSpeler* echt);
    bool IsGeopend() const { return Klaar; }
    // The real player is gone: silent and stopped from now on.
    void Gesloten();

private:
    MediaSpeler* Echt = nullptr;
    bool Klaar = false;
    QString Pad;
    bool PadGezet = false;
    int AantalKeer = 1;
    bool AantalGezet = false;
    bool Spelen = false;
};
