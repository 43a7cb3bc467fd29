#pragma once

#include <QString>

struct _Mix_Music;

// Opens one tune on a helper thread while the program builds its first window:
// FluidSynth reads its whole sound font for every tune it opens (about 85 ms here),
// which would otherwise hold up the splash screen.
//
// SDL_mixer is one per process, and so is this. The helper makes a single
// Mix_LoadMUS call and nothing else; every other SDL_mixer call of the program first
// calls Wacht, so no two SDL_mixer calls ever overlap, and the opened tune reaches the
// user-interface thread only after the helper has ended. All functions are called
// from the user-interface thread.
class Voorlader
{
public:
    // Only with the audio device open; a second Start first waits for the first.
    static void Start(const QString& pad);
    // Returns once no helper is running.
    static void Wacht();
    // The tune opened for `pad`, now owned by the caller; nullptr when none was opened
    // for that path (an unclaimed tune for another path is freed).
    static _Mix_Music* Neem(const QString& pad);
    // Frees an unclaimed tune, before the audio device closes.
    static void Vergeet();
};
