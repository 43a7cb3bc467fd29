#pragma once

#include "exercise/Antwoordverslag.h"

#include <QObject>
#include <QString>

class Antwoordopslag;

// Hands each judged answer of one opened game to the progress store, under the name in the
// menu's name box as the game opened, blanks around it dropped. An empty name is a guest,
// whose answers are kept nowhere. One for every opening, owned by the game screen it
// listens to, so it goes together with that screen.
class Spelverslag : public QObject, public Antwoordverslag
{
    Q_OBJECT
public:
    Spelverslag(Antwoordopslag& opslag, const QString& naamvak, QObject* ouder = nullptr);

    // The name the answers are kept under; empty for a guest.
    QString Naam() const { return Bewaarnaam; }

    void Noteer(const Antwoordrecord& antwoord) override;

private:
    Antwoordopslag& Opslag;
    const QString Bewaarnaam;
};
