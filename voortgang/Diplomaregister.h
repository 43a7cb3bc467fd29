#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Opslagverbinding;

// The diploma tests in the progress store, one row each, and the settings the teacher keeps
// there for the whole class, by name. Writes and reads at once, through a connection of its
// own on the thread that made it: a test ends once, and a row is small. A register made only
// to read (the overview's) creates no SQLite file: a store not there yet reads as empty.
class Diplomaregister
{
public:
    struct Diploma {
        QString Naam; // the child, as first typed
        qint64 TijdstipMs = 0;
        QString Instelling; // the test's settings as JSON
        int Juist = 0;
        int Sommen = 0;
        qint64 DuurMs = 0;
        bool Geslaagd = false;
    };

    explicit Diplomaregister(const Opslaginstellingen& instellingen, bool alleenLezen = false);
    ~Diplomaregister();

    // Keeps one test of the child `naam` (Kindnaam: case not counted; made when new).
    bool Bewaar(const QString& naam, const Diploma& diploma);
    // The tests of the child `naam`, oldest first; none for a child not in the store.
    std::optional<QList<Diploma>> Van(const QString& naam);
    // The tests of the child with this id (the overview's), oldest first.
    std::optional<QList<Diploma>> VanKind(qint64 kind);
    // Every child's tests, oldest first.
    std::optional<QList<Diploma>> Alle();
    // The diplomas of the children of class `klas`.
    std::optional<QList<Diploma>> VanKlas(qint64 klas);

    // A setting of the class; empty when never set.
    std::optional<QString> Instelling(const QString& naam);
    bool ZetInstelling(const QString& naam, const QString& waarde);

    QString Fout() const { return LaatsteFout; }

private:
    std::optional<QList<Diploma>> Lees(const QString& waar, const QVariant& waarde);
    // Opens the connection; false with Fout(), or with an empty Fout() for a store that is not
    // there yet.
    bool Open();

    std::unique_ptr<Opslagverbinding> Verbinding;
    QString LaatsteFout;
};
