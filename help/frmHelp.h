#pragma once

#include <QWidget>

// The help window of a game: its text scrolls upwards over a blue gradient, and
// "Sluiten" appears once the whole text has passed. (Being built.)
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    // spel 1 .. 6 reads Data/Help.txt, Data/Help2.txt .. Data/Help6.txt.
    explicit frmHelp(int spel, QWidget* ouder = nullptr);

    // Creates a new help window of this game and shows it, not modal; it deletes
    // itself when closed.
    static frmHelp* Open(int spel);
};
