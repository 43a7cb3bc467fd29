#pragma once

#include "leren/Tafelsom.h"

#include <QObject>
#include <QPointer>

class Afdruk;
class Antwoordopslag;
class Geluid;
class Leerstanden;
class Meldingen;
class Tafelgegevens;
class Tijdbron;
class Toeval;
class frmDoorElkaar;
class frmMijnTafels;
class frmTafeldiploma;

// The moves on the road to the diploma: from the menu to "Mijn tafels", from there to mixed
// practice or the diploma test and back, from a test not passed to practice on its wrong
// sums. One screen at a time; the next is shown before the last goes. Afgelopen tells the
// program to show the menu again.
class Voorlezer;

class Tafelroute : public QObject
{
    Q_OBJECT
public:
    Tafelroute(Tafelgegevens& gegevens, Afdruk& afdruk, Antwoordopslag& opslag, Leerstanden& kennis,
               Meldingen& meldingen, Geluid& geluid, Tijdbron& tijd, Toeval& toeval,
               QObject* ouder = nullptr);
    ~Tafelroute() override;

    // "Mijn tafels" for the child `naam`; nothing for an empty name or while open.
    bool Open(const QString& naam);
    bool IsOpen() const;

    frmMijnTafels* MijnTafels() const;
    frmDoorElkaar* DoorElkaar() const;
    frmTafeldiploma* Diploma() const;
    // What reads the new screens aloud (none: they stay silent).
    void ZetVoorlezer(Voorlezer* voorlezer) { Lezer = voorlezer; }

signals:
    void Afgelopen();

private:
    void StartDoorElkaar(const QVector<int>& tafels, bool maal, bool deel,
                         const QVector<Tafelsom>& eerst);
    void StartDiploma();
    void TerugNaarMijnTafels();
    // A screen went: the one left shows, or the road ends.
    void Scherm_Weg();

    Tafelgegevens& Gegevens;
    Afdruk& Printer;
    Antwoordopslag& Opslag;
    Leerstanden& Kennis;
    Meldingen& Berichten;
    Geluid& Effecten;
    Tijdbron& Tijd;
    Toeval& Willekeur;
    Voorlezer* Lezer = nullptr;
    QString Naam;
    QPointer<frmMijnTafels> Mijn;
    QPointer<frmDoorElkaar> Oefenen;
    QPointer<frmTafeldiploma> Toets;
};
