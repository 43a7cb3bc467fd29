#pragma once

#include "music/Geluidsopstart.h"

// The sound of the program on SDL2_mixer: the audio device, the background player and the
// effects, opened in that order and closed the other way round. It lives in the library
// libzrd_klank.so, which the program opens through Klankmodule.
class SdlKlank : public Geluidsopstart::Klank
{
public:
    // Opens all three, with the effects and the sound font found beside the program in
    // `programmaMap`; without a sound card on SDL's silent driver. Null only when not even
    // that could be opened.
    static std::unique_ptr<Geluidsopstart::Klank> Open(const QString& programmaMap);

    ~SdlKlank() override;
    MediaSpeler& Speler() override;
    Geluid& Effecten() override;
    Stem* Spraak() override;

private:
    explicit SdlKlank(const QString& programmaMap);
    struct Intern;
    std::unique_ptr<Intern> d;
};
