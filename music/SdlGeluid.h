#pragma once

#include "music/Geluid.h"

#include <QString>

// The effects on SDL2_mixer: one fixed channel, so a new effect cuts off the old one.
class SdlGeluid : public Geluid
{
public:
    // Loads goed2.wav, fout.wav and applaus2.wav once from the Geluid folder beside the
    // program. Make it after the audio device is open.
    SdlGeluid();
    // The same from another folder (path without a trailing slash).
    explicit SdlGeluid(const QString& map);
    ~SdlGeluid() override;
    void Speel(Effect effect) override;

private:
    struct Intern;
    Intern* d;
};
