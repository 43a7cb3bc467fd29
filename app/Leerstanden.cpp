/*
 * Keeps one record per child, keyed by the cleaned name's key, and fills it from two sources:
 * answers noted during this run, and stored answers read on a detached thread. The thread reaches
 * back only through a weakly held Brievenbus, and its result is queued to the application's
 * thread. There Aangekomen rebuilds the record from the stored answers followed by this run's.
 * Begin splits the two sources so they never overlap, and Bezig keeps a second reading from
 * starting while one is under way.
 */
#include "app/Leerstanden.h"

#include "voortgang/Kindnaam.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <thread>

// What a reading thread reaches when it is done: the records, as long as they live. Only the
// UI thread reads or clears it.
struct Leerstanden::Brievenbus {
    // The destructor clears this, so an answer that arrives late finds null and is dropped rather
    // than reaching a destroyed object.
    Leerstanden* Ontvanger = nullptr;
};

Leerstanden::Leerstanden(QObject* ouder)
    : QObject(ouder), Bus(std::make_shared<Brievenbus>(Brievenbus{this}))
{
}

Leerstanden::~Leerstanden()
{
    // A reading still on its way (a server that does not answer) is left behind and its
    // answer dropped.
    Bus->Ontvanger = nullptr;
}

std::shared_ptr<Leerstand> Leerstanden::Van(const QString& naam)
{
    const QString schoon = Kindnaam::Schoon(naam);
    if (schoon.isEmpty())
        return nullptr;
    const QString sleutel = Kindnaam::Sleutel(schoon);
    auto plaats = Kinderen.find(sleutel);
    if (plaats == Kinderen.end()) {
        Kind kind;
        kind.Stand = std::make_shared<Leerstand>();
        // Everything stored before now; what comes later this run is kept in DezeRun.
        kind.Begin = QDateTime::currentMSecsSinceEpoch();
        plaats = Kinderen.insert(sleutel, kind);
    }
    // A server that was down at the child's last game may be back.
    if (Lees && !plaats->Gelezen && !plaats->Bezig)
        BeginLezen(sleutel, schoon);
    return plaats->Stand;
}

void Leerstanden::BeginLezen(const QString& sleutel, const QString& naam)
{
    Kind& kind = Kinderen[sleutel];
    kind.Bezig = true;
    std::weak_ptr<Brievenbus> bus = Bus;
    // The thread takes copies of the reader, key, name and cutoff moment, so it reads nothing of
    // this object while it runs. Only the weak bus links back.
    std::thread([lees = Lees, bus, sleutel, naam, voor = kind.Begin] {
        std::optional<QVector<Leerstand::Gedateerd>> opgeslagen = lees(naam, voor);
        QCoreApplication* toepassing = QCoreApplication::instance();
        if (!toepassing || bus.expired())
            return;
        // Queued on the application object so that Aangekomen runs on the UI thread, the only
        // thread that touches Kinderen.
        QMetaObject::invokeMethod(
            toepassing,
            [bus, sleutel, naam, opgeslagen = std::move(opgeslagen)] {
                if (const std::shared_ptr<Brievenbus> b = bus.lock(); b && b->Ontvanger)
                    b->Ontvanger->Aangekomen(sleutel, naam, opgeslagen);
            },
            Qt::QueuedConnection);
    }).detach();
}

void Leerstanden::Noteer(const QString& naam, const Antwoordrecord& antwoord)
{
    const QString schoon = Kindnaam::Schoon(naam);
    if (schoon.isEmpty())
        return;
    auto plaats = Kinderen.find(Kindnaam::Sleutel(schoon));
    if (plaats == Kinderen.end()) {
        // An answer noted before any Van call for this child first makes the record and starts its
        // reading.
        Van(schoon);
        plaats = Kinderen.find(Kindnaam::Sleutel(schoon));
    }
    const Leerstand::Gedateerd nieuw{QDateTime::currentMSecsSinceEpoch(), antwoord};
    plaats->DezeRun.append(nieuw);
    plaats->Stand->Verwerk(nieuw.Antwoord, nieuw.MomentMs);
}

QVector<Leerstand::Gedateerd> Leerstanden::DezeRun(const QString& naam) const
{
    const auto plaats = Kinderen.constFind(Kindnaam::Sleutel(Kindnaam::Schoon(naam)));
    return plaats != Kinderen.constEnd() ? plaats->DezeRun : QVector<Leerstand::Gedateerd>();
}

qint64 Leerstanden::Begin(const QString& naam) const
{
    const auto plaats = Kinderen.constFind(Kindnaam::Sleutel(Kindnaam::Schoon(naam)));
    return plaats != Kinderen.constEnd() ? plaats->Begin : QDateTime::currentMSecsSinceEpoch();
}

bool Leerstanden::Gelezen(const QString& naam) const
{
    const auto plaats = Kinderen.constFind(Kindnaam::Sleutel(Kindnaam::Schoon(naam)));
    return plaats != Kinderen.constEnd() && plaats->Gelezen;
}

void Leerstanden::Aangekomen(const QString& sleutel, const QString& naam,
                             const std::optional<QVector<Leerstand::Gedateerd>>& opgeslagen)
{
    auto plaats = Kinderen.find(sleutel);
    if (plaats == Kinderen.end())
        return;
    plaats->Bezig = false;
    if (opgeslagen) {
        // Stored answers, all from before Begin, come first and this run's follow, so Herbouw
        // receives them oldest first. On failure the record keeps only this run's answers and
        // Gelezen stays false, so the next Van reads again.
        plaats->Stand->Herbouw(*opgeslagen + plaats->DezeRun);
        plaats->Gelezen = true;
    }
    emit LezenKlaar(naam, opgeslagen.has_value());
}
