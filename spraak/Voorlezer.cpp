/*
 * Reads texts aloud one at a time through the engine `Motor`. Zeg drops or cuts off whatever the
 * new kind replaces and queues the new utterance in `Wachtrij`. Volgende hands the head of the
 * queue to the engine as `Huidige` and starts the watchdog. Geeindigd, reached from the engine's
 * end report or from the watchdog, moves on to the next one. Callbacks of finished utterances are
 * collected and run by Afronden only after the queue and `Huidige` are updated, so a callback that
 * calls Zeg again finds a consistent state.
 */
#include "spraak/Voorlezer.h"

#include "spraak/Stem.h"
#include "spraak/Uitspraak.h"

Voorlezer::Voorlezer(Stem& stem, QObject* ouder) : QObject(ouder), Motor(stem)
{
    tmrWaakhond.setSingleShot(true);
    tmrBereid.setSingleShot(true);
    tmrBereid.setInterval(3000);
    connect(&tmrBereid, &QTimer::timeout, this, &Voorlezer::tmrBereid_Timer);
    connect(&tmrWaakhond, &QTimer::timeout, this, &Voorlezer::tmrWaakhond_Timer);
    // The engine may report from its own thread; the end is handled on this one.
    Motor.ZetEinde([this](int nummer) {
        QMetaObject::invokeMethod(
            this, [this, nummer] { Geeindigd(nummer); }, Qt::QueuedConnection);
    });
}

Voorlezer::~Voorlezer()
{
    // Cleared first, so the engine's end report for the utterance silenced next no longer reaches
    // this object.
    Motor.ZetEinde({});
    if (Huidige)
        Motor.Zwijg();
}

void Voorlezer::ZetAan(bool aan)
{
    // A repeated value does nothing, so Omgezet is emitted only on a real change.
    if (aan == Schakelaar)
        return;
    Schakelaar = aan;
    if (aan)
        Motor.Bereid();
    else
        Zwijg();
    emit Omgezet(aan);
}

void Voorlezer::ZetBeginstand(bool aan)
{
    Schakelaar = aan;
    // Unlike ZetAan, this emits no Omgezet and readies the engine only after tmrBereid's 3000 ms.
    if (aan)
        tmrBereid.start();
}

void Voorlezer::tmrBereid_Timer()
{
    tmrBereid.stop();
    // The switch may have been turned off during those 3 s.
    if (Schakelaar)
        Motor.Bereid();
}

bool Voorlezer::Hoorbaar() const
{
    return Schakelaar && Motor.Beschikbaar();
}

int Voorlezer::Zeg(const QString& tekst, Soort soort, const QObject* bij,
                   std::function<void()> gezegd)
{
    Uiting nieuw;
    // Nothing heard gives empty words, the same path as an empty text: the callback runs at once,
    // nothing is queued, and 0 is returned.
    nieuw.woorden = Hoorbaar() ? Uitspraak::Tekst(tekst) : QString();
    nieuw.soort = soort;
    nieuw.bij = const_cast<QObject*>(bij);
    // Recorded apart, because the QPointer alone cannot tell "no object given" from "object gone".
    nieuw.metBij = bij != nullptr;
    nieuw.gezegd = std::move(gezegd);
    if (nieuw.woorden.isEmpty()) {
        if (nieuw.gezegd)
            nieuw.gezegd();
        return 0;
    }
    nieuw.nummer = ++Teller;
    const int nummer = nieuw.nummer;

    QList<Uiting> klaar;
    // Waiting utterances that the new kind replaces are dropped. For example, a new Vraag drops a
    // waiting Vraag or Uitleg, while a waiting Opdracht stays ahead of it.
    for (auto it = Wachtrij.begin(); it != Wachtrij.end();) {
        if (Voorleesregel::Vervangt(soort, it->soort)) {
            klaar.append(std::move(*it));
            it = Wachtrij.erase(it);
        } else {
            ++it;
        }
    }
    Wachtrij.append(std::move(nieuw));
    if (Huidige && Voorleesregel::Vervangt(soort, Huidige->soort)) {
        // The cut-off utterance's callback runs before those dropped from the queue.
        klaar.prepend(std::move(*Huidige));
        Huidige.reset();
    }
    // If the current one was not replaced, the new utterance waits until Geeindigd calls Volgende.
    if (!Huidige)
        Volgende();
    Afronden(klaar);
    return nummer;
}

