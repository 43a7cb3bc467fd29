#pragma once

#include "exercise/frmOefening.h"

class Beeld;
class QTreeWidget;

// A game screen that runs a series of ten questions on one table: games 1, 2 and 4.
// It makes and shows each question (NieuweVraag), judges and records an answer
// (ControleerAntwoord) and ends the series with its message box and the result list.
// The game fills the hooks: what follows a new question (H1), the end screen (H5).
//
// The game's layout table must hold lblVraag, txtAntwoord (a hidden text box in games
// where the answer is clicked), lstOefeningen (see Resultatenlijst), lblScore, lblScore2,
// lblAantalOefeningen, imgControle, imgGoed and imgFout.
class frmVraagreeks : public frmOefening
{
    Q_OBJECT
public:
    using frmOefening::frmOefening;

    // The row of the result list for a game's layout table; its columns are set by Bouw.
    static Besturing Resultatenlijst(int x, int y);

    void NieuweVraag();
    // Judges txtAntwoord against txtOplossing, adds the row and counts it. Without the
    // mark (the clock ran out) the face is neither changed nor shown.
    void ControleerAntwoord(bool metTeken = true);
    // Hook H2: txtOplossing := the solution of the open question, by the kind chosen now.
    void SchrijfOplossing();

    qint16 Tafel = 0;
    qint32 Getal1 = 0;
    qint16 AantalJuist = 0;
    qint32 AantalGemaakt = 0;
    QString txtOplossing;

protected:
    void Bouw(std::vector<Besturing> tabel, Paneel paneel);

    void ScoreOpNul() override;
    void Beginnen() override;

    // Step 1 of NieuweVraag beside hiding the mark (games 2 and 4 hide their solution line).
    virtual void VoorVraag() {}
    // H1: the question stands on the screen.
    virtual void VraagGesteld() {}
    // H5: after the end message, once the list is shown.
    virtual void ReeksGedaan() {}

    Etiket* lblVraag = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QTreeWidget* lstOefeningen = nullptr;
    Etiket* lblScore = nullptr;
    Etiket* lblScore2 = nullptr;
    Etiket* lblAantalOefeningen = nullptr;
    Beeld* imgControle = nullptr;
    Beeld* imgGoed = nullptr;
    Beeld* imgFout = nullptr;

private:
    void EindeReeks();
};
