#pragma once

#include <QDate>
#include <QString>

class QPainter;
class QRectF;

// The certificate of a passed diploma test, drawn alike on the screen, on paper and in a PDF:
// the child's name as typed, "Tafeldiploma", the tables, the date, the score and the time,
// and places for the teacher's and the child's signature, in the program's colours.
struct Oorkonde {
    QString Naam;
    QString Tafels; // "de kleine tafels (1 tot 5 en 10)"
    QString Soort;  // "maal"
    QDate Datum;
    int Juist = 0;
    int Sommen = 0;
    qint64 DuurMs = 0;

    // "12 min 5 s", "45 s".
    static QString Duur(qint64 ms);
    // "17 december 2026".
    QString DatumTekst() const;

    // Draws the certificate to fill `blad` (portrait, A4's proportions look best), with its
    // letters sized to the sheet.
    void Teken(QPainter& schilder, const QRectF& blad) const;
    // One A4 page to `pad`; false when the file cannot be written.
    bool SchrijfPdf(const QString& pad) const;
};
