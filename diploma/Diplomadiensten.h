#pragma once

class Afdruk;
class Antwoordverslag;
class Geluid;
class Meldingen;
class Tafelgegevens;
class Tijdbron;
class Toeval;

// What the screens of the road to the diploma need from outside, as Diensten is for the
// games: boxes, sounds, the answer clock's time, draws, where each judged answer goes, what is
// known of the child, and the printer. Handed in at construction, so tests pass fakes.
class Voorlezer;

struct Diplomadiensten {
    Meldingen& meldingen;
    Geluid& geluid;
    Tijdbron& tijd;
    Toeval& toeval;
    Antwoordverslag& verslag;
    Tafelgegevens& gegevens;
    Afdruk& afdruk;
    // Reads the questions, verdicts and results aloud while its switch is on; none: silent.
    Voorlezer* voorlezer = nullptr;
};
