#pragma once

#include "toegang/Pogingen.h"

#include <QString>
#include <functional>

class Wachtwoordslot;

// The one place that decides who may see or change what of the children's record. Every
// record of a child, the export, deleting, the parent's report and the settings that concern
// more than one child open only after the teacher's password; a child's own play needs none.
// The lock closes again after five minutes without the teacher's input, and when asked
// (the menu opens a game). A wrong password makes the next try wait (Pogingen).
class Toegang
{
public:
    enum class Handeling {
        Overzicht,
        Exporteren,
        Wissen,
        Rapport,
        Bewaartermijn,
        Klassen,
        Diplomatoets
    };
    enum class Uitslag { Open, Fout, Wacht, TeKort, Ongelijk, AlGezet, Opslagfout };
    static constexpr qint64 StilteMs = 5 * 60 * 1000;

    // `klok`: ms on a clock that only goes forward.
    Toegang(Wachtwoordslot& slot, std::function<qint64()> klok);
    // Monotonic time of the machine.
    explicit Toegang(Wachtwoordslot& slot);

    // No password is set yet: the first opening sets it (Stel).
    bool MoetInstellen();
    // Sets the first password: at least Wachtwoordhash::MinimumLengte characters, typed
    // twice the same. Opens the lock. AlGezet when one is set: only Herstel replaces it.
    Uitslag Stel(const QString& nieuw, const QString& herhaling);
    // Open, Fout (and the next try waits longer), Wacht (not checked at all: too soon after a
    // wrong one) or Opslagfout.
    Uitslag Ontgrendel(const QString& wachtwoord);
    // The owner of the computer replaces a forgotten password from the command line; the
    // answers stay. Not for any window: a child at the menu must not reach it.
    static Uitslag Herstel(Wachtwoordslot& slot, const QString& nieuw, const QString& herhaling);

    void Vergrendel();
    // Input of the teacher: the five minutes start again.
    void Aanraking();
    // Open and not idle for five minutes; an idle lock closes here.
    bool IsOpen();
    bool Mag(Handeling handeling);
    qint64 WachtNogMs() const;
    QString Fout() const;

private:
    static Uitslag Controleer(const QString& nieuw, const QString& herhaling);

    Wachtwoordslot& Slot;
    std::function<qint64()> Klok;
    Pogingen Pogingteller;
    bool Open = false;
    qint64 LaatsteAanrakingMs = 0;
};
