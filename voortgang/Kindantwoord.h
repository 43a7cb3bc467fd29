#pragma once

#include "exercise/Antwoordrecord.h"

// One answer on its way to the store: whose it is and when it arrived.
struct Kindantwoord {
    QString Naam;          // blanks around it dropped
    qint64 TijdstipMs = 0; // milliseconds since 1970, UTC
    Antwoordrecord Antwoord;
};
