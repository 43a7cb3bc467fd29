#pragma once

#include <QString>

// Numbers and the signs of a sum in Dutch words, so that what is read aloud sounds the same
// whatever speech engine reads it: 56 is "zesenvijftig", "7 x 8" is "zeven keer acht",
// "56 : 7 = 8" is "zesenvijftig gedeeld door zeven is acht".
class Uitspraak
{
public:
    // A whole number in words; one is "één", so that it is never read as the article.
    static QString Getal(qint64 getal);
    // A text as shown (a sum, an instruction, a message) with every number in words, "x"
    // between two numbers as "keer", ":" between two numbers as "gedeeld door" and "=" as
    // "is". A word in capitals is lowered, so that it is read and never spelt.
    static QString Tekst(const QString& tekst);
};
