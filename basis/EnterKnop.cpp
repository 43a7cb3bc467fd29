#include "basis/EnterKnop.h"

#include <QKeyEvent>
#include <QPushButton>

void EnterKnop::Op(QPushButton* knop)
{
    knop->installEventFilter(new EnterKnop(knop));
}

bool EnterKnop::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() != QEvent::KeyPress)
        return false;
    const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
    if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter)
        return false;
    auto* knop = static_cast<QPushButton*>(object);
    if (!toets->isAutoRepeat() && knop->isEnabled())
        knop->click();
    return true;
}
