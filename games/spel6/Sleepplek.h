#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

// Where the dragged question card of game 6 stands. Over an answer card it docks beside it, on
// its left at its height, so the pair reads as the sum a drop would make ("7 x 5 =" next to
// "40"); elsewhere it hangs where the child holds it, but never over an answer card: it
// stops at their left side. So the dragged card never hides an answer's text.
class Sleepplek
{
public:
    // The room between a docked card and its answer card, in pixels.
    static constexpr int Tussenruimte = 4;

    // `bijWijzer`: the card where the pointer holds it; `antwoorden`: the answer cards in
    // view; `doel`: the index among them of the card the drag is over, or -1.
    static QPoint Plaats(const QRect& bijWijzer, const std::vector<QRect>& antwoorden, int doel);
};
