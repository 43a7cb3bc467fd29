#pragma once

#include "toegang/Toegang.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/frmRapport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QWidget;
class Wachtwoordslot;
class frmSlot;
class frmVoortgang;

// The way to the teacher's side: the overview is only made after the password (frmSlot), so
// no child's name or figure exists on the screen before. After each opening the children not
// seen for the retention period are shown and deleted. The overview closes, and the lock
// with it, after five minutes without input, and whenever it is closed by any way (the menu
// closes it when a game opens).
class Leraarsdeur : public QObject
{
    Q_OBJECT
public:
    // What the door asks the teacher; tests answer in its place.
    struct Vragen {
        // Shows the password dialog; true when the lock opened.
        std::function<bool(frmSlot& dialoog)> Wachtwoord;
        std::function<void(QWidget* ouder, const QString& tekst)> Meld;
        // Months without play after which a child is deleted (0: never); nothing: cancelled.
        std::function<std::optional<int>(QWidget* ouder, int huidig)> KiesMaanden;
        // Shows the parent's report of the chosen child.
        std::function<void(frmRapport& rapport)> Rapport;
        // What the report's window asks in its turn.
        std::function<frmRapport::Vragen()> RapportVragen;
    };
    static Vragen GewoneVragen();
    static const QString BewaarSleutel;

    // Where the password is checked: against the hash in the store (Opslagslot) on one
    // machine, by the server as the teacher's own role (Serverslot) on a school's server.
    static std::unique_ptr<Wachtwoordslot> SlotVoor(const Opslaginstellingen& instellingen);
    explicit Leraarsdeur(const Opslaginstellingen& instellingen);
    // `slot`: where the password is checked; `klok`: for Toegang (empty: the machine's).
    Leraarsdeur(const Opslaginstellingen& instellingen, std::unique_ptr<Wachtwoordslot> slot,
                Vragen vragen, std::function<qint64()> klok = {});
    ~Leraarsdeur() override;

    // The overview, asking the password first; nothing when the teacher cancelled. The
    // overview deletes itself when closed.
    frmVoortgang* Open(QWidget* ouder = nullptr);
    // Closes the overview and the lock.
    void Vergrendel();
    Toegang& Sleutel() { return *Slot; }
    frmVoortgang* Overzicht() const { return Venster; }

    void tmrStilte_Timer();
    void cmdBewaartermijn_Click();
    void cmdRapport_Click();
    QTimer tmrStilte;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void RuimOp(QWidget* ouder);
    // How the overview and its readers reach the store once the lock is open.
    Opslaginstellingen Leesinstellingen() const;
    bool InOverzicht(QObject* object) const;

    Opslaginstellingen Instellingen;
    std::unique_ptr<Wachtwoordslot> Wachtwoord;
    Vragen Vraag;
    std::unique_ptr<Toegang> Slot;
    QPointer<frmVoortgang> Venster;
};
