#pragma once

#include <QTimer>
#include <QWidget>

// The pair of cartoon eyes on every game screen (the picture box Picture1 with its
// eyelids and two pupils): the pupils follow the mouse pointer, the eyes blink.
// (Being built.)
class Ogen : public QWidget
{
    Q_OBJECT
public:
    // Places itself at its spot on the game window and starts both timers.
    explicit Ogen(QWidget* scherm);

    // Eye preparation, the first step of every reset of the game screen.
    void Voorbereiden();

    void tmrOgen1_Timer();
    void tmrOgen2_Timer();

    QTimer tmrOgen1;
    QTimer tmrOgen2;
};
