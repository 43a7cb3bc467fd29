#include "music/SdlMediaSpeler.h"

#include "basis/Paden.h"

#include <SDL2/SDL_mixer.h>

#include <QFile>

#include <algorithm>

namespace
{

// FluidSynth reads a MIDI file only when it starts to play, so a file that is plainly
// no MIDI file would report "playing" for a while in silence. Such a file is turned
// away at once.
bool LijktOpMidi(const QString& pad)
{
    if (!Paden::IsBestand(pad))
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kop = bestand.read(4);
    return kop == "MThd" || kop == "RIFF";
}

} // namespace

struct SdlMediaSpeler::Intern {
    Mix_Music* Muziek = nullptr;
    QString Pad;
    // Played once unless told otherwise, as a fresh player does.
    int AantalKeer = 1;

    void Vrijgeven()
    {
        if (Muziek) {
            // Freeing the tune that plays stops it first.
            Mix_FreeMusic(Muziek);
            Muziek = nullptr;
        }
    }
};

SdlMediaSpeler::SdlMediaSpeler() : d(new Intern) {}

SdlMediaSpeler::~SdlMediaSpeler()
{
    d->Vrijgeven();
    delete d;
}

void SdlMediaSpeler::ZetBestand(const QString& pad)
{
    // The same file again keeps the tune already opened; Speel starts it from the top.
    if (pad == d->Pad && d->Muziek)
        return;
    d->Vrijgeven();
    d->Pad = pad;
    // A missing or unreadable file leaves no tune: the player stays silent and stopped.
    if (LijktOpMidi(pad))
        d->Muziek = Mix_LoadMUS(QFile::encodeName(pad).constData());
}

void SdlMediaSpeler::ZetAantalKeer(int keer)
{
    d->AantalKeer = keer;
}

void SdlMediaSpeler::Speel()
{
    if (!d->Muziek)
        return;
    // SDL_mixer counts plays, not repeats: 20 plays the tune 20 times.
    Mix_PlayMusic(d->Muziek, std::max(1, d->AantalKeer));
}

void SdlMediaSpeler::Stop()
{
    Mix_HaltMusic();
}

int SdlMediaSpeler::Toestand() const
{
    return d->Muziek && Mix_PlayingMusic() ? Speelt : Gestopt;
}
