#pragma once

// What a new utterance does to the one still sounding or waiting, by their kinds: the rule
// that a child never hears two things at once, nor a question that is no longer on the screen.
class Voorleesregel
{
public:
    enum class Soort {
        Uitleg,   // a menu tile's description, the name box's prompt
        Opdracht, // a game's instruction line as a series starts
        Vraag,    // a question as it appears
        Oordeel,  // the verdict on an answer
        Melding,  // the text of a message box
    };

    // True when `nieuw` cuts off (or drops, while it waits) `oud`; otherwise `nieuw` waits
    // until `oud` has been said.
    static bool Vervangt(Soort nieuw, Soort oud);
};
