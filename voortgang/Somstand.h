#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What the store knows of one sum (a table and a multiplier, multiplication or division)
// for one child, or for the class when the children's figures are put together.
struct Somstand {
    bool Deel = false;
    int Tafel = 0;
    int Getal = 0;
    qint64 Aantal = 0; // how often asked
    qint64 Juist = 0;  // how often right
    qint64 LaatstMs = 0;
    // The last answers, newest first: the time in ms of a right one, -1 for a wrong one
    // (the clock's running out included), JuistZonderTijd for a right one whose time is no
    // recall time (leren/Antwoordtijd). For the class, each child's last ones.
    QList<qint64> Laatste;
    static constexpr qint64 Fout = -1;
    static constexpr qint64 JuistZonderTijd = -2;

    // The sum as a game shows it: "7 x 5", "35 : 5".
    QString Vraag() const
    {
        return Deel ? QStringLiteral("%1 : %2").arg(Getal * Tafel).arg(Tafel)
                    : QStringLiteral("%1 x %2").arg(Getal).arg(Tafel);
    }
};