void Voorlezer::Stop(int nummer)
{
    if (nummer == 0)
        return;
    QList<Uiting> klaar;
    for (auto it = Wachtrij.begin(); it != Wachtrij.end(); ++it) {
        if (it->nummer == nummer) {
            klaar.append(std::move(*it));
            // Numbers are unique, so the loop stops at the first match and never uses the erased
            // iterator.
            Wachtrij.erase(it);
            break;
        }
    }
    if (Huidige && Huidige->nummer == nummer) {
        klaar.append(std::move(*Huidige));
        Huidige.reset();
        // The engine is silenced only when nothing follows; otherwise Volgende's Spreek follows at
        // once.
        if (Wachtrij.isEmpty())
            Motor.Zwijg();
        Volgende();
    }
    Afronden(klaar);
}

void Voorlezer::Zwijg()
{
    QList<Uiting> klaar;
    if (Huidige) {
        klaar.append(std::move(*Huidige));
        Huidige.reset();
        Motor.Zwijg();
    }
    // Waiting utterances end after the one that sounded.
    klaar.append(Wachtrij);
    Wachtrij.clear();
    tmrWaakhond.stop();
    Afronden(klaar);
}

void Voorlezer::ZegOpdracht(const QString& opdracht)
{
    Zeg(opdracht, Soort::Opdracht);
}

int Voorlezer::ZegVraag(const QString& som, const QObject* bij, std::function<void()> gehoord)
{
    // For example, "7 x 8" becomes "hoeveel is 7 x 8" before Uitspraak turns it into words.
    return Zeg(QStringLiteral("hoeveel is ") + som, Soort::Vraag, bij, std::move(gehoord));
}

void Voorlezer::ZegOordeel(bool juist, const QString& erbij)
{
    QString oordeel = juist ? QStringLiteral("goed zo") : QStringLiteral("fout");
    if (!erbij.isEmpty())
        oordeel += QStringLiteral(", ") + erbij;
    // For example, ZegOordeel(false, "7 x 8 = 56") says "fout, 7 x 8 = 56".
    Zeg(oordeel, Soort::Oordeel);
}

int Voorlezer::Geduld(const QString& woorden)
{
    // Far slower than any voice reads: 3 s and 150 ms a letter.
    return 3000 + 150 * static_cast<int>(woorden.size());
}

void Voorlezer::tmrWaakhond_Timer()
{
    if (!Huidige)
        return;
    Motor.Zwijg();
    // Handled as a reported end; a late report for the same number is then ignored by Geeindigd's
    // check.
    Geeindigd(Huidige->nummer);
}

void Voorlezer::Volgende()
{
    tmrWaakhond.stop();
    if (Wachtrij.isEmpty())
        return;
    Huidige = Wachtrij.takeFirst();
    tmrWaakhond.start(Geduld(Huidige->woorden));
    Motor.Spreek(Huidige->nummer, Huidige->woorden);
}

void Voorlezer::Geeindigd(int nummer)
{
    // The end of an utterance that was cut off has been handled already.
    if (!Huidige || Huidige->nummer != nummer)
        return;
    QList<Uiting> klaar{std::move(*Huidige)};
    Huidige.reset();
    Volgende();
    Afronden(klaar);
}

void Voorlezer::Afronden(QList<Uiting>& klaar)
{
    for (Uiting& uiting : klaar) {
        // A callback runs when no object was given, or when the given object still exists.
        if (uiting.gezegd && (!uiting.metBij || uiting.bij))
            uiting.gezegd();
    }
}
