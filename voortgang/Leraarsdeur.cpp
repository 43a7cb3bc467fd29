/*
 * Guards the teacher's overview behind a password lock and takes it down again when the lock
 * closes. Open locks Slot, runs frmSlot through Vraag.Wachtwoord, wipes the data of children past
 * the retention period (RuimOp), and only then builds frmVoortgang with two extra buttons. While
 * the overview exists, an application-wide event filter and a one-second timer watch the Toegang.
 * Input inside the overview is passed on to the lock, and once the lock is found closed,
 * Vergrendel hides and closes the window. The window's destroyed signal locks again, forgets a
 * server sign-in and removes the filter, so the next Open asks again.
 */
#include "voortgang/Leraarsdeur.h"

#include "toegang/Bewaartermijn.h"
#include "voortgang/Opslagslot.h"
#include "voortgang/Ouderrapport.h"
#include "voortgang/Serverslot.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/frmRapport.h"
#include "voortgang/frmSlot.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

// The class setting that holds the retention months as text; RuimOp reads it and
// cmdBewaartermijn_Click writes it.
const QString Leraarsdeur::BewaarSleutel = QStringLiteral("bewaarmaanden");

Leraarsdeur::Vragen Leraarsdeur::GewoneVragen()
{
    Vragen vragen;
    vragen.Wachtwoord = [](frmSlot& dialoog) { return dialoog.exec() == QDialog::Accepted; };
    vragen.Meld = [](QWidget* ouder, const QString& tekst) {
        // Plain text, so a child's name containing markup characters is shown as typed instead of
        // being read as rich text.
        QMessageBox melding(QMessageBox::Information, QStringLiteral("Voortgang"), tekst,
                            QMessageBox::Ok, ouder);
        melding.setTextFormat(Qt::PlainText);
        melding.exec();
    };
    vragen.KiesMaanden = [](QWidget* ouder, int huidig) -> std::optional<int> {
        bool goed = false;
        // The range runs from Bewaartermijn::Geen to Bewaartermijn::Langste in steps of one; goed
        // stays false on Cancel, which gives nothing, so the caller leaves the setting as it was.
        const int maanden = QInputDialog::getInt(
            ouder, QStringLiteral("Bewaartermijn"),
            QStringLiteral("Na hoeveel maanden zonder spelen worden de antwoorden van een kind "
                           "gewist?\n(0: nooit; het wissen gebeurt als het overzicht daarna "
                           "geopend wordt.)"),
            huidig, Bewaartermijn::Geen, Bewaartermijn::Langste, 1, &goed);
        return goed ? std::optional<int>(maanden) : std::nullopt;
    };
    vragen.Rapport = [](frmRapport& rapport) { rapport.exec(); };
    // A function pointer, so each report window gets frmRapport's own default questions.
    vragen.RapportVragen = &frmRapport::GewoneVragen;
    return vragen;
}

std::unique_ptr<Wachtwoordslot> Leraarsdeur::SlotVoor(const Opslaginstellingen& instellingen)
{
    // On a school's server the teacher signs in as her own role, and the server checks it.
    if (instellingen.Soort == Opslaginstellingen::Motor::Postgresql)
        return std::make_unique<Serverslot>(instellingen);
    return std::make_unique<Opslagslot>(instellingen);
}

Leraarsdeur::Leraarsdeur(const Opslaginstellingen& instellingen)
    : Leraarsdeur(instellingen, SlotVoor(instellingen), GewoneVragen())
{
}

// Slot is built on *Wachtwoord, which works only because Wachtwoord is declared, and so
// initialised, before Slot; an empty klok picks Toegang's constructor that uses its own clock.
Leraarsdeur::Leraarsdeur(const Opslaginstellingen& instellingen,
                         std::unique_ptr<Wachtwoordslot> slot, Vragen vragen,
                         std::function<qint64()> klok)
    : Instellingen(instellingen), Wachtwoord(std::move(slot)), Vraag(std::move(vragen)),
      Slot(klok ? std::make_unique<Toegang>(*Wachtwoord, std::move(klok))
                : std::make_unique<Toegang>(*Wachtwoord))
{
    // With a one-second tick, the idle check in tmrStilte_Timer sees an expired lock at most a
    // second late.
    tmrStilte.setInterval(1000);
    connect(&tmrStilte, &QTimer::timeout, this, &Leraarsdeur::tmrStilte_Timer);
}

