#pragma once

#include "leren/Leerstand.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What the program knows of every child who played in this run, by name (Kindnaam: blanks
// around it dropped, case not counted). A child's record is made at the first game the child
// opens and fed every judged answer from then on; the child's stored answers are read on a
// thread of their own meanwhile, and once they are in, the record is rebuilt from them and
// this run's answers. A game never waits for them: until they arrive, or when they cannot be
// read, the record holds this run's answers alone.
class Leerstanden : public QObject
{
    Q_OBJECT
public:
    // Reads the stored answers of `naam` given before `voorMs`, oldest first; nothing when the
    // store cannot be read. Runs on a thread of its own and may take as long as a server.
    using Lezer =
        std::function<std::optional<QVector<Leerstand::Gedateerd>>(QString naam, qint64 voorMs)>;

    explicit Leerstanden(QObject* ouder = nullptr);
    ~Leerstanden() override;

    // Where the stored answers come from; without a reader the records hold this run alone.
    void ZetLezer(Lezer lezer) { Lees = std::move(lezer); }

    // The record of the child `naam`, made (and its reading begun) if this is the child's
    // first game of the run, and read again if the last reading failed; null for an empty
    // name, a guest.
    std::shared_ptr<Leerstand> Van(const QString& naam);
    // One judged answer of the child `naam`, given now.
    void Noteer(const QString& naam, const Antwoordrecord& antwoord);

    // This run's answers of `naam`, oldest first, and the moment from which they count: the
    // answers stored before it are the store's to give.
    QVector<Leerstand::Gedateerd> DezeRun(const QString& naam) const;
    qint64 Begin(const QString& naam) const;

    // Whether the stored answers of `naam` are in the record: false while they are read,
    // when they could not be read, and for a child not met.
    bool Gelezen(const QString& naam) const;

signals:
    // The reading of a child's stored answers ended: `gelukt` when they are in the record.
    void LezenKlaar(const QString& naam, bool gelukt);

private:
    struct Kind {
        std::shared_ptr<Leerstand> Stand;
        QVector<Leerstand::Gedateerd> DezeRun;
        qint64 Begin = 0; // stored before this moment; later ones are in DezeRun
        bool Bezig = false;
        bool Gelezen = false;
    };
    struct Brievenbus;

    // Starts reading the stored answers of the child under `sleutel` on a thread of its own.
    void BeginLezen(const QString& sleutel, const QString& naam);

    void Aangekomen(const QString& sleutel, const QString& naam,
                    const std::optional<QVector<Leerstand::Gedateerd>>& opgeslagen);

    Lezer Lees;
    QHash<QString, Kind> Kinderen;
    std::shared_ptr<Brievenbus> Bus;
};
