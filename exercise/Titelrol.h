#pragma once

#include <QString>

// The ticker in a game screen's title bar: the caption, preceded by 30 blanks, turned
// one character to the left at every step.
class Titelrol
{
public:
    // Titel := 30 blanks + the caption as it stands now.
    void Voorbereiden(const QString& bijschrift);
    // Moves the first character to the end and returns the new caption.
    QString Stap();
    QString Titel() const { return Lus; }

private:
    QString Lus;
};
