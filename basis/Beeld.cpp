#include "basis/Beeld.h"

#include <QPainter>
#include <QStyle>

Beeld::Beeld(QWidget* ouder) : Klikbaar(ouder) {}

const QPixmap& Beeld::Uitgerekt(QSize maat)
{
    const qreal schaal = devicePixelRatioF();
    const QSize apparaat(qRound(maat.width() * schaal), qRound(maat.height() * schaal));
    if (GeschaaldVan != pixmap().cacheKey() || Geschaald.size() != apparaat ||
        Geschaald.devicePixelRatio() != schaal) {
        // As Qt's label scales it.
        Geschaald = QPixmap::fromImage(
            pixmap().toImage().scaled(apparaat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        Geschaald.setDevicePixelRatio(schaal);
        GeschaaldVan = pixmap().cacheKey();
    }
    return Geschaald;
}

void Beeld::paintEvent(QPaintEvent* gebeurtenis)
{
    if (pixmap().isNull()) {
        Geschaald = QPixmap();
        Klikbaar::paintEvent(gebeurtenis);
        return;
    }
    if (isEnabled() && !hasScaledContents()) {
        Klikbaar::paintEvent(gebeurtenis);
        return;
    }
    if (isEnabled()) {
        QPainter schilder(this);
        drawFrame(&schilder);
        const QRect vak = contentsRect();
        schilder.drawPixmap(vak.topLeft(), Uitgerekt(vak.size()));
        TekenRand(schilder);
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
