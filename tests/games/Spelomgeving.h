#pragma once

#include "exercise/Diensten.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "music/frmMuziek.h"

// Everything a game screen needs from outside, faked: scripted draws, recorded boxes and
// sounds, and a real music holder on a player that plays nothing.
struct Spelomgeving {
    NepToeval toeval;
    NepMeldingen meldingen;
    NepGeluid geluid;
    NepSpeler speler;
    frmMuziek muziek{speler, toeval};
    Diensten diensten{toeval, meldingen, geluid, muziek};
};
