#include "voortgang/Csvregel.h"

#include <iterator>

const QStringList& Csvregel::Kolommen()
{
    static const QStringList kolommen{
        QStringLiteral("naam"),    QStringLiteral("tijdstip"), QStringLiteral("spel"),
        QStringLiteral("soort"),   QStringLiteral("tafel"),    QStringLiteral("getal"),
        QStringLiteral("vraag"),   QStringLiteral("antwoord"), QStringLiteral("juist"),
        QStringLiteral("duur_ms"), QStringLiteral("tijd_op"),  QStringLiteral("spelnaam")};
    return kolommen;
}

QString Csvregel::Kop()
{
    return Regel(Kolommen());
}

QString Csvregel::Veld(const QString& waarde, bool getypt)
{
    QString veld = waarde;
    if (getypt && !veld.isEmpty() && QStringLiteral("=+-@\t\r").contains(veld.front()))
        veld.prepend(QLatin1Char('\''));
    const bool aanhalen = veld.contains(QLatin1Char(',')) || veld.contains(QLatin1Char('"')) ||
                          veld.contains(QLatin1Char('\n')) || veld.contains(QLatin1Char('\r')) ||
                          veld != veld.trimmed();
    if (!aanhalen)
        return veld;
    veld.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + veld + QLatin1Char('"');
}

QString Csvregel::Regel(const QStringList& velden)
{
    return velden.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString Csvregel::Spelnaam(int spel)
{
    static const char* const namen[] = {"intikken",      "ballonnen",       "prent ontdekken",
                                        "goochelhoeden", "geheugenblokjes", "slepen",
                                        "diploma",       "door elkaar"};
    return spel >= 1 && spel <= int(std::size(namen)) ? QString::fromUtf8(namen[spel - 1])
                                                      : QStringLiteral("spel %1").arg(spel);
}
