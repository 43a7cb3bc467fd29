#pragma once

#include <QString>

// The tune table: every tune number with its MIDI file in the Geluid folder.
class Deuntjes
{
public:
    // The start tune, played at start-up and never chosen or drawn.
    static constexpr int StartDeuntje = 8;

    // The file name with its leading slash, e.g. "/cooleys.mid"; empty when no tune
    // has this number.
    static QString Bestand(int nummer);
    // The full path of the tune beside the program; empty when no tune has this number.
    static QString Pad(int nummer);
};
