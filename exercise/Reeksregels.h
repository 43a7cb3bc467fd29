#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

struct Antwoordrecord;

// The rules of a question series that need no window: the multiplier draw, the solution
// text, the number test for a typed answer and the judging of an answer.
class Reeksregels
{
public:
    // The whole number nearest to r * m + 1, a half going to the even neighbour: with
    // m = 9 this gives 1 .. 10, with 1 and 10 half as likely as the others.
    static int Trekking(double r, int m);
    // Every other draw (places, orders, pictures): the integer part of r * n, 0 .. n - 1.
    static int Geheel(double r, int n);

    // A question as the child reads it: "7 x 5", "35 : 5".
    static QString Vraagtekst(const QString& getal, const QString& operand, const QString& tafel);

    // The solution as text: the product for "maaltafel", the quotient getal1 / tafel for
    // "deeltafel". A quotient that is not whole gets up to 15 significant digits and the
    // locale's separator; the screens never ask for one, as every question keeps the kind
    // it was made in.
    static QString Oplossing(bool maal, int tafel, int getal1, const QLocale& taal = QLocale());

    // True when the whole text, blanks around it ignored, reads as a decimal number in
    // the locale: optional sign before or after, digits with group separators and at most
    // one decimal separator, optional exponent (E, an optional sign, digits).
    static bool IsGetal(const QString& tekst, const QLocale& taal = QLocale());

    // Whether the answer is exactly the solution, character for character.
    static bool IsJuist(const QString& oplossing, const QString& antwoord);
    // The same verdict as the score cell shows it: "1" or "0".
    static QString Beoordeel(const QString& oplossing, const QString& antwoord);

    // The row of a judged answer in the result list: the question, the solution, the
    // answer and the score cell.
    static QStringList Resultaatrij(const Antwoordrecord& antwoord);
};
