#include "music/SdlKlank.h"

#include "music/EspeakStem.h"
#include "music/Geluidskaart.h"
#include "music/Klankbank.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <QFile>

#include <SDL2/SDL_thread.h>

#include <malloc.h>

struct SdlKlank::Intern {
    explicit Intern(const QString& programmaMap)
        : Speler(Kaart, Klankbank::Pad(programmaMap)),
          Effecten(Kaart, programmaMap + QStringLiteral("/Geluid")), Voorlezen(Kaart)
    {
    }
    // In this order: the device first, and it closes only after the player and the effects.
    Geluidskaart Kaart;
    SdlMediaSpeler Speler;
    SdlGeluid Effecten;
    EspeakStem Voorlezen;
};

SdlKlank::SdlKlank(const QString& programmaMap) : d(new Intern(programmaMap)) {}

SdlKlank::~SdlKlank() = default;

std::unique_ptr<Geluidsopstart::Klank> SdlKlank::Open(const QString& programmaMap)
{
    std::unique_ptr<SdlKlank> klank(new SdlKlank(programmaMap));
    if (!klank->d->Kaart.IsOpen())
        return nullptr;
    // Reading the sound font and opening the libraries behind it leave a few hundred
    // kilobytes of freed memory behind; give them back rather than hold them all morning.
    malloc_trim(0);
    return klank;
}

MediaSpeler& SdlKlank::Speler()
{
    return d->Speler;
}

Geluid& SdlKlank::Effecten()
{
    return d->Effecten;
}

Stem* SdlKlank::Spraak()
{
    return &d->Voorlezen;
}

// The library's entry point for Klankmodule.
extern "C" __attribute__((visibility("default"))) Geluidsopstart::Klank*
zoruduzu_klank_open(const char* programmaMap)
{
    auto klank = SdlKlank::Open(QFile::decodeName(programmaMap)).release();
    // The opener's helper thread ends after this: SDL keeps what it noted for the thread
    // (its error text) until told, unless SDL started the thread itself.
    SDL_TLSCleanup();
    return klank;
}
