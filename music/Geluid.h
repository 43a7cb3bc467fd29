#pragma once

// The short sound effects played when an answer is judged. Asynchronous: the call
// returns at once, and a new effect cuts off the one still playing.
class Geluid
{
public:
    enum class Effect { Goed, Fout, Applaus };

    virtual ~Geluid() = default;
    virtual void Speel(Effect effect) = 0;
};
