#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Opens the audio device for the whole program (music and effects) and closes it at
// the end. Without a usable device it falls back to SDL's silent dummy driver, so the
// program always goes on.
//
// Silence costs nothing: once neither the music nor an effect has sounded for RustNaMs, a
// thread of its own closes the device, so that SDL's audio thread (which would otherwise
// mix silence about 43 times a second) and the sound server rest. Wek opens it again
// before the next sound; SDL's pause would not do, since SDL 2 keeps a paused device's
// thread running and writing silence.
class Geluidskaart
{
public:
    // The music, filled in on SDL's audio thread like SDL_mixer's music hook.
    class Muziekbron
    {
    public:
        virtual ~Muziekbron() = default;
        // Adds the music to the cleared stream; false once nothing sounds any more.
        virtual bool Vul(std::uint8_t* stroom, int lengte) = 0;
    };
    // Sees every buffer as it leaves the mixer, on SDL's audio thread.
    using Luisteraar = std::function<void(const std::uint8_t* stroom, int lengte)>;

    static constexpr int RustNaMs = 1000;

    Geluidskaart();
    ~Geluidskaart();
    Geluidskaart(const Geluidskaart&) = delete;
    Geluidskaart& operator=(const Geluidskaart&) = delete;

    // False when not even the dummy driver could be opened; music and effects then
    // stay silent.
    bool IsOpen() const;
    // The device's format, fixed at the first opening and kept on every later one.
    int Frequentie() const;
    int Kanalen() const;
    int Buffer() const;

    // Starts a sound: opens the device again when it rests, starts its silence count anew
    // and runs `doe` with SDL_mixer's channels. False (and `doe` not run) when the device
    // cannot be had.
    bool Wek(const std::function<void()>& doe = {});
    // Runs `doe` with SDL_mixer's channels while the device is open; not while it rests,
    // when there is nothing on them. True when it ran.
    bool AlsOpen(const std::function<void()>& doe);
    // True while the device is closed because nothing sounds.
    bool Rust() const;

    void ZetMuziek(Muziekbron* bron);
    // The music at a quarter of its strength, while something is read aloud; from any thread.
    void ZetMuziekDemping(bool zachter);
    // True when the device is SDL's silent driver: nothing is heard, whatever plays.
    bool Stil() const;
    void ZetLuisteraar(Luisteraar luisteraar);

private:
    struct Intern;
    std::unique_ptr<Intern> d;
};
