/*
 * One helper at a time runs a single Mix_LoadMUS. Wacht takes its result into Klaar and KlaarPad,
 * Neem hands that tune to the caller when the path matches, and Vergeet frees an unclaimed one.
 */
#include "music/Voorlader.h"

#include <SDL2/SDL_mixer.h>

#include <QFile>

#include <future>

namespace
{

std::future<Mix_Music*> Bezig;
QString BezigPad;
Mix_Music* Klaar = nullptr;
QString KlaarPad;

} // namespace

void Voorlader::Start(const QString& pad)
{
    // Waits for any earlier helper and frees its unclaimed tune, so at most one tune is held.
    Vergeet();
    BezigPad = pad;
    Bezig = std::async(std::launch::async,
                       [naam = QFile::encodeName(pad)] { return Mix_LoadMUS(naam.constData()); });
}

void Voorlader::Wacht()
{
    if (!Bezig.valid())
        return;
    Klaar = Bezig.get();
    KlaarPad = BezigPad;
}

Mix_Music* Voorlader::Neem(const QString& pad)
{
    Wacht();
    Mix_Music* muziek = nullptr;
    // The swap takes the tune out of Klaar, so the Vergeet below does not free it.
    if (Klaar && KlaarPad == pad)
        std::swap(muziek, Klaar);
    Vergeet();
    return muziek;
}

void Voorlader::Vergeet()
{
    Wacht();
    if (Klaar)
        Mix_FreeMusic(Klaar);
    Klaar = nullptr;
    KlaarPad.clear();
}
