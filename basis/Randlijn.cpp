#include "basis/Randlijn.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace
{

// Draws in device pixels for as long as it lives.
class OpApparaatTekenen
{
public:
    explicit OpApparaatTekenen(QPainter& schilder) : Schilder(schilder)
    {
        Schilder.save();
        Schilder.setRenderHint(QPainter::Antialiasing, false);
        // world x device-inverse: what remains of the painter's own mapping (the ratio,
        // the control's place in its window) is undone.
        Schilder.setWorldTransform(Schilder.deviceTransform().inverted() *
                                   Schilder.worldTransform());
    }
    ~OpApparaatTekenen() { Schilder.restore(); }
    OpApparaatTekenen(const OpApparaatTekenen&) = delete;
    OpApparaatTekenen& operator=(const OpApparaatTekenen&) = delete;

private:
    QPainter& Schilder;
};

// One ring of width `boven` at the top, `links` at the left, `rechts` at the right and
// `onder` at the bottom, inside device rectangle `r`; the top-right and bottom-left corners
// belong to the colour of the bottom and right, as in Qt's own panels.
void Ring(QPainter& schilder, const QRect& r, int links, int boven, int rechts, int onder,
          const QColor& linksBoven, const QColor& rechtsOnder)
{
    const int l = r.x(), t = r.y(), rr = r.x() + r.width(), b = r.y() + r.height();
    if (rr <= l || b <= t)
        return;
    schilder.fillRect(QRect(l, t, std::max(0, rr - rechts - l), std::min(boven, b - t)),
                      linksBoven);
    schilder.fillRect(QRect(l, t, std::min(links, rr - l), std::max(0, b - onder - t)), linksBoven);
    schilder.fillRect(QRect(l, std::max(t, b - onder), rr - l, std::min(onder, b - t)),
                      rechtsOnder);
    schilder.fillRect(QRect(std::max(l, rr - rechts), t, std::min(rechts, rr - l), b - t),
                      rechtsOnder);
}

} // namespace

QRect Randlijn::OpApparaat(const QPainter& schilder, const QRectF& vak)
{
    const QRectF r = schilder.deviceTransform().mapRect(vak);
    const int l = static_cast<int>(std::lround(r.left()));
    const int t = static_cast<int>(std::lround(r.top()));
    return QRect(l, t, static_cast<int>(std::lround(r.right())) - l,
                 static_cast<int>(std::lround(r.bottom())) - t);
}

int Randlijn::Dikte(const QPainter& schilder, qreal dikte)
{
    const qreal schaal = schilder.deviceTransform().m11();
    return std::max(1, static_cast<int>(std::lround(dikte * schaal)));
}

void Randlijn::Vast(QPainter& schilder, const QRect& vak, qreal dikte, const QColor& kleur)
{
    const QRect r = OpApparaat(schilder, vak);
    const int d = Dikte(schilder, dikte);
    OpApparaatTekenen apparaat(schilder);
    Ring(schilder, r, d, d, d, d, kleur, kleur);
}

void Randlijn::Verdiept(QPainter& schilder, const QRect& vak, const QPalette& palet)
{
    const QRect r = OpApparaat(schilder, vak);
    const QRect eerste = OpApparaat(schilder, QRectF(vak.topLeft(), QSizeF(1, 1)));
    const int d = Dikte(schilder, 1);
    const int links = std::max(1, eerste.width()), boven = std::max(1, eerste.height());
    OpApparaatTekenen apparaat(schilder);
    Ring(schilder, r, links, boven, d, d, palet.color(QPalette::Dark),
         palet.color(QPalette::Light));
    Ring(schilder, r.adjusted(links, boven, -d, -d), d, d, d, d, palet.color(QPalette::Shadow),
         palet.color(QPalette::Midlight));
}

void Randlijn::Gegroefd(QPainter& schilder, const QRect& vak, const QColor& donker,
                        const QColor& licht)
{
    const QRect r = OpApparaat(schilder, vak);
    const int d = Dikte(schilder, 1);
    OpApparaatTekenen apparaat(schilder);
    Ring(schilder, r.adjusted(0, 0, -d, -d), d, d, d, d, donker, donker);
    Ring(schilder, r.adjusted(d, d, 0, 0), d, d, d, d, licht, licht);
}
