#pragma once

#include "basis/Achtergrondvlak.h"
#include "exercise/Diensten.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepTijd.h"
#include "fakes/NepToeval.h"
#include "music/frmMuziek.h"

#include <QLabel>
#include <QStringList>
#include <initializer_list>

// Everything a game screen needs from outside, faked: scripted draws, recorded boxes and
// sounds, a real music holder on a player that plays nothing, and time the test sets.
struct Spelomgeving {
    NepToeval toeval;
    NepMeldingen meldingen;
    NepGeluid geluid;
    NepSpeler speler;
    NepTijd tijd;
    frmMuziek muziek{speler, toeval};
    Diensten diensten{toeval, meldingen, geluid, muziek, tijd};
};

// The design area of a screen, where its layout table stands: places in a screen's design
// are measured from its corner, wherever the window puts it.
inline QWidget* Ontwerpvlak(const QWidget* scherm)
{
    return scherm->findChild<Achtergrondvlak*>()->Ontwerp();
}

// The texts of the named labels of a screen, joined by blanks: a line as the child reads it,
// for example the score line "je score : 2 punt in 1 beurt".
inline QString Regel(const QWidget* scherm, std::initializer_list<const char*> labels)
{
    QStringList delen;
    for (const char* naam : labels)
        delen << scherm->findChild<QLabel*>(QString::fromLatin1(naam))->text();
    return delen.join(QLatin1Char(' '));
}
