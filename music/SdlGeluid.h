#pragma once

#include "music/Geluid.h"

// The effects on SDL2_mixer: one fixed channel, so a new effect cuts off the old one.
class SdlGeluid : public Geluid
{
public:
    SdlGeluid();
    ~SdlGeluid() override;
    void Speel(Effect effect) override;

private:
    struct Intern;
    Intern* d;
};
