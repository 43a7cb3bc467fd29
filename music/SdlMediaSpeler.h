#pragma once

#include "music/MediaSpeler.h"

// The background player on SDL2_mixer (MIDI through FluidSynth). A missing or
// unreadable file leaves it silent and stopped.
class SdlMediaSpeler : public MediaSpeler
{
public:
    SdlMediaSpeler();
    // Starts opening a tune on a helper thread (see Voorlader), so that a later
    // ZetBestand with the same path finds it ready. Call it as early as the audio device
    // is open, e.g. before the first window is built.
    static void VoorLaden(const QString& pad);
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
