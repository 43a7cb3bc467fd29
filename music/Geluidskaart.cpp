#include "music/Geluidskaart.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace
{

// 22050 Hz keeps the MIDI synthesis well under 1 % of a core; the General MIDI sound
// font's own samples hold little above its 11 kHz limit. 1024 frames (46 ms) keeps an
// effect close to the click that caused it.
constexpr int Frequentie = 22050;
constexpr int Buffer = 1024;

bool OpenApparaat()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(Frequentie, MIX_DEFAULT_FORMAT, 2, Buffer) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

Geluidskaart::Geluidskaart()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop this program never
    // reads, and the program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open = OpenApparaat();
    if (!Open) {
        // No sound card (or none free): play into SDL's silent driver so that every
        // call still works and the program goes on.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Open = OpenApparaat();
    }
    if (Open)
        Mix_ReserveChannels(1);
}

Geluidskaart::~Geluidskaart()
{
    if (Open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}