Leraarsdeur::~Leraarsdeur()
{
    // The filter may still be installed if the overview is open at destruction, and qApp may
    // already be gone at shutdown. Venster is a QPointer, so it is null if the window already
    // deleted itself, and the delete then does nothing.
    if (qApp)
        qApp->removeEventFilter(this);
    delete Venster;
}

frmVoortgang* Leraarsdeur::Open(QWidget* ouder)
{
    // A second Open while the overview lives returns the same window without asking for the
    // password again.
    if (Venster)
        return Venster;
    // Every opening asks: closing the overview closed the lock.
    Slot->Vergrendel();
    {
        frmSlot dialoog(*Slot, ouder);
        if (!Vraag.Wachtwoord(dialoog) || !Slot->IsOpen())
            return nullptr;
    }
    // Wiping comes before the overview is made, so its list never shows the expired children.
    RuimOp(ouder);
    Venster = new frmVoortgang(Leesinstellingen());
    // Closing deletes the window, and the QPointer Venster then reads null, which lets the next
    // Open build a fresh one.
    Venster->setAttribute(Qt::WA_DeleteOnClose);
    Venster->ZetToegang(Slot.get());
    auto* bewaar = new QPushButton(QStringLiteral("&Bewaartermijn..."));
    bewaar->setObjectName(QStringLiteral("cmdBewaartermijn"));
    connect(bewaar, &QPushButton::clicked, this, &Leraarsdeur::cmdBewaartermijn_Click);
    Venster->VoegKnopToe(bewaar);
    auto* rapport = new QPushButton(QStringLiteral("&Rapport voor thuis..."));
    rapport->setObjectName(QStringLiteral("cmdRapport"));
    connect(rapport, &QPushButton::clicked, this, &Leraarsdeur::cmdRapport_Click);
    Venster->VoegKnopToe(rapport);
    // Runs however the overview went away (timeout, Vergrendel, or the user closing it), so the
    // lock, the server sign-in, the timer and the filter are all reset together.
    connect(Venster, &QObject::destroyed, this, [this] {
        Slot->Vergrendel();
        if (auto* server = dynamic_cast<Serverslot*>(Wachtwoord.get()))
            server->Vergeet();
        tmrStilte.stop();
        qApp->removeEventFilter(this);
    });
    // Installed on the application, so events for every child widget of the overview pass through
    // eventFilter; InOverzicht then picks out the overview's own.
    qApp->installEventFilter(this);
    tmrStilte.start();
    return Venster;
}

Opslaginstellingen Leraarsdeur::Leesinstellingen() const
{
    // The one place where the teacher's side connects to the store: on a school's server as
    // the role she signed in with.
    if (const auto* server = dynamic_cast<const Serverslot*>(Wachtwoord.get()))
        return server->Aangemeld();
    return Instellingen;
}

void Leraarsdeur::Vergrendel()
{
    Slot->Vergrendel();
    if (!Venster)
        return;
    // Hidden first, so nothing of the overview stays visible while its modal questions are closed
    // one by one.
    Venster->hide();
    // A question of the overview still open goes first: it lives on its caller's stack, and
    // the overview is deleted once that returns.
    while (QWidget* vraag = QApplication::activeModalWidget()) {
        if (!InOverzicht(vraag))
            break;
        vraag->close();
        if (QApplication::activeModalWidget() == vraag)
            break;
    }
    // Triggers WA_DeleteOnClose and, through destroyed, the cleanup connected in Open.
    Venster->close();
}

void Leraarsdeur::tmrStilte_Timer()
{
    if (Venster && !Slot->IsOpen())
        Vergrendel();
}

bool Leraarsdeur::InOverzicht(QObject* object) const
{
    // Walks up the parent chain, so a dialog parented to the overview (such as frmRapport) counts
    // as part of it.
    for (QObject* o = object; o; o = o->parent())
        if (o == Venster)
            return true;
    return false;
}

bool Leraarsdeur::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // Only input that shows someone is at the machine is considered; paint, timer and all other
    // events pass through untouched.
    switch (gebeurtenis->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    if (!Venster || !InOverzicht(object))
        return false;
    if (!Slot->IsOpen()) {
        // Past the idle time before the timer saw it: the input opens nothing.
        Vergrendel();
        // Returning true swallows the event, so it cannot act on a window that is being closed.
        return true;
    }
    // Returns false, so the widget still gets the input after the lock has been told of it.
    Slot->Aanraking();
    return false;
}

