#pragma once

#include "basis/Achtergrondvlak.h"
#include "exercise/Diensten.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepKeuze.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepTijd.h"
#include "fakes/NepToeval.h"
#include "fakes/NepVerslag.h"
#include "music/frmMuziek.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <initializer_list>

// Everything a game screen needs from outside, faked: scripted draws, recorded boxes and
// sounds, a real music holder on a player that plays nothing, time the test sets, and the
// judged answers kept as the screen handed them on, and the practice choices scripted.
struct Spelomgeving {
    NepToeval toeval;
    NepMeldingen meldingen;
    NepGeluid geluid;
    NepSpeler speler;
    NepTijd tijd;
    NepVerslag verslag;
    NepKeuze keuze;
    frmMuziek muziek{speler, toeval};
    Diensten diensten{toeval, meldingen, geluid, muziek, tijd, verslag, keuze};
};

// A data column "nummer" with a row for each of the six games.
inline void SpelKolom()
{
    QTest::addColumn<int>("nummer");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("spel %d", n) << n;
}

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

// Presses "Starten" with the keyboard, as a child can while the settings panel lies over it:
// Tab until it has the focus, then Space. The screen must be the active window.
inline void StartMetToetsen(QWidget* scherm)
{
    auto* starten = scherm->findChild<QPushButton*>(QStringLiteral("cmdStart"));
    QVERIFY(QApplication::focusWidget());
    for (int stap = 0; stap < 20 && QApplication::focusWidget() != starten; ++stap)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), starten);
    QTest::keyClick(starten, Qt::Key_Space);
}
