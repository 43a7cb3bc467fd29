#include "leren/Keuzestaat.h"

#include <QJsonArray>
#include <algorithm>

namespace
{

bool IsGetal(int getal)
{
    return getal >= 1 && getal <= 10;
}

} // namespace

bool Keuzestaat::Herhaling::operator==(const Herhaling& ander) const
{
    return Getal == ander.Getal && Vroegst == ander.Vroegst && Uiterlijk == ander.Uiterlijk &&
           NogJuist == ander.NogJuist;
}

bool Keuzestaat::operator==(const Keuzestaat& ander) const
{
    return AantalGekozen == ander.AantalGekozen && VorigeSom == ander.VorigeSom &&
           GemiddeldVerwacht == ander.GemiddeldVerwacht && Laatst == ander.Laatst &&
           Wachtrij == ander.Wachtrij;
}

int Keuzestaat::LaatstGekozen(int getal) const
{
    return IsGetal(getal) ? Laatst[getal - 1] : -1;
}

const Keuzestaat::Herhaling* Keuzestaat::HerhalingVan(int getal) const
{
    for (const Herhaling& herhaling : Wachtrij)
        if (herhaling.Getal == getal)
            return &herhaling;
    return nullptr;
}

void Keuzestaat::NoteerKeuze(int getal, double kans)
{
    if (!IsGetal(getal))
        return;
    if (kans >= 0 && kans <= 1)
        GemiddeldVerwacht += (kans - GemiddeldVerwacht) / 10;
    Laatst[getal - 1] = AantalGekozen;
    VorigeSom = getal;
    ++AantalGekozen;
}

void Keuzestaat::NoteerAntwoord(int getal, bool juist)
{
    if (!IsGetal(getal))
        return;
    auto plaats = std::find_if(Wachtrij.begin(), Wachtrij.end(),
                               [getal](const Herhaling& h) { return h.Getal == getal; });
    if (juist && plaats == Wachtrij.end())
        return;
    if (plaats == Wachtrij.end())
        plaats = Wachtrij.insert(Wachtrij.end(), Herhaling{getal, 0, 0, 0});
    if (juist && --plaats->NogJuist == 0) {
        Wachtrij.erase(plaats);
        return;
    }
    if (!juist)
        plaats->NogJuist = JuistNodig;
    // The next question has index AantalGekozen: two others first, four at most.
    plaats->Vroegst = AantalGekozen + TussenMinstens;
    plaats->Uiterlijk = AantalGekozen + TussenHoogstens;
}

QJsonObject Keuzestaat::NaarJson() const
{
    QJsonArray laatst;
    for (int index : Laatst)
        laatst.append(index);
    QJsonArray wachtrij;
    for (const Herhaling& h : Wachtrij)
        wachtrij.append(QJsonObject{{QStringLiteral("getal"), h.Getal},
                                    {QStringLiteral("vroegst"), h.Vroegst},
                                    {QStringLiteral("uiterlijk"), h.Uiterlijk},
                                    {QStringLiteral("nogJuist"), h.NogJuist}});
    return QJsonObject{{QStringLiteral("gekozen"), AantalGekozen},
                       {QStringLiteral("vorige"), VorigeSom},
                       {QStringLiteral("verwacht"), GemiddeldVerwacht},
                       {QStringLiteral("laatst"), laatst},
                       {QStringLiteral("herhalingen"), wachtrij}};
}

Keuzestaat Keuzestaat::UitJson(const QJsonObject& json)
{
    Keuzestaat staat;
    staat.AantalGekozen = std::max(0, json.value(QStringLiteral("gekozen")).toInt());
    const int vorige = json.value(QStringLiteral("vorige")).toInt();
    staat.VorigeSom = IsGetal(vorige) ? vorige : 0;
    staat.GemiddeldVerwacht =
        std::clamp(json.value(QStringLiteral("verwacht")).toDouble(0.75), 0.0, 1.0);
    const QJsonArray laatst = json.value(QStringLiteral("laatst")).toArray();
    for (int i = 0; i < 10 && i < laatst.size(); ++i)
        staat.Laatst[i] = std::clamp(laatst[i].toInt(-1), -1, staat.AantalGekozen - 1);
    for (const QJsonValue& waarde : json.value(QStringLiteral("herhalingen")).toArray()) {
        const QJsonObject h = waarde.toObject();
        Herhaling herhaling{h.value(QStringLiteral("getal")).toInt(),
                            h.value(QStringLiteral("vroegst")).toInt(),
                            h.value(QStringLiteral("uiterlijk")).toInt(),
                            h.value(QStringLiteral("nogJuist")).toInt()};
        if (IsGetal(herhaling.Getal) && !staat.HerhalingVan(herhaling.Getal) &&
            herhaling.NogJuist >= 1 && herhaling.NogJuist <= JuistNodig &&
            herhaling.Vroegst <= herhaling.Uiterlijk)
            staat.Wachtrij.append(herhaling);
    }
    return staat;
}
