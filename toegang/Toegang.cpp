/*
 * Gates teacher-only actions behind a lock whose open state lives here, while the password is
 * checked by a Wachtwoordslot. Stel and Ontgrendel open the lock and reset the wrong-try counter,
 * and Ontgrendel asks Pogingen first. The lock times out lazily: IsOpen compares the injected
 * clock with the last Aanraking, and Mag routes each listed Handeling through IsOpen.
 */
#include "toegang/Toegang.h"

#include "toegang/Wachtwoordhash.h"
#include "toegang/Wachtwoordslot.h"

#include <QElapsedTimer>

Toegang::Toegang(Wachtwoordslot& slot, std::function<qint64()> klok)
    : Slot(slot), Klok(std::move(klok))
{
}

Toegang::Toegang(Wachtwoordslot& slot)
    : Toegang(slot, [] {
          // The static timer starts on the first clock call and is shared by every Toegang built
          // with this constructor, so all read one time line.
          static QElapsedTimer sinds = [] {
              QElapsedTimer t;
              t.start();
              return t;
          }();
          return sinds.elapsed();
      })
{
}

bool Toegang::MoetInstellen()
{
    return Slot.Lees() == Wachtwoordslot::Stand::Geen;
}

Toegang::Uitslag Toegang::Controleer(const QString& nieuw, const QString& herhaling)
{
    if (nieuw.size() < Wachtwoordhash::MinimumLengte)
        return Uitslag::TeKort;
    if (nieuw != herhaling)
        return Uitslag::Ongelijk;
    return Uitslag::Open;
}

Toegang::Uitslag Toegang::Stel(const QString& nieuw, const QString& herhaling)
{
    switch (Slot.Lees()) {
    case Wachtwoordslot::Stand::Gezet:
        return Uitslag::AlGezet;
    case Wachtwoordslot::Stand::Onbekend:
        return Uitslag::Opslagfout;
    case Wachtwoordslot::Stand::Geen:
        break;
    }
    const Uitslag uitslag = Controleer(nieuw, herhaling);
    if (uitslag != Uitslag::Open)
        return uitslag;
    if (!Slot.Zet(nieuw))
        return Uitslag::Opslagfout;
    Open = true;
    Pogingteller.Goed();
    LaatsteAanrakingMs = Klok();
    return Uitslag::Open;
}

Toegang::Uitslag Toegang::Ontgrendel(const QString& wachtwoord)
{
    const qint64 nu = Klok();
    // A try during the pause neither reaches the slot nor lengthens the pause.
    if (Pogingteller.WachtNogMs(nu) > 0)
        return Uitslag::Wacht;
    if (Slot.Klopt(wachtwoord)) {
        Open = true;
        Pogingteller.Goed();
        LaatsteAanrakingMs = Klok();
        return Uitslag::Open;
    }
    // A store that cannot be read is no wrong guess: no pause for it.
    if (!Slot.Fout().isEmpty())
        return Uitslag::Opslagfout;
    Open = false;
    // The pause counts from the answer, not from the start of the slow check.
    Pogingteller.Fout(Klok());
    return Uitslag::Fout;
}

Toegang::Uitslag Toegang::Herstel(Wachtwoordslot& slot, const QString& nieuw,
                                  const QString& herhaling)
{
    const Uitslag uitslag = Controleer(nieuw, herhaling);
    if (uitslag != Uitslag::Open)
        return uitslag;
    // Works on the given slot directly, so no instance's lock or wrong-try counter changes.
    return slot.Zet(nieuw) ? Uitslag::Open : Uitslag::Opslagfout;
}

void Toegang::Vergrendel()
{
    Open = false;
}

void Toegang::Aanraking()
{
    if (IsOpen())
        LaatsteAanrakingMs = Klok();
}

bool Toegang::IsOpen()
{
    // Checked on each query rather than by a timer: with StilteMs 300000, a touch at 1000 and a
    // query at 301000 close the lock.
    if (Open && Klok() - LaatsteAanrakingMs >= StilteMs)
        Open = false;
    return Open;
}

bool Toegang::Mag(Handeling handeling)
{
    switch (handeling) {
    case Handeling::Overzicht:
    case Handeling::Exporteren:
    case Handeling::Wissen:
    case Handeling::Rapport:
    case Handeling::Bewaartermijn:
    case Handeling::Klassen:
    case Handeling::Diplomatoets:
        return IsOpen();
    }
    return false;
}

qint64 Toegang::WachtNogMs() const
{
    return Pogingteller.WachtNogMs(Klok());
}

QString Toegang::Fout() const
{
    return Slot.Fout();
}
