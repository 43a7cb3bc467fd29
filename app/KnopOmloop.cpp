/*
 * Installs an event filter on the button, owned by the button as its parent, that takes over the
 * button's paint. It draws the style's bevel itself, then the caption with word wrap inside side
 * margins, then the focus frame. Every other event passes through untouched.
 */
#include "app/KnopOmloop.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

KnopOmloop::KnopOmloop(QPushButton* knop) : QObject(knop) {}

void KnopOmloop::Op(QPushButton* knop)
{
    knop->installEventFilter(new KnopOmloop(knop));
}

bool KnopOmloop::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    auto* knop = qobject_cast<QPushButton*>(object);
    if (!knop || gebeurtenis->type() != QEvent::Paint)
        return false;
    QStylePainter schilder(knop);
    QStyleOptionButton optie;
    optie.initFrom(knop);
    optie.features = QStyleOptionButton::None;
    if (knop->isDown())
        optie.state |= QStyle::State_Sunken;
    else
        optie.state |= QStyle::State_Raised;
    if (knop->isDefault())
        optie.features |= QStyleOptionButton::DefaultButton;
    schilder.drawControl(QStyle::CE_PushButtonBevel, optie);
    // The side margin is half the style's button margin plus two pixels: a margin of 6 gives 5 on
    // each side. When the button is pressed, the caption moves one pixel down and right.
    const int rand = knop->style()->pixelMetric(QStyle::PM_ButtonMargin, &optie, knop) / 2 + 2;
    QRect vak = knop->rect().adjusted(rand, 2, -rand, -2);
    if (knop->isDown())
        vak.translate(1, 1);
    schilder.drawItemText(vak, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          knop->palette(), knop->isEnabled(), knop->text(), QPalette::ButtonText);
    if (knop->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(knop);
        focus.rect = knop->rect().adjusted(3, 3, -3, -3);
        schilder.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // Returning true keeps the button's own paint from running, since it would draw the one-line
    // caption over this one.
    return true;
}
