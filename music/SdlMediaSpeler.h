#pragma once

#include "music/MediaSpeler.h"

// The background player on SDL2_mixer (MIDI through FluidSynth). A missing or
// unreadable file leaves it silent and stopped.
class SdlMediaSpeler : public MediaSpeler
{
public:
    SdlMediaSpeler();
    ~SdlMediaSpeler() override;
    void ZetBestand(const QString& pad) override;
    void ZetAantalKeer(int keer) override;
    void Speel() override;
    void Stop() override;
    int Toestand() const override;

private:
    struct Intern;
    Intern* d;
};
