#pragma once

#include <QTimer>

class QLabel;
class QWidget;

// The answer clock: a one-second timer counting seconds down in a label over the
// stopwatch picture. Two rules: game 1 gives 10 seconds per question and times out when
// the count passes 0; game 3 gives 30 seconds for the whole series and times out at 0.
class Aftelling
{
public:
    enum class Regel { PerVraag, PerReeks };

    explicit Aftelling(Regel regel);

    // The label that shows the count and the stopwatch picture behind it.
    void Koppel(QLabel* lblTijd, QWidget* klok);

    int Startwaarde() const;
    // Seconden := the start value, shown at once.
    void Beginwaarde();
    // One tick: one second less, shown; true when this tick is the time-out.
    bool Tik();

    void Aan() { tmrTijd.start(); }
    void Uit() { tmrTijd.stop(); }
    bool Loopt() const { return tmrTijd.isActive(); }

    // Label and picture visible exactly when the clock switch is ticked.
    void Toon(bool zichtbaar);

    int Seconden = 0;
    QTimer tmrTijd;

private:
    void ToonSeconden();

    Regel Soort;
    QLabel* Label = nullptr;
    QWidget* Klok = nullptr;
};
