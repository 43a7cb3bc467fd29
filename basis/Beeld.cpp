#include "basis/Beeld.h"

#include <QPainter>
#include <QStyle>

Beeld::Beeld(QWidget* ouder) : Klikbaar(ouder) {}

void Beeld::paintEvent(QPaintEvent* gebeurtenis)
{
    if (isEnabled() || pixmap().isNull()) {
        Klikbaar::paintEvent(gebeurtenis);
        return;
    }
    // Disabled, a picture keeps its colours (Qt would grey it out): a hat that was
    // clicked only stops answering clicks, it still looks like a hat.
    QPainter schilder(this);
    drawFrame(&schilder);
    const QRect vak = contentsRect();
    if (hasScaledContents()) {
        // Smooth as Qt draws an enabled one, where the picture is scaled to the screen.
        schilder.setRenderHint(QPainter::SmoothPixmapTransform,
                               devicePixelRatioF() != 1 || pixmap().devicePixelRatio() != 1);
        schilder.drawPixmap(vak, pixmap());
    } else
        style()->drawItemPixmap(&schilder, vak, alignment(), pixmap());
    TekenRand(schilder);
}
