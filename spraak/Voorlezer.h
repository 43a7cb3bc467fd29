#pragma once

#include "spraak/Voorleesregel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class Stem;

// The switch "voorlezen" and what it reads aloud, one thing at a time: each text is turned
// into Dutch words (Uitspraak) and waits for, or replaces, the one before it by their kinds
// (Voorleesregel). With the switch off, or without an engine or a sound device, nothing is
// said and nothing waits: whatever waits for an utterance to end runs at once.
//
// A screen reads aloud with three calls:
//   ZegOpdracht(tekst)                 the instruction line, as a series starts;
//   ZegVraag(som, this, gehoord)       a question as it appears ("7 x 8"), read as "hoeveel
//                                      is zeven keer acht"; `gehoord` runs once it has been
//                                      heard (or cut off), never after `this` has gone: start
//                                      the answer clock there;
//   ZegOordeel(juist, erbij)           "goed zo" or "fout", and what the screen shows with
//                                      it: the correction, the whole sum ("7 x 8 = 56").
// Message boxes are read by VoorleesMeldingen.
class Voorlezer : public QObject
{
    Q_OBJECT
public:
    using Soort = Voorleesregel::Soort;

    explicit Voorlezer(Stem& stem, QObject* ouder = nullptr);
    ~Voorlezer() override;

    bool Aan() const { return Schakelaar; }
    // Turning it off silences what sounds; turning it on readies the engine.
    void ZetAan(bool aan);
    // The switch as the program starts: on, the engine is readied only when tmrBereid runs
    // out, so that loading it never slows the first window.
    void ZetBeginstand(bool aan);
    void tmrBereid_Timer();
    QTimer tmrBereid;
    // Whether something said now is heard: the switch on and an engine with a sound device.
    bool Hoorbaar() const;

    // Says `tekst`. `gezegd` runs once the utterance has ended (spoken out, cut off or
    // dropped while waiting), on this object's thread, unless `bij` was given and has gone;
    // when nothing is heard it runs at once, inside this call. Returns the utterance's
    // number, 0 when nothing is said.
    int Zeg(const QString& tekst, Soort soort, const QObject* bij = nullptr,
            std::function<void()> gezegd = {});
    // Utterance `nummer` stops if it still sounds, or goes if it still waits.
    void Stop(int nummer);
    // Everything stops.
    void Zwijg();
    // Whether an utterance sounds or waits.
    bool Bezig() const { return Huidige.has_value(); }

    void ZegOpdracht(const QString& opdracht);
    int ZegVraag(const QString& som, const QObject* bij, std::function<void()> gehoord);
    void ZegOordeel(bool juist, const QString& erbij = QString());

    // An utterance whose end the engine never reports counts as ended after this long: a
    // clock must not wait for ever.
    static int Geduld(const QString& woorden);
    void tmrWaakhond_Timer();
    QTimer tmrWaakhond;

signals:
    void Omgezet(bool aan);

private:
    struct Uiting {
        int nummer = 0;
        QString woorden;
        Soort soort = Soort::Uitleg;
        QPointer<QObject> bij;
        bool metBij = false;
        std::function<void()> gezegd;
    };
    void Volgende();
    void Geeindigd(int nummer);
    static void Afronden(QList<Uiting>& klaar);

    Stem& Motor;
    bool Schakelaar = false;
    std::optional<Uiting> Huidige;
    QList<Uiting> Wachtrij;
    int Teller = 0;
};
