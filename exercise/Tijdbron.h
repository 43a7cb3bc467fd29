#pragma once

#include <QtGlobal>

// The time a game screen reads: milliseconds on a clock that never jumps, so that only the
// distance between two readings means something. Handed in, so tests can set the time.
class Tijdbron
{
public:
    virtual ~Tijdbron() = default;
    virtual qint64 Nu() = 0;
};
