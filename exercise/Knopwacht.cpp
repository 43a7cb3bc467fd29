#include "exercise/Knopwacht.h"

#include "exercise/Tijdbron.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

Knopwacht::Knopwacht(QAbstractButton* knop, Tijdbron& tijd) : QObject(knop), Knop(knop), Tijd(tijd)
{
    knop->installEventFilter(this);
}

bool Knopwacht::Telt(bool herhaald) const
{
    return Regel.Telt(Tijd.Nu(), herhaald);
}

bool Knopwacht::Klaar() const
{
    return !Knop->isHidden() && Knop->isEnabled() && Telt();
}

bool Knopwacht::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    switch (gebeurtenis->type()) {
    case QEvent::Show:
        // The desktop's interval is read at every appearing: the child may have changed it.
        Regel.Verschenen(Tijd.Nu(), QApplication::doubleClickInterval());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click comes as a double-click: a button takes it as
        // a press. Swallowed, the press leaves the button up, so its release clicks nothing.
        return !Telt();
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if (toets->key() == Qt::Key_Space)
            return !Telt(toets->isAutoRepeat());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}
