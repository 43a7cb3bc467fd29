#pragma once

#include "voortgang/Somstand.h"
#include "voortgang/Weekverloop.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

class QPagedPaintDevice;
class Voortgangslezer;

// The parent's copy of one child's record, on one or two A4 pages: the name as typed, the
// date, the two grids in colour with their legend in plain words, the sums to practise and
// the course of each table played. Drawn on Qt's PDF writer or on a printer alike.
class Ouderrapport
{
public:
    struct Tafelverloop {
        bool Deel = false;
        int Tafel = 0;
        QList<Weekverloop::Week> Weken;
    };
    struct Gegevens {
        QString Naam;
        QDate Datum;
        QList<Somstand> Sommen;
        QStringList Oefenen; // "7 x 8 (45 %)", the weakest first
        QList<Tafelverloop> Tafels;
    };

    // The child `kind` named `naam` from the store; nothing (and `fout`) when it cannot be read.
    static std::optional<Gegevens> Lees(Voortgangslezer& lezer, qint64 kind, const QString& naam,
                                        const QDate& datum, QString& fout);
    // Draws on `doel`, set up for A4 by the caller; the number of pages drawn.
    static int Teken(QPagedPaintDevice& doel, const Gegevens& gegevens);
    // As a PDF file, whole or not at all.
    static bool NaarPdf(const QString& pad, const Gegevens& gegevens, QString& fout);
    // A4 portrait with margins of 15 mm, for the PDF writer and the printer.
    static void RichtIn(QPagedPaintDevice& doel);
};
