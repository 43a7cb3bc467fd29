#pragma once

#include <QString>

// The SoundFont the tunes are played with: the build cuts the General MIDI SoundFont of the
// timgm6mb-soundfont package down to the instruments the tunes select and places the cut
// file beside the program; without it the whole file serves, and sounds the same.
class Klankbank
{
public:
    static QString Heel();
    // Where the cut file stands: beside the program (path of its folder, no trailing slash).
    static QString Uitsnede(const QString& programmaMap);
    // The cut file when it is there, else the whole one.
    static QString Pad(const QString& programmaMap);
};
