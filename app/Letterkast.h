#pragma once

#include <thread>

// The desktop's font list (fontconfig: its settings and the cache of every font installed),
// read on a thread of its own while the screen is read and Qt starts, instead of by the first
// label of the splash: the splash's letters then cost only the choice of a font. Qt asks
// fontconfig for the same list and finds it read.
class Letterkast
{
public:
    Letterkast();
    // Waits until the list is read.
    ~Letterkast();
    Letterkast(const Letterkast&) = delete;
    Letterkast& operator=(const Letterkast&) = delete;

private:
    std::thread Lezer;
};
