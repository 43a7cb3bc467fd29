#pragma once

#include "basis/Meldingen.h"

class Voorlezer;

// Every message box read aloud, its title and its text, while it is open; closing it
// silences what it still had to say. Lies around the program's own boxes.
class VoorleesMeldingen : public Meldingen
{
public:
    VoorleesMeldingen(Meldingen& boxen, Voorlezer& voorlezer) : Boxen(boxen), Lezer(voorlezer) {}
    void Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon) override;

private:
    Meldingen& Boxen;
    Voorlezer& Lezer;
};
