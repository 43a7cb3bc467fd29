#include "music/Synthinstellingen.h"

namespace
{

// As loud as the tunes were through SDL_mixer's own MIDI player at full music volume.
constexpr double Versterking = 1.2;

} // namespace

fluid_settings_t* Synthinstellingen::Maak(double frequentie)
{
    fluid_settings_t* instellingen = new_fluid_settings();
    fluid_settings_setnum(instellingen, "synth.sample-rate", frequentie);
    fluid_settings_setnum(instellingen, "synth.gain", Versterking);
    // Reverb and chorus cost more than the whole synthesis of these small tunes.
    fluid_settings_setint(instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(instellingen, "synth.chorus.active", 0);
    // Only the instruments a tune chooses are read from the sound font.
    fluid_settings_setint(instellingen, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(instellingen, "synth.lock-memory", 0);
    // 256 voices would cost 2 MB more. Most tunes sound a dozen voices at most; the strings
    // of ballet.mid briefly ask for some 70, and then the oldest make way, as always.
    fluid_settings_setint(instellingen, "synth.polyphony", 64);
    // Every repeat of a tune keeps its instruments instead of reading them in again.
    fluid_settings_setint(instellingen, "player.reset-synth", 0);
    return instellingen;
}
