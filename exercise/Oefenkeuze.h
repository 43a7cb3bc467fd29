#pragma once

#include "exercise/Antwoordrecord.h"

#include <QVector>

// Where a game asks for its questions when the child chose "oefen wat je nog niet kent":
// the multiplier of the next question, or a set for a game that deals several at once.
// The screen does not know who plays nor what is known of the child; handed in at
// construction, so tests can script the choices.
class Oefenkeuze
{
public:
    virtual ~Oefenkeuze() = default;
    // Whether this game can practise what the child does not know yet: only a child who
    // typed a name has a record to choose from.
    virtual bool Beschikbaar() const = 0;
    // The multiplier (1 .. 10) of the next question of `tafel` in `soort`.
    virtual int Kies(Antwoordrecord::Soort soort, int tafel) = 0;
    // `aantal` multipliers at once, none more than `hoogstens` times.
    virtual QVector<int> KiesSet(Antwoordrecord::Soort soort, int tafel, int aantal,
                                 int hoogstens) = 0;
};
