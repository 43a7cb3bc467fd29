#pragma once

#include "basis/Besturing.h"

#include <vector>

// Layout rows that several game screens share, with the look they have in every game; a
// game places them where its screen wants them (positions in twips).
class Spelrijen
{
public:
    // "Starten" at the top left.
    static Besturing Starten();
    // The table line: "de tafel van" and the table number lblVraag2 beside it.
    static Besturing TafelTekst(const char* naam = "lblVraag4");
    static Besturing TafelGetal();

    // The question, for example 7 x 5, in large red letters.
    static Besturing Vraag(const char* naam, int x, int y);
    // "hoeveel is" above the question.
    static Besturing HoeveelIs(const char* naam, int x, int y);
    // The typed answer: "tik je antwoord in", the answer box txtAntwoord and "Juist ?".
    static Besturing TikJeAntwoordIn(const char* naam, int x, int y);
    static Besturing Antwoordvak(int x, int y);
    static Besturing Juist(int x, int y);
    // "Volgende", disabled and hidden until an answer is judged.
    static Besturing Volgende(int x, int y);
    // The mark imgControle, and the never-shown faces it copies.
    static Besturing Controle(int x, int y);
    static std::vector<Besturing> Gezichten(int xGoed, int xFout, int y);

    // "je score :", underlined, before a score.
    static Besturing JeScore(const char* naam, int x, int y);
    // A count in a score line, sized to its text from a one-digit box (left-aligned; a
    // score before "op" adds .Rechts()), and the "op" between two counts.
    static Besturing Telling(const char* naam, int x, int y);
    static Besturing Op(const char* naam, int x, int y);
    // The running score line "je score :" lblScore5, lblScore2, "op" lblScore6 and
    // lblAantalOefeningen; `y` is the top of the numbers, the words sit 120 twips lower.
    static std::vector<Besturing> LopendeScore(int y);
    // The final score line "je score :" lblScore3, lblScore and "op 10" lblScore4.
    static std::vector<Besturing> Eindscore(int xTekst, int xScore, int xOp10, int y);
    // The result list of a series; its columns are set by the series.
    static Besturing Resultatenlijst(int x, int y);
};
