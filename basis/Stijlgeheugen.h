#pragma once

// Qt's style keeps the pictures of the controls it has drawn (buttons, scroll bars, option
// buttons, text box frames) in one cache for the whole program, each under the palette of
// its control. A screen made anew brings palettes of its own, so what it left there could
// never be drawn again, yet would stay until the cache is full (10 MiB). A screen that is
// created for every opening forgets them when it goes.
class Stijlgeheugen
{
public:
    // Empties the cache; controls still on screen draw theirs again at their next paint.
    static void Vergeet();
};
