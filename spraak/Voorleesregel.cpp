#include "spraak/Voorleesregel.h"

bool Voorleesregel::Vervangt(Soort nieuw, Soort oud)
{
    switch (nieuw) {
    case Soort::Uitleg:
    case Soort::Opdracht:
    case Soort::Oordeel:
        // What the child pointed at, a new series, an answer: all that was said before is stale.
        return true;
    case Soort::Vraag:
        // A new question after an instruction or a verdict waits for it (the time-out's
        // "de tijd is om" before the next question); an older question is stale.
        return oud == Soort::Vraag || oud == Soort::Uitleg;
    case Soort::Melding:
        // A box waits for the verdict that led to it.
        return oud == Soort::Uitleg;
    }
    return true;
}