void Leraarsdeur::RuimOp(QWidget* ouder)
{
    Voortgangslezer lezer(Leesinstellingen());
    lezer.ZetToegang(Slot.get());
    // A missing setting reads as an empty string and goes to Bewaartermijn::UitTekst like any
    // other text; the result Geen means never wipe.
    const int maanden =
        Bewaartermijn::UitTekst(lezer.Instelling(BewaarSleutel).value_or(QString()));
    if (maanden == Bewaartermijn::Geen)
        return;
    const auto kinderen = lezer.Kinderen();
    // If the list of children cannot be read, nothing is wiped and nothing is shown.
    if (!kinderen)
        return;
    const QDateTime nu = QDateTime::currentDateTime();
    QStringList namen;
    QList<qint64> weg;
    for (const Voortgangslezer::Kind& kind : *kinderen)
        if (Bewaartermijn::Verlopen(kind.LaatstMs, maanden, nu)) {
            namen << kind.Naam;
            weg << kind.Id;
        }
    if (weg.isEmpty())
        return;
    // Only the names shown are sorted; weg keeps the reading order, which does not matter because
    // only the ids are used for wiping.
    namen.sort(Qt::CaseInsensitive);
    // The teacher is told before the wipe, but Meld has no answer, so this cannot cancel it.
    Vraag.Meld(ouder, QStringLiteral("Deze kinderen speelden langer dan %1 maanden niet. Hun "
                                     "antwoorden worden nu gewist, zoals de bewaartermijn "
                                     "zegt:\n\n%2")
                          .arg(maanden)
                          .arg(namen.join(QLatin1Char('\n'))));
    QStringList mislukt;
    // A failed wipe does not stop the others; every error is collected, but only the first one is
    // shown.
    for (qint64 id : weg)
        if (!lezer.Wis(id))
            mislukt << lezer.Fout();
    if (!mislukt.isEmpty())
        Vraag.Meld(ouder, QStringLiteral("Niet alles kon gewist worden: %1").arg(mislukt.first()));
}

void Leraarsdeur::cmdBewaartermijn_Click()
{
    // Also refuses when the lock no longer allows this action, for example a click that arrives
    // after the lock has closed.
    if (!Venster || !Slot->Mag(Toegang::Handeling::Bewaartermijn))
        return;
    Voortgangslezer lezer(Leesinstellingen());
    lezer.ZetToegang(Slot.get());
    const int huidig = Bewaartermijn::UitTekst(lezer.Instelling(BewaarSleutel).value_or(QString()));
    const std::optional<int> maanden = Vraag.KiesMaanden(Venster, huidig);
    // A cancel, or the same value chosen again, writes nothing to the store.
    if (!maanden || *maanden == huidig)
        return;
    if (!lezer.ZetInstelling(BewaarSleutel, QString::number(*maanden)))
        Vraag.Meld(
            Venster,
            QStringLiteral("De bewaartermijn kon niet bewaard worden: %1").arg(lezer.Fout()));
}

void Leraarsdeur::cmdRapport_Click()
{
    if (!Venster || !Slot->Mag(Toegang::Handeling::Rapport))
        return;
    const std::optional<qint64> kind = Venster->GekozenKind();
    if (!kind) {
        Vraag.Meld(Venster, QStringLiteral("Kies eerst een kind in de lijst: het rapport is voor "
                                           "de ouders van één kind."));
        return;
    }
    Voortgangslezer lezer(Leesinstellingen());
    lezer.ZetToegang(Slot.get());
    QString fout;
    // On failure Ouderrapport::Lees gives nothing and leaves its reason in fout, which the message
    // then shows.
    const auto gegevens =
        Ouderrapport::Lees(lezer, *kind, Venster->GekozenNaam(), QDate::currentDate(), fout);
    if (!gegevens) {
        Vraag.Meld(Venster, QStringLiteral("Het rapport kon niet gemaakt worden: %1").arg(fout));
        return;
    }
    // Parented to the overview, so InOverzicht counts it, and Vergrendel's loop closes it when the
    // lock expires.
    frmRapport rapport(*gegevens, Vraag.RapportVragen(), Venster);
    Vraag.Rapport(rapport);
}
