#include "music/SdlKlank.h"

#include "music/Geluidskaart.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

struct SdlKlank::Intern {
    // In this order: the device first, and it closes only after the player and the effects.
    Geluidskaart Kaart;
    SdlMediaSpeler Speler;
    SdlGeluid Effecten;
};

SdlKlank::SdlKlank() : d(new Intern) {}

SdlKlank::~SdlKlank() = default;

std::unique_ptr<Geluidsopstart::Klank> SdlKlank::Open()
{
    std::unique_ptr<SdlKlank> klank(new SdlKlank);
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
