/*
 * Turns the teacher's diploma settings into a sheet size, a pass mark, Dutch text for the teacher
 * and the certificate, and JSON. Geordend is the one place where values are brought into range,
 * and UitJson always ends with it. The text methods read the fields as they stand, and they name
 * the small or all tables only on an exact match.
 */
#include "diploma/Diplomainstelling.h"

#include <QJsonArray>
#include <QStringList>
#include <algorithm>

// Example: Aantal 40 gives 40 whatever tables are chosen; Aantal 0 gives the size of the set, each
// sum once.
int Diplomainstelling::AantalSommen() const
{
    return Aantal > 0 ? Aantal : static_cast<int>(Set().size());
}

int Diplomainstelling::Nodig() const
{
    // The pass mark never goes above the sheet: MinstensJuist 150 on a sheet of 100 needs 100, and
    // 0 needs every sum.
    return MinstensJuist > 0 ? std::min(MinstensJuist, AantalSommen()) : AantalSommen();
}

QString Diplomainstelling::TafelTekst() const
{
    // Vector equality depends on order, so {10, 1, 2, 3, 4, 5} falls through to the listed form
    // unless Geordend sorted it first.
    if (Tafels == KleineTafels())
        return QStringLiteral("de kleine tafels (1 tot 5 en 10)");
    if (Tafels == AlleTafels())
        return QStringLiteral("alle tafels");
    QStringList namen;
    for (int tafel : Tafels)
        namen << QString::number(tafel);
    if (namen.size() == 1)
        return QStringLiteral("de tafel van %1").arg(namen.first());
    // Example: {3, 6, 7} joins "3, 6" and keeps "7" for after "en".
    const QString laatste = namen.takeLast();
    return QStringLiteral("de tafels van %1 en %2").arg(namen.join(QStringLiteral(", ")), laatste);
}

QString Diplomainstelling::SoortTekst() const
{
    if (Maal && Deel)
        return QStringLiteral("maal en delen");
    return Deel ? QStringLiteral("delen") : QStringLiteral("maal");
}

QString Diplomainstelling::Omschrijving() const
{
    QStringList delen{TafelTekst() + QStringLiteral(", ") + SoortTekst()};
    delen << (Aantal > 0 ? QStringLiteral("%1 sommen").arg(Aantal)
                         : QStringLiteral("elke som één keer (%1)").arg(AantalSommen()));
    if (SecondenPerSom > 0)
        delen << QStringLiteral("%1 s per som").arg(SecondenPerSom);
    if (SecondenTotaal > 0)
        delen << QStringLiteral("%1 s voor het blad").arg(SecondenTotaal);
    delen << (MinstensJuist > 0 ? QStringLiteral("minstens %1 juist").arg(Nodig())
                                : QStringLiteral("geen fouten"));
    return delen.join(QStringLiteral(", "));
}

Diplomainstelling Diplomainstelling::Geordend() const
{
    Diplomainstelling d = *this;
    QVector<int> tafels;
    // Tables outside 1..10 and repeated tables are dropped, so {7, 12, 3, 7} becomes {3, 7} after
    // the sort.
    for (int tafel : Tafels)
        if (tafel >= 1 && tafel <= 10 && !tafels.contains(tafel))
            tafels.append(tafel);
    std::sort(tafels.begin(), tafels.end());
    // A list left empty, by the input or by the filter, falls back to the small tables.
    d.Tafels = tafels.isEmpty() ? KleineTafels() : tafels;
    if (!d.Maal && !d.Deel)
        d.Maal = true;
    d.Aantal = std::clamp(Aantal, 0, HoogsteAantal);
    // Zero or less turns the limit off; otherwise 1 becomes 2 and 9 becomes 7.
    d.SecondenPerSom = SecondenPerSom <= 0 ? 0 : std::clamp(SecondenPerSom, 2, 7);
    d.SecondenTotaal = std::clamp(SecondenTotaal, 0, 60 * 60);
    d.MinstensJuist = std::clamp(MinstensJuist, 0, HoogsteAantal);
    return d;
}

QJsonObject Diplomainstelling::NaarJson() const
{
    QJsonArray tafels;
    for (int tafel : Tafels)
        tafels.append(tafel);
    return QJsonObject{{QStringLiteral("tafels"), tafels},
                       {QStringLiteral("maal"), Maal},
                       {QStringLiteral("deel"), Deel},
                       {QStringLiteral("aantal"), Aantal},
                       {QStringLiteral("perSom"), SecondenPerSom},
                       {QStringLiteral("totaal"), SecondenTotaal},
                       {QStringLiteral("minstensJuist"), MinstensJuist}};
}

Diplomainstelling Diplomainstelling::UitJson(const QJsonObject& json)
{
    Diplomainstelling d;
    // A missing key keeps the defaults' tables, while a present but empty array clears them and
    // Geordend then restores the small tables.
    if (json.contains(QStringLiteral("tafels"))) {
        d.Tafels.clear();
        for (const QJsonValue& tafel : json.value(QStringLiteral("tafels")).toArray())
            d.Tafels.append(tafel.toInt());
    }
    // Missing flags read as maal only. Missing numbers read as 0, which means each sum once, no
    // limits and no mistakes.
    d.Maal = json.value(QStringLiteral("maal")).toBool(true);
    d.Deel = json.value(QStringLiteral("deel")).toBool(false);
    d.Aantal = json.value(QStringLiteral("aantal")).toInt();
    d.SecondenPerSom = json.value(QStringLiteral("perSom")).toInt();
    d.SecondenTotaal = json.value(QStringLiteral("totaal")).toInt();
    d.MinstensJuist = json.value(QStringLiteral("minstensJuist")).toInt();
    return d.Geordend();
}

bool Diplomainstelling::operator==(const Diplomainstelling& ander) const
{
    // Tables compare in order, so the same tables in a different order are unequal.
    return Tafels == ander.Tafels && Maal == ander.Maal && Deel == ander.Deel &&
           Aantal == ander.Aantal && SecondenPerSom == ander.SecondenPerSom &&
           SecondenTotaal == ander.SecondenTotaal && MinstensJuist == ander.MinstensJuist;
}
