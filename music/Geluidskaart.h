#pragma once

// Opens the audio device for the whole program (music and effects) and closes it at
// the end. Without a usable device it falls back to SDL's silent dummy driver, so the
// program always goes on.
class Geluidskaart
{
public:
    Geluidskaart();
    ~Geluidskaart();
    Geluidskaart(const Geluidskaart&) = delete;
    Geluidskaart& operator=(const Geluidskaart&) = delete;

    // False when not even the dummy driver could be opened; music and effects then
    // stay silent.
    bool IsOpen() const { return Open; }

private:
    bool Open = false;
};
