#pragma once

class Antwoordverslag;
class Geluid;
class Meldingen;
class Tijdbron;
class Toeval;
class frmMuziek;

// What a game screen needs from outside: random draws, message boxes, sound effects, the
// music holder, the time, and where each judged answer goes. Handed in at construction, so
// tests can pass fakes.
struct Diensten {
    Toeval& toeval;
    Meldingen& meldingen;
    Geluid& geluid;
    frmMuziek& muziek;
    Tijdbron& tijd;
    Antwoordverslag& verslag;
};
