#include "exercise/Kaartregels.h"

Kaartregels::Paar Kaartregels::MaakPaar(bool maal, int tafel, int k, const QString& operand)
{
    const QString product = QString::number(tafel * k);
    const QString tafeltekst = QString::number(tafel);
    if (maal)
        return {QStringLiteral("%1 %2 %3 =").arg(QString::number(k), operand, tafeltekst), product};
    return {QStringLiteral("%1 %2 %3 =").arg(product, operand, tafeltekst), QString::number(k)};
}

QString Kaartregels::Vraag(const QString& vraagkaart)
{
    const QString is = QStringLiteral(" =");
    return vraagkaart.endsWith(is) ? vraagkaart.chopped(is.size()) : vraagkaart;
}

const std::vector<Kaartregels::Schikking>& Kaartregels::SchikkingenBlokjes()
{
    static const std::vector<Schikking> schikkingen{
        {{1, 4, 2, 0, 3}, {2, 0, 4, 1, 3}}, {{2, 0, 4, 1, 3}, {4, 0, 2, 1, 3}},
        {{2, 4, 1, 3, 0}, {1, 4, 2, 0, 3}}, {{4, 0, 2, 1, 3}, {2, 4, 1, 3, 0}},
        {{1, 3, 0, 4, 2}, {2, 4, 1, 3, 0}},
    };
    return schikkingen;
}

const std::vector<Kaartregels::Schikking>& Kaartregels::SchikkingenSlepen()
{
    static const std::vector<Schikking> schikkingen{
        {{0, 7, 2, 5, 9, 4, 1, 3, 6, 8}, {8, 4, 1, 6, 3, 7, 2, 0, 5, 9}},
        {{3, 8, 4, 0, 2, 5, 9, 6, 1, 7}, {6, 3, 9, 7, 4, 0, 5, 1, 8, 2}},
        {{6, 3, 9, 7, 4, 0, 5, 1, 8, 2}, {4, 0, 8, 1, 7, 2, 6, 9, 3, 5}},
        {{8, 4, 1, 6, 3, 7, 2, 0, 5, 9}, {0, 7, 2, 5, 9, 4, 1, 3, 6, 8}},
        {{4, 0, 8, 1, 7, 2, 6, 9, 3, 5}, {3, 8, 4, 0, 2, 5, 9, 6, 1, 7}},
    };
    return schikkingen;
}

Kaartregels::Scoreregel Kaartregels::Score(int score, int beurten)
{
    const bool een = beurten == 1;
    return {QString::number(score), een ? QStringLiteral("punt in") : QStringLiteral("punten in"),
            QString::number(beurten) +
                (een ? QStringLiteral(" beurt") : QStringLiteral(" beurten"))};
}
