#pragma once

#include "diploma/Diplomainstelling.h"
#include "leren/Leerstand.h"

#include <QList>
#include <QVector>

// One diploma test as it was taken.
struct Diplomaverslag {
    qint64 TijdstipMs = 0; // when it ended, milliseconds since 1970
    Diplomainstelling Instelling;
    int Juist = 0;
    int Sommen = 0;
    qint64 DuurMs = 0;
    bool Geslaagd = false;
};

// What the screens of the road to the diploma read and keep of a child beyond the answers
// they hand to Antwoordverslag: every answer so far, the diplomas, the teacher's settings of
// the test and the calendar. Handed in, so tests keep it in memory.
class Tafelgegevens
{
public:
    virtual ~Tafelgegevens() = default;
    // Every judged answer of the child `naam`, oldest first: the stored ones and this run's.
    virtual QVector<Leerstand::Gedateerd> Antwoorden(const QString& naam) = 0;
    // The child's diploma tests, oldest first.
    virtual QList<Diplomaverslag> Diplomas(const QString& naam) = 0;
    virtual void BewaarDiploma(const QString& naam, const Diplomaverslag& verslag) = 0;
    // The diploma test as the teacher set it (the defaults when she never did).
    virtual Diplomainstelling Toetsinstelling() = 0;
    // Milliseconds since 1970: the date of a diploma and the rest of a known sum.
    virtual qint64 NuMs() = 0;
};
