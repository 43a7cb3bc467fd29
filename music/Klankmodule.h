#pragma once

#include "music/Geluidsopstart.h"

#include <QString>

// The sound library beside the program (libzrd_klank.so: SDL2_mixer, FluidSynth and the
// some sixty libraries behind them). The program opens it on its helper thread, so that
// none of that is loaded before the first window.
class Klankmodule
{
public:
    // The folder of the program file; known before the application object exists.
    static QString ProgrammaMap();
    // Opens the library and through it the audio device, the player and the effects.
    // Null when the library or the sound cannot be had: the program then plays silently.
    static std::unique_ptr<Geluidsopstart::Klank> Open();
};
