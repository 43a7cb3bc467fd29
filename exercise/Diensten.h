#pragma once

class Antwoordverslag;
class Geluid;
class Meldingen;
class Oefenkeuze;
class Tijdbron;
class Toeval;
class Voorlezer;
class frmMuziek;

// What a game screen needs from outside: random draws, message boxes, sound effects, the
// music holder, the time, where each judged answer goes, and who chooses the questions when
// the child practises what it does not know yet, and what reads aloud (none: nothing is
// read). Handed in at construction, so tests can pass fakes.
struct Diensten {
    Toeval& toeval;
    Meldingen& meldingen;
    Geluid& geluid;
    frmMuziek& muziek;
    Tijdbron& tijd;
    Antwoordverslag& verslag;
    Oefenkeuze& keuze;
    Voorlezer* voorlezer = nullptr;
};
