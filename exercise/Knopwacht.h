#pragma once

#include "exercise/Klikwacht.h"

#include <QObject>

class QAbstractButton;
class Tijdbron;

// Watches one button by the rule of Klikwacht: from the moment the button is shown, a press
// on it (or Space while it has the focus) counts only once the desktop's double-click
// interval has passed. The screen asks it the same before it lets Enter press the button.
class Knopwacht : public QObject
{
    Q_OBJECT
public:
    // Belongs to `knop` and goes with it.
    Knopwacht(QAbstractButton* knop, Tijdbron& tijd);

    // Whether Enter, arriving now, may press the button; `herhaald`: a held key's repeat.
    bool Telt(bool herhaald = false) const;
    // Whether Enter may press the button now: it is shown, enabled, and Telt().
    bool Klaar() const;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QAbstractButton* Knop;
    Klikwacht Regel;
    Tijdbron& Tijd;
};
