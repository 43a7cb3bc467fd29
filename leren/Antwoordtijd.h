#pragma once

#include "exercise/Antwoordrecord.h"

#include <optional>

// Which answer times say how quickly a child recalls a sum. Game 1 (type the answer), game 3
// (a tile's question, typed), the diploma test (7) and mixed practice (8) time from the
// question shown to the answer given: a recall time. The others time something else as well: game 2 waits for the balloons to
// rise into view, game 4 for the hats to show their numbers, game 5 runs from the first card
// turned to the second (a search of the memory), game 6 from the drop before (choosing and
// dragging a card). Only recall times count as time, for "vlug" in the overview and in the
// model; a right or wrong answer from any game counts as right or wrong.
class Antwoordtijd
{
public:
    static bool IsHerinnering(int spel);
    // The answer's time as a recall time: nothing for a game that does not time recall, or for
    // the clock running out (which the model counts at the limit).
    static std::optional<qint64> Herinneringstijd(const Antwoordrecord& antwoord);
};
