#pragma once

#include "music/Geluid.h"

#include <QList>

// Hears nothing; remembers which effects were asked for.
class NepGeluid : public Geluid
{
public:
    QList<Effect> Gespeeld;
    void Speel(Effect effect) override { Gespeeld.append(effect); }
};
