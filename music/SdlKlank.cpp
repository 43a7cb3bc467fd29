#include "music/SdlKlank.h"

#include "music/Geluidskaart.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <QFile>

struct SdlKlank::Intern {
    explicit Intern(const QString& geluidMap) : Effecten(geluidMap) {}
    // In this order: the device first, and it closes only after the player and the effects.
    Geluidskaart Kaart;
    SdlMediaSpeler Speler;
    SdlGeluid Effecten;
};

SdlKlank::SdlKlank(const QString& geluidMap) : d(new Intern(geluidMap)) {}

SdlKlank::~SdlKlank() = default;

std::unique_ptr<Geluidsopstart::Klank> SdlKlank::Open(const QString& geluidMap)
{
    std::unique_ptr<SdlKlank> klank(new SdlKlank(geluidMap));
    if (!klank->d->Kaart.IsOpen())
        return nullptr;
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

// The library's entry point for Klankmodule.
extern "C" __attribute__((visibility("default"))) Geluidsopstart::Klank*
zoruduzu_klank_open(const char* geluidMap)
{
    return SdlKlank::Open(QFile::decodeName(geluidMap)).release();
}
