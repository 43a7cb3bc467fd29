#include "games/spel6/Sleepplek.h"

QPoint Sleepplek::Plaats(const QRect& bijWijzer, const std::vector<QRect>& antwoorden, int doel)
{
    const int breedte = bijWijzer.width();
    if (doel >= 0 && doel < int(antwoorden.size())) {
        const QRect& naast = antwoorden[std::size_t(doel)];
        return {naast.left() - Tussenruimte - breedte,
                naast.top() + (naast.height() - bijWijzer.height()) / 2};
    }
    // Pushed left past every answer card it would cover; once past one it may meet another of
    // a neighbouring row, so again until it covers none.
    QRect plek = bijWijzer;
    for (bool verschoven = true; verschoven;) {
        verschoven = false;
        for (const QRect& antwoord : antwoorden) {
            if (plek.intersects(antwoord)) {
                plek.moveLeft(antwoord.left() - Tussenruimte - breedte);
                verschoven = true;
            }
        }
    }
    return plek.topLeft();
}
