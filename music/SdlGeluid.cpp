#include "music/SdlGeluid.h"

#include "basis/Paden.h"
#include "music/Geluidskaart.h"

#include <SDL2/SDL_mixer.h>

#include <QFile>

#include <cstring>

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
    Mix_Chunk* geladen = Mix_LoadWAV(QFile::encodeName(pad).constData());
    if (!geladen)
        return nullptr;
    // SDL_mixer leaves the samples in the buffer it converted them in, several times their
    // size (3 MB for the three effects instead of half a megabyte): keep just the samples.
    auto* monsters = static_cast<Uint8*>(SDL_malloc(geladen->alen));
    Mix_Chunk* stuk = monsters ? Mix_QuickLoad_RAW(monsters, geladen->alen) : nullptr;
    if (!stuk) {
        SDL_free(monsters);
        return geladen;
    }
    std::memcpy(monsters, geladen->abuf, geladen->alen);
    stuk->allocated = 1; // Mix_FreeChunk frees the samples with the chunk
    stuk->volume = geladen->volume;
    Mix_FreeChunk(geladen);
    return stuk;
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
    auto vrij = [this] {
        for (Mix_Chunk* stuk : {d->Goed, d->Fout, d->Applaus})
            if (stuk)
                Mix_FreeChunk(stuk);
    };
    // While the device is open it could start closing meanwhile, which frees the channels
    // a chunk is looked for in; a resting device stays closed, since only this thread wakes it.
    if (!d->Kaart.AlsOpen([&vrij] {
            Mix_HaltChannel(EffectKanaal);
            vrij();
        }))
        vrij();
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
