#pragma once

#include "music/Geluid.h"

#include <QString>

class Geluidskaart;

// The effects on SDL2_mixer: one fixed channel, so a new effect cuts off the old one.
class SdlGeluid : public Geluid
{
public:
    // Loads goed2.wav, fout.wav and applaus2.wav once from `map` (the Geluid folder, path
    // without a trailing slash), for the device of `kaart`.
    SdlGeluid(Geluidskaart& kaart, const QString& map);
    ~SdlGeluid() override;
    void Speel(Effect effect) override;

private:
    struct Intern;
    Intern* d;
};
