#pragma once

#include <QPixmap>

// The ground of the menu's small picture buttons (the overview's bars, the star, the speech
// balloon): a light rounded square of 36 x 36 design pixels, framed in black, at `schaal`.
namespace Knopvlak
{

QPixmap Maak(qreal schaal);

} // namespace Knopvlak
