/*
 * Window-free rules of a question series: a rounded draw of the multiplier, the solution text, a
 * locale-aware number test for a typed answer, and judging by exact text comparison. Randomness
 * comes in as r, so results depend only on their arguments.
 */
#include "exercise/Reeksregels.h"

#include "exercise/Antwoordrecord.h"

#include <QRegularExpression>
#include <cmath>

// Rounds by hand: r = 0.5 and m = 9 give 5.5, exactly halfway, so laag 5 is odd and 6 comes out.
int Reeksregels::Trekking(double r, int m)
{
    const double waarde = r * m + 1;
    const double onder = std::floor(waarde);
    const double rest = waarde - onder;
    if (rest > 0.5)
        return static_cast<int>(onder) + 1;
    if (rest < 0.5)
        return static_cast<int>(onder);
    // Exactly halfway: to the even neighbour, so 1 and 10 come half as often.
    const int laag = static_cast<int>(onder);
    return laag % 2 == 0 ? laag : laag + 1;
}

int Reeksregels::Geheel(double r, int n)
{
    return static_cast<int>(std::floor(r * n));
}

QString Reeksregels::Vraagtekst(const QString& getal, const QString& operand, const QString& tafel)
{
    return QStringLiteral("%1 %2 %3").arg(getal, operand, tafel);
}

QString Reeksregels::Oplossing(bool maal, int tafel, int getal1, const QLocale& taal)
{
    if (maal)
        return QString::number(static_cast<qint32>(tafel) * getal1);
    // Division in double: 35 / 5 prints as "7"; 7 / 2 = 3.5 goes through the locale, "3,5" in
    // Dutch. The 1e15 bound keeps the integer cast exact.
    const double quotient = static_cast<double>(getal1) / tafel;
    if (quotient == std::floor(quotient) && std::abs(quotient) < 1e15)
        return QString::number(static_cast<qint64>(quotient));
    QLocale zonderGroepen = taal;
    zonderGroepen.setNumberOptions(QLocale::OmitGroupSeparator);
    return zonderGroepen.toString(quotient, 'g', 15);
}

bool Reeksregels::IsGetal(const QString& tekst, const QLocale& taal)
{
    // An empty or all-blank text is never a number.
    const QString kaal = tekst.trimmed();
    if (kaal.isEmpty())
        return false;
    // Escaped, so a "." separator matches only a dot and not any character.
    const QString min = QRegularExpression::escape(taal.negativeSign());
    const QString plus = QRegularExpression::escape(taal.positiveSign());
    const QString komma = QRegularExpression::escape(taal.decimalPoint());
    const QString groep = QRegularExpression::escape(taal.groupSeparator());
    // ASCII + and - count in every locale, beside the locale's own signs.
    const QString teken = QStringLiteral("(?:[-+]|%1|%2)").arg(min, plus);
    // Group separators may only follow a digit; the decimal part may stand alone (".5").
    const QString getal =
        QStringLiteral("(?:[0-9](?:[0-9]|%1)*(?:%2[0-9]*)?|%2[0-9]+)").arg(groep, komma);
    // The exponent's sign is a sign like the number's: the locale's own minus (U+2212 in
    // Swedish) counts there too.
    const QString macht = QStringLiteral("(?:[eE]%1?[0-9]+)?").arg(teken);
    // The sign comes first or last, never both: "-12" and "12-" match.
    const QRegularExpression vorm(QStringLiteral("^(?:%1?%2%3|%2%3%1)$").arg(teken, getal, macht));
    return vorm.match(kaal).hasMatch();
}

bool Reeksregels::IsJuist(const QString& oplossing, const QString& antwoord)
{
    // "035" or "35 " against "35" is wrong, whatever IsGetal says.
    return oplossing == antwoord;
}

QString Reeksregels::Beoordeel(const QString& oplossing, const QString& antwoord)
{
    return IsJuist(oplossing, antwoord) ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList Reeksregels::Resultaatrij(const Antwoordrecord& antwoord)
{
    // The score cell comes from the stored Juist flag, without comparing texts again.
    return {antwoord.Vraag, antwoord.Oplossing, antwoord.Antwoord,
            antwoord.Juist ? QStringLiteral("1") : QStringLiteral("0")};
}
