#include "music/SdlMediaSpeler.h"

#include "basis/Paden.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>


#include <algorithm>
#include <mutex>
#include <vector>

namespace
{

// Far above any tune the program carries (the longest is a few kilobytes).
constexpr qint64 MaximumMidi = 4 << 20;

constexpr const char* Klankbank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// As loud as the tunes were through SDL_mixer's own MIDI player at full music volume.
constexpr double Versterking = 1.2;

// A file that is plainly no standard MIDI file is turned away at once; a file with a good
// header and a broken body is found out by the MIDI player as it starts, and stops it.
bool IsMidi(const QByteArray& inhoud)
{
    return inhoud.startsWith("MThd");
}

} // namespace

struct SdlMediaSpeler::Intern {
    // Held by SDL's audio thread while it fills the music stream, and by every call.
    std::mutex Slot;
    fluid_settings_t* Instellingen = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_player_t* Speler = nullptr;
    int Kanalen = 2;
    std::vector<short> Rechts;
    QString Pad;
    QByteArray Midi;
    // Played once unless told otherwise, as a fresh player does.
    int AantalKeer = 1;
    bool Gehaakt = false;

    bool Speelt() const
    {
        return Speler && fluid_player_get_status(Speler) == FLUID_PLAYER_PLAYING;
    }

    void GooiSpelerWeg()
    {
        if (!Speler)
            return;
        fluid_player_stop(Speler);
        delete_fluid_player(Speler);
        Speler = nullptr;
        fluid_synth_all_sounds_off(Synth, -1);
    }

    // SDL_mixer has cleared the stream; the synthesizer writes its tune into it. It also
    // runs while a stopped tune's last notes die away, and not at all after that.
    static void SDLCALL Vul(void* wie, Uint8* stroom, int lengte)
    {
        auto* d = static_cast<Intern*>(wie);
        std::lock_guard<std::mutex> slot(d->Slot);
        if (!d->Speelt() && fluid_synth_get_active_voice_count(d->Synth) == 0)
            return;
        const int beelden = lengte / int(sizeof(short)) / d->Kanalen;
        auto* monsters = reinterpret_cast<short*>(stroom);
        if (d->Kanalen >= 2) {
            fluid_synth_write_s16(d->Synth, beelden, monsters, 0, d->Kanalen, monsters, 1,
                                  d->Kanalen);
        } else {
            d->Rechts.resize(size_t(beelden));
            fluid_synth_write_s16(d->Synth, beelden, monsters, 0, 1, d->Rechts.data(), 0, 1);
        }
    }
};

SdlMediaSpeler::SdlMediaSpeler() : d(new Intern)
{
    int frequentie = 0;
    int kanalen = 0;
    Uint16 formaat = 0;
    if (!Mix_QuerySpec(&frequentie, &formaat, &kanalen) || formaat != AUDIO_S16SYS)
        return;
    // FluidSynth would otherwise tell the terminal about every odd MIDI file.
    for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(niveau, nullptr, nullptr);
    d->Kanalen = kanalen;
    d->Instellingen = new_fluid_settings();
    fluid_settings_setnum(d->Instellingen, "synth.sample-rate", frequentie);
    fluid_settings_setnum(d->Instellingen, "synth.gain", Versterking);
    // Reverb and chorus cost more than the whole synthesis of these small tunes.
    fluid_settings_setint(d->Instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(d->Instellingen, "synth.chorus.active", 0);
    // Only the instruments a tune chooses are read from the sound font.
    fluid_settings_setint(d->Instellingen, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(d->Instellingen, "synth.lock-memory", 0);
    // Melody, chords and bass sound a dozen notes at most; 256 voices would cost 2 MB.
    fluid_settings_setint(d->Instellingen, "synth.polyphony", 64);
    // Every repeat of a tune keeps its instruments instead of reading them in again.
    fluid_settings_setint(d->Instellingen, "player.reset-synth", 0);
    d->Synth = new_fluid_synth(d->Instellingen);
    if (!d->Synth || fluid_synth_sfload(d->Synth, Klankbank, 1) == FLUID_FAILED) {
        if (d->Synth)
            delete_fluid_synth(d->Synth);
        d->Synth = nullptr;
        return;
    }
    Mix_HookMusic(&Intern::Vul, d);
    d->Gehaakt = true;
}

SdlMediaSpeler::~SdlMediaSpeler()
{
    // Once unhooked (SDL_mixer holds the audio thread while it does so), no stream is
    // filled any more.
    if (d->Gehaakt)
        Mix_HookMusic(nullptr, nullptr);
    if (d->Synth) {
        d->GooiSpelerWeg();
        delete_fluid_synth(d->Synth);
    }
    if (d->Instellingen)
        delete_fluid_settings(d->Instellingen);
    delete d;
}

void SdlMediaSpeler::ZetBestand(const QString& pad)
{
    // The same file again keeps the tune already read; Speel starts it from the top.
    if (pad == d->Pad && !d->Midi.isEmpty())
        return;
    // A named pipe or any other non-file in the tune's place counts as missing.
    const QByteArray inhoud = Paden::Lees(pad, MaximumMidi);
    std::lock_guard<std::mutex> slot(d->Slot);
    if (d->Synth)
        d->GooiSpelerWeg();
    d->Pad = pad;
    // A missing or unreadable file leaves no tune: the player stays silent and stopped.
    d->Midi = IsMidi(inhoud) ? inhoud : QByteArray();
}

void SdlMediaSpeler::ZetAantalKeer(int keer)
{
    d->AantalKeer = keer;
}

void SdlMediaSpeler::Speel()
{
    std::lock_guard<std::mutex> slot(d->Slot);
    if (!d->Synth || d->Midi.isEmpty())
        return;
    // Every play starts the tune from the top with a fresh synthesizer state, as a new file.
    d->GooiSpelerWeg();
    fluid_synth_system_reset(d->Synth);
    d->Speler = new_fluid_player(d->Synth);
    if (!d->Speler)
        return;
    fluid_player_add_mem(d->Speler, d->Midi.constData(), size_t(d->Midi.size()));
    // The MIDI player counts plays, not repeats: 20 plays the tune 20 times.
    fluid_player_set_loop(d->Speler, std::max(1, d->AantalKeer));
    fluid_player_play(d->Speler);
}

void SdlMediaSpeler::Stop()
{
    std::lock_guard<std::mutex> slot(d->Slot);
    if (d->Synth)
        d->GooiSpelerWeg();
}

int SdlMediaSpeler::Toestand() const
{
    std::lock_guard<std::mutex> slot(d->Slot);
    return d->Speelt() ? Speelt : Gestopt;
}
