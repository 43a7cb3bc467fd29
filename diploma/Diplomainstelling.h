#pragma once

#include "leren/Tafelsom.h"

#include <QJsonObject>
#include <QMetaType>
#include <QVector>

// How the teacher set the diploma test: which tables, which kinds, how many sums (each sum
// of the set once, shuffled, or a sheet of N), a time limit per sum or for the whole sheet,
// and how many right answers pass. The defaults are the small diploma: tables 1 to 5 and 10,
// multiplication, each sum once, no time limit, no mistakes.
struct Diplomainstelling {
    QVector<int> Tafels{1, 2, 3, 4, 5, 10};
    bool Maal = true;
    bool Deel = false;
    int Aantal = 0;         // 0: each sum of the set once
    int SecondenPerSom = 0; // 0: off, else 2 .. 7
    int SecondenTotaal = 0; // 0: off, else the whole sheet
    int MinstensJuist = 0;  // 0: no mistakes

    static constexpr int HoogsteAantal = 200;

    static QVector<int> KleineTafels() { return {1, 2, 3, 4, 5, 10}; }
    static QVector<int> AlleTafels() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

    QVector<Tafelsom> Set() const { return Tafelsom::Van(Tafels, Maal, Deel); }
    // The number of sums on the sheet.
    int AantalSommen() const;
    // The right answers that pass.
    int Nodig() const;

    // "de kleine tafels (1 tot 5 en 10)", "alle tafels", "de tafels van 3, 6 en 7".
    QString TafelTekst() const;
    // "maal", "delen", "maal en delen".
    QString SoortTekst() const;
    // One line for the teacher and the certificate's records.
    QString Omschrijving() const;

    QJsonObject NaarJson() const;
    // Values out of range are brought inside it; no table or no kind gives the defaults'.
    static Diplomainstelling UitJson(const QJsonObject& json);
    // Tables sorted, each once, 1 .. 10 only; at least one kind; counts in range.
    Diplomainstelling Geordend() const;

    bool operator==(const Diplomainstelling& ander) const;
};

Q_DECLARE_METATYPE(Diplomainstelling)
