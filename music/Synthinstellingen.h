#pragma once

#include <fluidsynth.h>

// The synthesizer's settings, one place for the player and for the test that renders the
// tunes with both SoundFonts.
class Synthinstellingen
{
public:
    // New settings for a synthesizer at this sample rate; the caller deletes them.
    static fluid_settings_t* Maak(double frequentie);
};
