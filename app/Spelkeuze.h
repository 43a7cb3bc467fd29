#pragma once

#include "exercise/Oefenkeuze.h"

#include <QObject>
#include <memory>

class Leerstand;
class Toeval;

// The questions of one opened game, chosen from the record of the child whose name stood in
// the menu's name box as the game opened. A guest has no record: the practice switch stays
// off. One for every opening, owned by the game screen it serves.
class Spelkeuze : public QObject, public Oefenkeuze
{
    Q_OBJECT
public:
    Spelkeuze(std::shared_ptr<Leerstand> stand, Toeval& toeval, QObject* ouder = nullptr);

    bool Beschikbaar() const override { return Stand != nullptr; }
    int Kies(Antwoordrecord::Soort soort, int tafel) override;
    QVector<int> KiesSet(Antwoordrecord::Soort soort, int tafel, int aantal,
                         int hoogstens) override;

private:
    std::shared_ptr<Leerstand> Stand;
    Toeval& Willekeur;
};
