#pragma once

#include <QString>

class QWidget;

// Tells a screen reader what just changed on a screen: a new question, the verdict, the score.
// From Qt 6.8 on the text is announced as such. Before that it becomes the description of the
// control that has the focus in that window, and goes with the focus to every control the child
// moves to there: the screen reader reads a description when it changes on the focused control,
// and with every control that takes the focus.
class Aankondiging
{
public:
    static void Meld(QWidget* scherm, const QString& tekst);
    // The last text told on the window of `scherm`; empty when there was none.
    static QString Laatste(const QWidget* scherm);
};
