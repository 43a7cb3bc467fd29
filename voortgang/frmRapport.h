#pragma once

#include "voortgang/Ouderrapport.h"

#include <QDialog>
#include <functional>

class QPrinter;

// The parent's copy of one child's record: "Afdrukken" through Qt's print dialog, or
// "Opslaan als PDF". Only the teacher's side opens it.
class frmRapport : public QDialog
{
    Q_OBJECT
public:
    // What the window asks the teacher; tests answer in its place.
    struct Vragen {
        // A PDF file to write; empty: cancelled.
        std::function<QString(QWidget*, const QString& voorstel)> KiesBestand;
        // Qt's print dialog on `printer`; false: cancelled.
        std::function<bool(QWidget*, QPrinter& printer)> Afdrukken;
        std::function<void(QWidget*, const QString& tekst)> Meld;
    };
    static Vragen GewoneVragen();

    frmRapport(Ouderrapport::Gegevens gegevens, Vragen vragen, QWidget* ouder = nullptr);

    void cmdAfdrukken_Click();
    void cmdPdf_Click();

private:
    Ouderrapport::Gegevens Gegevens;
    Vragen Vraag;
};
