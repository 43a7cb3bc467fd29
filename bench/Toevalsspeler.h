#pragma once

#include "bench/Invoer.h"
#include "bench/Uitspeler.h"

#include <QMap>
#include <QString>
#include <random>

class QMenu;
class QWidget;
class Toepassing;

// A child at the keyboard and mouse who tries everything: clicks anywhere, on any control
// that shows, types digits, letters and other keys, drags, opens the game menu and picks from
// it (settings, help, start again, music, back to the menu), opens games from the menu and
// now and then plays a right move. One action per call of Stap, all through real input
// (Invoer). It never clicks the menu's close button: the run ends when its caller says so.
class Toevalsspeler
{
public:
    // `uitgangen`: the child may leave the game screen ("Afsluiten", help windows, the menu's
    // own screens). Without, it stays on the game screen it is given.
    Toevalsspeler(Toepassing& app, quint64 zaad, bool uitgangen);

    void Stap();

    // How many of each action so far, one line.
    QString Telling() const;
    Invoer& Handen() { return invoer; }

private:
    int Getal(int tot); // 0 .. tot - 1
    bool Kans(int procent);
    QPoint Ergens(const QWidget* besturing);
    // The controls of `venster` a click could land on: every one that shows.
    QList<QWidget*> Zichtbaar(QWidget* venster) const;
    QWidget* KiesVenster();

    void InBericht(QWidget* bericht);
    void InMenu(QMenu* menu);
    void SleepVerder();
    void Klik(QWidget* venster);
    void Toets();
    void Druk(QWidget* venster);
    void OpenMenu();
    void Tel(const char* wat);
    // Whether a click at `plek` of `venster` would close the program.
    bool SluitHetProgramma(QWidget* venster, QPoint plek) const;

    Toepassing& App;
    std::mt19937_64 Toeval;
    bool Uitgangen;
    Invoer invoer;
    Uitspeler Kenner{invoer};
    QMap<QString, qint64> Tellers;
};
