#include "basis/Kinderstijl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace
{

// The horizontal scroll bar that this style lays out itself; a vertical one (beside a list
// or a long text) stays Fusion's.
const QStyleOptionSlider* HorizontaleBalk(QStyle::ComplexControl besturing,
                                          const QStyleOptionComplex* optie)
{
    if (besturing != QStyle::CC_ScrollBar)
        return nullptr;
    const auto* balk = qstyleoption_cast<const QStyleOptionSlider*>(optie);
    return balk && balk->orientation == Qt::Horizontal ? balk : nullptr;
}

// A square arrow button at either end, as high as the bar, but never more than a third of
// its length.
int Knopbreedte(const QRect& balk)
{
    return std::max(0, std::min(balk.height(), balk.width() / 3));
}

void TekenPijl(QPainter& schilder, const QRectF& knop, bool naarLinks, const QColor& kleur)
{
    // Half the button high, pointing outwards, in the middle of the button.
    const qreal hoogte = knop.height() * 0.5;
    const qreal breedte = hoogte * 0.6;
    const QPointF midden = knop.center();
    const qreal punt = naarLinks ? midden.x() - breedte / 2 : midden.x() + breedte / 2;
    const qreal voet = naarLinks ? midden.x() + breedte / 2 : midden.x() - breedte / 2;
    QPainterPath pijl;
    pijl.moveTo(punt, midden.y());
    pijl.lineTo(voet, midden.y() - hoogte / 2);
    pijl.lineTo(voet, midden.y() + hoogte / 2);
    pijl.closeSubpath();
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(kleur);
    schilder.drawPath(pijl);
    schilder.restore();
}

// Three short upright lines in the middle of the slider, where a finger takes it.
void TekenGreep(QPainter& schilder, const QRectF& schuif, const QColor& kleur)
{
    const qreal hoogte = schuif.height() * 0.4;
    const qreal afstand = schuif.height() * 0.15;
    const QPointF midden = schuif.center();
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(
        QPen(kleur, std::max<qreal>(1, schuif.height() / 16), Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        const qreal x = midden.x() + i * afstand;
        schilder.drawLine(QPointF(x, midden.y() - hoogte / 2), QPointF(x, midden.y() + hoogte / 2));
    }
    schilder.restore();
}

} // namespace

Kinderstijl::Kinderstijl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int Kinderstijl::Merkmaat(const QFontMetrics& maat)
{
    // About the letter's size: from the top of a capital to the foot of a "g".
    return static_cast<int>(std::lround(maat.height() * 0.85));
}

int Kinderstijl::pixelMetric(PixelMetric metriek, const QStyleOption* optie,
                             const QWidget* widget) const
{
    switch (metriek) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        if (widget)
            return std::max(QProxyStyle::pixelMetric(metriek, optie, widget),
                            Merkmaat(widget->fontMetrics()));
        if (optie)
            return std::max(QProxyStyle::pixelMetric(metriek, optie, widget),
                            Merkmaat(optie->fontMetrics));
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metriek, optie, widget);
}

QRect Kinderstijl::subControlRect(ComplexControl besturing, const QStyleOptionComplex* optie,
                                  SubControl deel, const QWidget* widget) const
{
    const QStyleOptionSlider* balk = HorizontaleBalk(besturing, optie);
    if (!balk)
        return QProxyStyle::subControlRect(besturing, optie, deel, widget);
    const QRect r = balk->rect;
    const int knop = Knopbreedte(r);
    const QRect groef(r.left() + knop, r.top(), std::max(0, r.width() - 2 * knop), r.height());
    const int bereik = balk->maximum - balk->minimum;
    // As wide as an arrow button, or wider where the page shows much of the range.
    const int schuif =
        std::min(groef.width(),
                 std::max(knop, bereik + balk->pageStep > 0
                                    ? static_cast<int>(static_cast<qint64>(groef.width()) *
                                                       balk->pageStep / (bereik + balk->pageStep))
                                    : groef.width()));
    const int plaats = sliderPositionFromValue(balk->minimum, balk->maximum, balk->sliderPosition,
                                               groef.width() - schuif, balk->upsideDown);
    const QRect schuifvak(groef.left() + plaats, r.top(), schuif, r.height());
    QRect vak;
    switch (deel) {
    case SC_ScrollBarSubLine:
        vak = QRect(r.left(), r.top(), knop, r.height());
        break;
    case SC_ScrollBarAddLine:
        vak = QRect(r.right() + 1 - knop, r.top(), knop, r.height());
        break;
    case SC_ScrollBarGroove:
        vak = groef;
        break;
    case SC_ScrollBarSlider:
        vak = schuifvak;
        break;
    case SC_ScrollBarSubPage:
        vak = QRect(groef.left(), r.top(), schuifvak.left() - groef.left(), r.height());
        break;
    case SC_ScrollBarAddPage:
        vak = QRect(schuifvak.right() + 1, r.top(), groef.right() - schuifvak.right(), r.height());
        break;
    default:
        return QProxyStyle::subControlRect(besturing, optie, deel, widget);
    }
    return visualRect(balk->direction, r, vak);
}

void Kinderstijl::drawComplexControl(ComplexControl besturing, const QStyleOptionComplex* optie,
                                     QPainter* schilder, const QWidget* widget) const
{
    const QStyleOptionSlider* balk = HorizontaleBalk(besturing, optie);
    if (!balk) {
        QProxyStyle::drawComplexControl(besturing, optie, schilder, widget);
        return;
    }
    // Fusion draws the groove; the arrow buttons and the slider are drawn here as buttons,
    // with arrows that fill them and grip lines on the slider, so they stand out from it.
    QStyleOptionSlider groef(*balk);
    groef.subControls &= ~(SC_ScrollBarSubLine | SC_ScrollBarAddLine | SC_ScrollBarSlider);
    QProxyStyle::drawComplexControl(besturing, &groef, schilder, widget);
    const bool ingeschakeld = balk->state & State_Enabled;
    const QColor tekenkleur = balk->palette.color(
        ingeschakeld ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const bool rechtsNaarLinks = balk->direction == Qt::RightToLeft;
    for (SubControl deel : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if (!(balk->subControls & deel))
            continue;
        QStyleOptionButton knop;
        knop.QStyleOption::operator=(*balk);
        knop.rect = subControlRect(besturing, balk, deel, widget);
        if (knop.rect.isEmpty())
            continue;
        knop.state &= ~(State_Sunken | State_On | State_HasFocus);
        if ((balk->activeSubControls & deel) && (balk->state & State_Sunken))
            knop.state |= State_Sunken;
        else
            knop.state |= State_Raised;
        proxy()->drawPrimitive(PE_PanelButtonCommand, &knop, schilder, widget);
        if (deel == SC_ScrollBarSlider)
            TekenGreep(*schilder, QRectF(knop.rect), tekenkleur);
        else
            TekenPijl(*schilder, QRectF(knop.rect),
                      (deel == SC_ScrollBarSubLine) != rechtsNaarLinks, tekenkleur);
    }
}
