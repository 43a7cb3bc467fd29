#include "music/SdlGeluid.h"

#include "basis/Paden.h"
#include "music/Geluidskaart.h"

#include <SDL2/SDL_mixer.h>

#include <QFile>

namespace
{

// The channel kept free for the effects (the audio device reserves it), so a new
// effect always replaces the one still sounding.
constexpr int EffectKanaal = 0;

Mix_Chunk* Laad(const QString& map, const char* bestand)
{
    const QString pad = map + QString::fromLatin1(bestand);
    if (!Paden::IsBestand(pad))
        return nullptr;
    return Mix_LoadWAV(QFile::encodeName(pad).constData());
}

} // namespace

struct SdlGeluid::Intern {
    explicit Intern(Geluidskaart& kaart) : Kaart(kaart) {}
    Geluidskaart& Kaart;
    Mix_Chunk* Goed = nullptr;
    Mix_Chunk* Fout = nullptr;
    Mix_Chunk* Applaus = nullptr;
};

SdlGeluid::SdlGeluid(Geluidskaart& kaart, const QString& map) : d(new Intern(kaart))
{
    // Converted to the device's format as they load, so the device must be open.
    kaart.Wek([this, &map] {
        d->Goed = Laad(map, "/goed2.wav");
        d->Fout = Laad(map, "/fout.wav");
        d->Applaus = Laad(map, "/applaus2.wav");
    });
}

SdlGeluid::~SdlGeluid()
{
    d->Kaart.AlsOpen([] { Mix_HaltChannel(EffectKanaal); });
    for (Mix_Chunk* stuk : {d->Goed, d->Fout, d->Applaus})
        if (stuk)
            Mix_FreeChunk(stuk);
    delete d;
}

void SdlGeluid::Speel(Effect effect)
{
    Mix_Chunk* stuk = effect == Effect::Goed   ? d->Goed
                      : effect == Effect::Fout ? d->Fout
                                               : d->Applaus;
    // A missing effect file stays silent; nothing waits for the sound to end. A resting
    // device opens again for the effect, and has nothing to cut off.
    if (stuk)
        d->Kaart.Wek([stuk] { Mix_PlayChannel(EffectKanaal, stuk, 0); });
    else
        d->Kaart.AlsOpen([] { Mix_HaltChannel(EffectKanaal); });
}
