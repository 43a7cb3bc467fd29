#pragma once

#include <QString>
#include <vector>

// The rules that the two card games (memory blocks and drag to the answer) share, without a
// window: the two cards of a pair, the draws, the fixed arrangements and the words of the
// score line.
class Kaartregels
{
public:
    struct Paar {
        QString vraag;
        QString antwoord;
    };
    // The question card and the answer card of multiplier k in the table: "4 x 5 =" and
    // "20" for multiplication, "20 : 5 =" and "4" for division. `operand` is the symbol
    // that the last reset chose ("x" or ":").
    static Paar MaakPaar(bool maal, int tafel, int k, const QString& operand);
    // The question on a question card as the other games show a question: "4 x 5" for the
    // card "4 x 5 =".
    static QString Vraag(const QString& vraagkaart);

    // Where the cards lie: for each position of the first row or column, the index of the
    // pair whose card lies there, and likewise for the second.
    struct Schikking {
        std::vector<int> eerste;
        std::vector<int> tweede;
    };
    // Game 5: five arrangements of the top row (questions) and the bottom row (answers).
    static const std::vector<Schikking>& SchikkingenBlokjes();
    // Game 6: five arrangements of the left column (questions) and the right one (answers).
    static const std::vector<Schikking>& SchikkingenSlepen();

    // The score line after a number of turns: the score, "punt in" or "punten in" and the
    // turns with their word. The words follow the turns, not the score: "punt in" and
    // "1 beurt" after exactly one turn, "punten in" and "n beurten" otherwise.
    struct Scoreregel {
        QString score;
        QString puntwoord;
        QString beurten;
    };
    static Scoreregel Score(int score, int beurten);
};
