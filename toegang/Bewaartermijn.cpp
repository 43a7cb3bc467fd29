/*
 * Turns the teacher's retention setting into a cutoff moment and tests a child's last game against
 * it; zero or fewer months means no cutoff.
 */
#include "toegang/Bewaartermijn.h"

QDateTime Bewaartermijn::Grens(int maanden, const QDateTime& nu)
{
    if (maanden <= Geen)
        return {};
    return nu.addMonths(-maanden);
}

bool Bewaartermijn::Verlopen(qint64 laatstMs, int maanden, const QDateTime& nu)
{
    const QDateTime grens = Grens(maanden, nu);
    return grens.isValid() && laatstMs < grens.toMSecsSinceEpoch();
}

int Bewaartermijn::UitTekst(const QString& tekst)
{
    bool getal = false;
    const int maanden = tekst.trimmed().toInt(&getal);
    // Text "abc", "0" or "121" all read as Geen, while " 12 " reads as 12.
    return getal && maanden > Geen && maanden <= Langste ? maanden : Geen;
}
