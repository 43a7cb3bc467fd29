#pragma once

#include "music/MediaSpeler.h"

class Geluidskaart;

// The background player: FluidSynth plays the MIDI file into SDL2_mixer's music stream, so
// that music and effects share the one audio device. It loads the sound font (Klankbank),
// but an instrument's samples only once a tune chooses it. A missing or unreadable file, or
// no sound font, leaves it silent and stopped. While it plays, the device does not rest.
class SdlMediaSpeler : public MediaSpeler
{
public:
    SdlMediaSpeler(Geluidskaart& kaart, const QString& klankbank);
    ~SdlMediaSpeler() override;
    SdlMediaSpeler(const SdlMediaSpeler&) = delete;
    SdlMediaSpeler& operator=(const SdlMediaSpeler&) = delete;

    void ZetBestand(const QString& pad) override;
    void ZetAantalKeer(int keer) override;
    void Speel() override;
    void Stop() override;
    int Toestand() const override;

private:
    struct Intern;
    Intern* d;
};
