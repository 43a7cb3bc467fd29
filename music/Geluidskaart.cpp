#include "music/Geluidskaart.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace
{

// 22050 Hz keeps the MIDI synthesis well under 1 % of a core; the General MIDI sound
// font's own samples hold little above its 11 kHz limit. 512 frames (23 ms) bring an
// effect out of the mixer within 30 ms of the click that caused it.
constexpr int Frequentie = 22050;
constexpr int Beelden = 512;

} // namespace

struct Geluidskaart::Intern {
    // Held while the device opens or closes, and around every use of the mixer's channels
    // (SDL_mixer frees them on closing). Never taken on SDL's audio thread: closing waits
    // for that thread.
    mutable std::mutex Slot;
    bool Bruikbaar = false;
    bool Geopend = false;
    int Frequentie = 0;
    Uint16 Formaat = 0;
    int Kanalen = 0;
    int RustNaBuffers = 1;

    // Set on the audio thread, read by the resting thread.
    std::atomic<int> StilleBuffers{0};
    std::atomic<Muziekbron*> Muziek{nullptr};
    std::atomic<bool> Demping{false};
    // Read by the screens at every utterance: never behind the device's lock.
    std::atomic<bool> StilleDriver{false};
    std::mutex LuisterSlot;
    Luisteraar Luisteraar_;

    std::mutex Seinslot;
    std::condition_variable Sein;
    bool Stil = false;
    bool Stoppen = false;
    std::thread Rustbewaker;

    bool OpenMixer(int frequentie, Uint16 formaat, int kanalen, int toegestaan)
    {
        if (Mix_OpenAudioDevice(frequentie, formaat, kanalen, Beelden, nullptr, toegestaan) != 0)
            return false;
        // The mixer forgets its channels, the hook and the post-mix function on closing.
        Mix_ReserveChannels(1);
        Mix_HookMusic(&Intern::VulMuziek, this);
        Mix_SetPostMix(&Intern::NaMix, this);
        StilleBuffers = 0;
        Geopend = true;
        return true;
    }

    bool OpenApparaat()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (!OpenMixer(::Frequentie, MIX_DEFAULT_FORMAT, 2,
                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE)) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_QuerySpec(&Frequentie, &Formaat, &Kanalen);
        const char* driver = SDL_GetCurrentAudioDriver();
        StilleDriver = driver && std::strcmp(driver, "dummy") == 0;
        RustNaBuffers = std::max(1, Frequentie * RustNaMs / 1000 / Beelden);
        return true;
    }

    void SluitMixer()
    {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Geopend = false;
    }

    static void SDLCALL VulMuziek(void* wie, Uint8* stroom, int lengte)
    {
        auto* d = static_cast<Intern*>(wie);
        Muziekbron* bron = d->Muziek;
        if (bron && bron->Vul(stroom, lengte))
            d->StilleBuffers = -1;
        // The effects and the voice are mixed in after this: only the music goes softer.
        if (d->Demping && d->Formaat == AUDIO_S16SYS) {
            auto* monsters = reinterpret_cast<Sint16*>(stroom);
            for (int i = 0; i < lengte / 2; ++i)
                monsters[i] = static_cast<Sint16>(monsters[i] / 4);
        }
    }

    // After the music and the effects are mixed: counts the buffers in which nothing sounded.
    static void SDLCALL NaMix(void* wie, Uint8* stroom, int lengte)
    {
        auto* d = static_cast<Intern*>(wie);
        {
            std::lock_guard<std::mutex> slot(d->LuisterSlot);
            if (d->Luisteraar_)
                d->Luisteraar_(stroom, lengte);
        }
        // -1: the music sounded in this buffer.
        if (d->StilleBuffers < 0 || Mix_Playing(-1) > 0) {
            d->StilleBuffers = 0;
            return;
        }
        if (++d->StilleBuffers == d->RustNaBuffers) {
            {
                std::lock_guard<std::mutex> sein(d->Seinslot);
                d->Stil = true;
            }
            d->Sein.notify_one();
        }
    }

    // Sleeps until the audio thread reports silence, then closes the device unless a
    // sound has started meanwhile.
    void Bewaak()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> sein(Seinslot);
                Sein.wait(sein, [this] { return Stil || Stoppen; });
                if (Stoppen)
                    return;
                Stil = false;
            }
            std::lock_guard<std::mutex> slot(Slot);
            if (Geopend && StilleBuffers >= RustNaBuffers)
                SluitMixer();
        }
    }
};

Geluidskaart::Geluidskaart() : d(new Intern)
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop this program never
    // reads, and the program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    d->Bruikbaar = d->OpenApparaat();
    if (!d->Bruikbaar) {
        // No sound card (or none free): play into SDL's silent driver so that every
        // call still works and the program goes on.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        d->Bruikbaar = d->OpenApparaat();
    }
    if (d->Bruikbaar)
        d->Rustbewaker = std::thread([this] { d->Bewaak(); });
}

Geluidskaart::~Geluidskaart()
{
    if (d->Rustbewaker.joinable()) {
        {
            std::lock_guard<std::mutex> sein(d->Seinslot);
            d->Stoppen = true;
        }
        d->Sein.notify_one();
        d->Rustbewaker.join();
    }
    // Shut down in the order they were started: the mixer's device, the mixer's decoders,
    // then SDL itself once no part of it is in use, since its hints and bookkeeping stay
    // allocated until SDL_Quit.
    if (d->Geopend) {
        Mix_HaltMusic();
        d->SluitMixer();
    }
    Mix_Quit();
    if (d->Bruikbaar)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

bool Geluidskaart::IsOpen() const
{
    return d->Bruikbaar;
}

int Geluidskaart::Frequentie() const
{
    return d->Frequentie;
}

int Geluidskaart::Kanalen() const
{
    return d->Kanalen;
}

int Geluidskaart::Buffer() const
{
    return Beelden;
}

bool Geluidskaart::Wek(const std::function<void()>& doe)
{
    std::lock_guard<std::mutex> slot(d->Slot);
    if (!d->Bruikbaar)
        return false;
    if (d->Geopend)
        d->StilleBuffers = 0;
    // Exactly the format of the first opening: the effects were converted to it and the
    // synthesizer renders at its rate. SDL converts if the device itself has changed.
    else if (!d->OpenMixer(d->Frequentie, d->Formaat, d->Kanalen, 0))
        return false;
    if (doe)
        doe();
    return true;
}

bool Geluidskaart::AlsOpen(const std::function<void()>& doe)
{
    std::lock_guard<std::mutex> slot(d->Slot);
    if (!d->Geopend)
        return false;
    doe();
    return true;
}

bool Geluidskaart::Rust() const
{
    std::lock_guard<std::mutex> slot(d->Slot);
    return d->Bruikbaar && !d->Geopend;
}

void Geluidskaart::ZetMuziek(Muziekbron* bron)
{
    // Once set to null, SDL's audio thread is done with the old source: the hook runs
    // under the device's lock, which Mix_HookMusic takes.
    d->Muziek = bron;
    std::lock_guard<std::mutex> slot(d->Slot);
    if (d->Geopend)
        Mix_HookMusic(&Intern::VulMuziek, d.get());
}

void Geluidskaart::ZetMuziekDemping(bool zachter)
{
    d->Demping = zachter;
}

bool Geluidskaart::Stil() const
{
    return d->StilleDriver;
}

void Geluidskaart::ZetLuisteraar(Luisteraar luisteraar)
{
    std::lock_guard<std::mutex> slot(d->LuisterSlot);
    d->Luisteraar_ = std::move(luisteraar);
}
