/*
 * Replaces a QLabel's own painting with an outlined line of text: parented to the label, the
 * filter catches each paint event, stamps the text in the rim colour at the 24 offsets of a 5 by 5
 * pixel square around it, then draws it once in the label's foreground colour.
 */
#include "exercise/Tekstrand.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace
{

// The rim's width in pixels.
constexpr int Breedte = 2;

} // namespace

Tekstrand::Tekstrand(QLabel* label, const QColor& rand) : QObject(label), Rand(rand)
{
    label->installEventFilter(this);
}

bool Tekstrand::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() != QEvent::Paint)
        return QObject::eventFilter(object, gebeurtenis);
    auto* label = static_cast<QLabel*>(object);
    // Where and how QLabel itself puts a plain line of text: its contents, its alignment.
    QPainter schilder(label);
    schilder.setFont(label->font());
    const QRect vak = label->contentsRect();
    const int vlaggen = static_cast<int>(label->alignment()) | Qt::TextSingleLine;
    schilder.setPen(Rand);
    for (int dx = -Breedte; dx <= Breedte; ++dx) {
        for (int dy = -Breedte; dy <= Breedte; ++dy) {
            if (dx != 0 || dy != 0)
                schilder.drawText(vak.translated(dx, dy), vlaggen, label->text());
        }
    }
    schilder.setPen(label->palette().color(label->foregroundRole()));
    schilder.drawText(vak, vlaggen, label->text());
    // Returning true keeps QLabel from painting its own text over the outline.
    return true;
}
