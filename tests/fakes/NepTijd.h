#pragma once

#include "exercise/Tijdbron.h"

// Time the test sets. Unless the test holds it (Vanzelf = 0), a minute passes between any
// two readings: a child who takes its time between two clicks.
class NepTijd : public Tijdbron
{
public:
    qint64 Ms = 0;
    qint64 Vanzelf = 60 * 1000;

    qint64 Nu() override
    {
        Ms += Vanzelf;
        return Ms;
    }
};
