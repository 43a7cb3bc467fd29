/*
 * Builds the descriptions of the controls the game screens share, each a Besturing chained from
 * its name and kind through place, size, alignment, text, colours and letter. Functions that take
 * a name give one look to controls that go by different names on different screens; those that
 * take places let each screen put the same control elsewhere. Every control except the start
 * button is made hidden, and the Volgende and Juist buttons are made disabled as well, so a screen
 * shows and enables them itself.
 */
#include "exercise/Spelrijen.h"

Besturing Spelrijen::Starten()
{
    // No place arguments: the start button stands at the same spot wherever it is used.
    return Besturing("cmdStart", Besturing::Soort::Knop)
        .Op(960, 120)
        .Maat(1935, 795)
        .Tekst("Starten")
        .Achtergrond(0x0000FF00)
        .Letter(21.75);
}

Besturing Spelrijen::TafelTekst(const char* naam)
{
    // The caption ends at 360 + 2280 = 2640, just left of the table's number at 2760.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(360, 360)
        .Maat(2280, 480)
        .Midden()
        .ZelfMaat()
        .Tekst("de tafel van")
        .Voorgrond(0x00C00000)
        .Letter(20.25, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::TafelGetal()
{
    // No text here: the table's number is filled in at run time, in the largest letter.
    return Besturing("lblVraag2", Besturing::Soort::Label)
        .Op(2760, 120)
        .Maat(780, 840)
        .ZelfMaat()
        .Voorgrond(0x000000C0)
        .Letter(36, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Resultatenlijst(int x, int y)
{
    // Only the place varies per screen; the size stays the same everywhere.
    return Besturing("lstOefeningen", Besturing::Soort::Lijst)
        .Op(x, y)
        .Maat(7455, 3975)
        .Voorgrond(0x00C00000)
        .Achtergrond(0x00C0E0FF)
        .Letter(14.25, Besturing::Vet)
        .Verborgen();
}

std::vector<Besturing> Spelrijen::LopendeScore(int y)
{
    // The counts stand at y and "je score :" 120 lower; the first count is right-aligned, so a
    // second digit grows leftwards toward the colon.
    return {
        JeScore("lblScore5", 360, y + 120),
        Telling("lblScore2", 2595, y).Rechts(),
        Op("lblScore6", 3000, y),
        Telling("lblAantalOefeningen", 3840, y),
    };
}

std::vector<Besturing> Spelrijen::Eindscore(int xTekst, int xScore, int xOp10, int y)
{
    using S = Besturing::Soort;
    // Three x values from the screen on one row: the score right-aligned in a 225-wide box, then
    // "op 10" centred.
    return {
        JeScore("lblScore3", xTekst, y),
        Besturing("lblScore", S::Label)
            .Op(xScore, y)
            .Maat(225, 480)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
        Besturing("lblScore4", S::Label)
            .Op(xOp10, y)
            .Maat(1080, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("op 10")
            .Voorgrond(0x000000C0)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
    };
}

Besturing Spelrijen::Volgende(int x, int y)
{
    // Wider than the start and Juist buttons (2175 against 1935), with the same height and letter.
    return Besturing("cmdVolgende", Besturing::Soort::Knop)
        .Op(x, y)
        .Maat(2175, 795)
        .Tekst("Volgende")
        .Achtergrond(0x0000FF00)
        .Letter(21.75)
        .Uitgeschakeld()
        .Verborgen();
}

Besturing Spelrijen::HoeveelIs(const char* naam, int x, int y)
{
    // A centred caption box 2010 wide, in the same letter as the other captions.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(2010, 480)
        .Midden()
        .ZelfMaat()
        .Tekst("hoeveel is")
        .Voorgrond(0x00C00000)
        .Letter(20.25, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Controle(int x, int y)
{
    // A square image box; no picture is set here.
    return Besturing("imgControle", Besturing::Soort::Afbeelding)
        .Op(x, y)
        .Maat(735, 735)
        .Verborgen();
}

std::vector<Besturing> Spelrijen::Gezichten(int xGoed, int xFout, int y)
{
    using S = Besturing::Soort;
    // Two equal image boxes on one row, at xGoed and xFout.
    return {
        Besturing("imgGoed", S::Afbeelding).Op(xGoed, y).Maat(480, 480).Verborgen(),
        Besturing("imgFout", S::Afbeelding).Op(xFout, y).Maat(480, 480).Verborgen(),
    };
}

Besturing Spelrijen::JeScore(const char* naam, int x, int y)
{
    // Shared by lblScore5 and lblScore3; the only control here both bold and underlined.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(1830, 480)
        .Midden()
        .ZelfMaat()
        .Tekst("je score :")
        .Voorgrond(0x00C00000)
        .Letter(20.25, Besturing::Vet | Besturing::Onderlijnd)
        .Verborgen();
}

Besturing Spelrijen::TikJeAntwoordIn(const char* naam, int x, int y)
{
    // The widest of the 480-high captions, at 3420.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(3420, 480)
        .Midden()
        .ZelfMaat()
        .Tekst("tik je antwoord in")
        .Voorgrond(0x00C00000)
        .Letter(20.25, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Antwoordvak(int x, int y)
{
    // The only text box here; unlike the labels it gets no ZelfMaat.
    return Besturing("txtAntwoord", Besturing::Soort::Tekstvak)
        .Op(x, y)
        .Maat(1455, 870)
        .Midden()
        .Achtergrond(0x00C0FFFF)
        .Voorgrond(0x00FF0000)
        .Letter(36, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Juist(int x, int y)
{
    // The same size and letter as the start button.
    return Besturing("cmdControleer", Besturing::Soort::Knop)
        .Op(x, y)
        .Maat(1935, 795)
        .Tekst("Juist ?")
        .Achtergrond(0x0000FFFF)
        .Letter(21.75)
        .Uitgeschakeld()
        .Verborgen();
}

Besturing Spelrijen::Vraag(const char* naam, int x, int y)
{
    // No text here: the question is put in at run time, in the same 36-point bold as the answer
    // box.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(2430, 720)
        .Midden()
        .ZelfMaat()
        .Voorgrond(0x000000C0)
        .Letter(36, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Telling(const char* naam, int x, int y)
{
    // No text here: a count filled in at run time; LopendeScore right-aligns the first one.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(315, 660)
        .ZelfMaat()
        .Voorgrond(0x000000C0)
        .Letter(27.75, Besturing::Vet)
        .Verborgen();
}

Besturing Spelrijen::Op(const char* naam, int x, int y)
{
    // The "op" between the two counts, in their 27.75 letter and height.
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(690, 660)
        .Midden()
        .ZelfMaat()
        .Tekst("op")
        .Voorgrond(0x000000C0)
        .Letter(27.75, Besturing::Vet)
        .Verborgen();
}
