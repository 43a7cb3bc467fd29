/*
 * Fluent builder for one row of a screen's layout table. Each setter stores its value in the
 * matching field and returns *this, so a whole row is written as one chained expression, as
 * frmIntro's Indeling does. Reeks and Samen help to build names and tables.
 */
#include "basis/Besturing.h"

Besturing::Besturing(const QString& naam_, Soort soort_) : naam(naam_), soort(soort_) {}

QString Besturing::Reeks(const char* naam, int index)
{
    // Reeks("Label", 3) gives "Label(3)", a name for one element of a numbered series of controls.
    return QStringLiteral("%1(%2)").arg(QLatin1String(naam)).arg(index);
}

std::vector<Besturing> Besturing::Samen(std::initializer_list<std::vector<Besturing>> groepen)
{
    // Groups are joined in the order given; an empty list gives an empty table.
    std::vector<Besturing> tabel;
    for (const auto& groep : groepen)
        tabel.insert(tabel.end(), groep.begin(), groep.end());
    return tabel;
}

Besturing& Besturing::Op(int x_, int y_)
{
    x = x_;
    y = y_;
    return *this;
}

Besturing& Besturing::Maat(int breedte_, int hoogte_)
{
    breedte = breedte_;
    hoogte = hoogte_;
    return *this;
}

Besturing& Besturing::In(const QString& ouder_)
{
    ouder = ouder_;
    return *this;
}

Besturing& Besturing::Tekst(const QString& tekst_)
{
    tekst = tekst_;
    return *this;
}

Besturing& Besturing::Voorgrond(quint32 bbggrr)
{
    voorgrond = bbggrr;
    return *this;
}

Besturing& Besturing::Achtergrond(quint32 bbggrr)
{
    achtergrond = bbggrr;
    return *this;
}

Besturing& Besturing::Letter(double punten_, int stijl_)
{
    punten = punten_;
    stijl = stijl_;
    return *this;
}

Besturing& Besturing::Midden()
{
    // Midden and Rechts both also align to the top and overwrite the same field, so whichever of
    // them is called last wins.
    uitlijning = Qt::AlignHCenter | Qt::AlignTop;
    return *this;
}

Besturing& Besturing::Rechts()
{
    uitlijning = Qt::AlignRight | Qt::AlignTop;
    return *this;
}

Besturing& Besturing::Terugloop()
{
    terugloop = true;
    return *this;
}

Besturing& Besturing::ZelfMaat()
{
    zelfMaat = true;
    return *this;
}

Besturing& Besturing::Verborgen()
{
    verborgen = true;
    return *this;
}

Besturing& Besturing::Uitgeschakeld()
{
    uitgeschakeld = true;
    return *this;
}

Besturing& Besturing::AlleenLezen()
{
    alleenLezen = true;
    return *this;
}

Besturing& Besturing::MaxLengte(int tekens)
{
    maxLengte = tekens;
    return *this;
}

// Colour and thickness are always set together.
Besturing& Besturing::Rand(quint32 bbggrr, int pixels)
{
    randkleur = bbggrr;
    randdikte = pixels;
    return *this;
}

Besturing& Besturing::Vulling(quint32 bbggrr)
{
    vulling = bbggrr;
    return *this;
}

Besturing& Besturing::Bereik(int minimum_, int maximum_, int waarde_)
{
    // Bereik(0, 10, 5) sets minimum 0, maximum 10 and waarde 5 in one call.
    minimum = minimum_;
    maximum = maximum_;
    waarde = waarde_;
    return *this;
}

Besturing& Besturing::Aangevinkt()
{
    aangevinkt = true;
    return *this;
}

Besturing& Besturing::Tip(const QString& tip_)
{
    tip = tip_;
    return *this;
}

Besturing& Besturing::NatuurlijkeMaat()
{
    // The only setter that clears a flag: it sets uitrekken to false.
    uitrekken = false;
    return *this;
}

Besturing& Besturing::VasteRand()
{
    vasteRand = true;
    return *this;
}

Besturing& Besturing::VerdiepteRand()
{
    verdiepteRand = true;
    return *this;
}

Besturing& Besturing::Ondoorzichtig()
{
    ondoorzichtig = true;
    return *this;
}
