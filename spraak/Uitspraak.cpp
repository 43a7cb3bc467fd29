/*
 * Turns whole numbers into Dutch words and rewrites a shown sum into words: first the signs
 * between digits become words, then the text is split into runs, and each run of digits is spelt
 * out.
 */
#include "spraak/Uitspraak.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

const char* const Eenheden[20] = {
    "nul",      "één",      "twee",    "drie",      "vier",     "vijf",      "zes",
    "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
    "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
};
const char* const Tientallen[10] = {"",        "",       "twintig",  "dertig",  "veertig",
                                    "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

// 1 .. 99; inside a larger number one is "een": "eenentwintig", "honderdeen".
QString TotHonderd(int getal)
{
    // Only for use inside a larger number; a bare 1 goes through Getal and reads "één".
    if (getal == 1)
        return QStringLiteral("een");
    if (getal < 20)
        return QString::fromUtf8(Eenheden[getal]);
    const int eenheid = getal % 10;
    const QString tiental = QString::fromUtf8(Tientallen[getal / 10]);
    if (eenheid == 0)
        return tiental;
    // For 21 the unit is 1, so "een" + "en" + "twintig" gives "eenentwintig"; for 22, "twee" ends
    // in e, giving "tweeëntwintig".
    const QString voor =
        eenheid == 1 ? QStringLiteral("een") : QString::fromUtf8(Eenheden[eenheid]);
    // Two vowels that would read as one get a diaeresis: "tweeëntwintig", "drieëndertig".
    return voor + (voor.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en")) +
           tiental;
}

// 1 .. 999 999 as one word.
QString Samengesteld(qint64 getal)
{
    QString woord;
    if (getal >= 1000) {
        const qint64 duizendtal = getal / 1000;
        // For 2345: 2 gives "tweeduizend", then 345 gives "driehonderd" and 45 gives
        // "vijfenveertig", so "tweeduizenddriehonderdvijfenveertig"; a lone thousand is "duizend",
        // with no "een" before it.
        woord +=
            (duizendtal == 1 ? QString() : Samengesteld(duizendtal)) + QStringLiteral("duizend");
        getal %= 1000;
    }
    if (getal >= 100) {
        const qint64 honderdtal = getal / 100;
        woord += (honderdtal == 1 ? QString() : TotHonderd(static_cast<int>(honderdtal))) +
                 QStringLiteral("honderd");
        getal %= 100;
    }
    // For 1001 the remainder 1 is added as "een": "duizendeen".
    if (getal > 0)
        woord += TotHonderd(static_cast<int>(getal));
    return woord;
}

} // namespace

QString Uitspraak::Getal(qint64 getal)
{
    // -5 gives "min vijf".
    if (getal < 0)
        return QStringLiteral("min ") + Getal(-getal);
    // 0 gives "nul" and 1 gives "één"; from 20 on, Samengesteld builds the word, so 20 gives
    // "twintig".
    if (getal < 20)
        return QString::fromUtf8(Eenheden[getal]);
    if (getal < 1000000)
        return Samengesteld(getal);
    // Beyond what any screen shows: digit by digit, as one reads a long number out.
    QStringList cijfers;
    // 1000000 gives "één nul nul nul nul nul nul".
    for (const QChar cijfer : QString::number(getal))
        cijfers << Getal(cijfer.digitValue());
    return cijfers.join(QLatin1Char(' '));
}

QString Uitspraak::Tekst(const QString& tekst)
{
    QString uit = tekst;
    // The signs first, while the numbers are still digits: "7 x 8", "7x8", "56 : 7".
    static const QRegularExpression keer(QStringLiteral("(\\d)\\s*[xX×]\\s*(?=\\d)"));
    static const QRegularExpression deel(QStringLiteral("(\\d)\\s*[:÷]\\s*(?=\\d)"));
    static const QRegularExpression is(QStringLiteral("\\s*=\\s*"));
    // "7x8" becomes "7 keer 8": the lookahead leaves the 8 in place, so the 8 can start the next
    // match.
    uit.replace(keer, QStringLiteral("\\1 keer "));
    uit.replace(deel, QStringLiteral("\\1 gedeeld door "));
    uit.replace(is, QStringLiteral(" is "));

    // Each match is a run of digits, a run of word characters, or one other character, spaces
    // included, so the separators are kept between the words.
    static const QRegularExpression deelAlleen(QStringLiteral("(\\d+|\\w+)|(\\W)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression getal(QStringLiteral("^\\d+$"));
    static const QRegularExpression hoofdletters(QStringLiteral("^[A-Z]{2,}$"));
    QString woorden;
    auto stukken = deelAlleen.globalMatch(uit);
    while (stukken.hasNext()) {
        const QString stuk = stukken.next().captured(0);
        // Runs of more than 12 digits stay as digits; a run such as "a7" starts with a letter, so
        // it is one word and is not spelt.
        if (getal.match(stuk).hasMatch() && stuk.size() <= 12)
            woorden += Getal(stuk.toLongLong());
        else if (hoofdletters.match(stuk).hasMatch())
            woorden += stuk.toLower();
        else
            woorden += stuk;
    }
    // Collapses the doubled spaces left by the sign replacements.
    return woorden.simplified();
}
