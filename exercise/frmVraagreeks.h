#pragma once

#include "exercise/frmOefening.h"

class Beeld;
class QTreeWidget;

// A game screen that runs a series of ten questions on one table: games 1, 2 and 4.
// It makes and shows each question (NieuweVraag), judges and records an answer
// (ControleerAntwoord) and ends the series with its message box and the result list.
// The game fills the hooks: what follows a new question (H1), the end screen (H5), and
// where the answer text comes from (typed, or copied from a clicked candidate).
//
// The game's layout table must hold lblVraag, lstOefeningen, the running and final score
// lines, cmdVolgende, imgControle, imgGoed and imgFout: the rows of Spelrijen give them
// the look they have in every game.
class frmVraagreeks : public frmOefening
{
    Q_OBJECT
public:
    using frmOefening::frmOefening;

    // How a question ends: answered, or the clock ran out.
    enum class Afloop { Beantwoord, TijdOp };

    void NieuweVraag();
    // Judges the answer text against txtOplossing into a record, from which the row, the
    // score and the face follow, counts it and hands it on. When the clock ran out the face
    // is neither changed nor shown.
    void ControleerAntwoord(Afloop afloop = Afloop::Beantwoord);
    // Hook H2: txtOplossing := the solution of the open question, by the kind it was made in.
    void SchrijfOplossing();

    qint16 Tafel = 0;
    qint32 Getal1 = 0;
    qint16 AantalJuist = 0;
    qint32 AantalGemaakt = 0;
    QString txtOplossing;

protected:
    void Bouw(std::vector<Besturing> tabel, Paneel paneel);

    // The open question as it was made: the game, the kind, the table, the multiplier and
    // the text shown. Its judged answer is this record with the answer and the verdict.
    Antwoordrecord Opgave;

    void ScoreOpNul() override;
    void Beginnen() override;

    // The answer being judged, as text, and emptying it for a new question.
    virtual QString Antwoord() const = 0;
    virtual void WisAntwoord() = 0;

    // Step 1 of NieuweVraag beside hiding the mark (games 2 and 4 hide their solution line).
    virtual void VoorVraag() {}
    // H1: the question stands on the screen.
    virtual void VraagGesteld() {}
    // H5: after the end message, once the list is shown.
    virtual void ReeksGedaan() {}
    // The open question has been read aloud (LeestVoor): its answer time counts from now,
    // and game 1's clock starts.
    virtual void VraagGehoord() {}
    // The open question waits no more for its reading: judged, or its clock stopped for good.
    void VraagNietMeerGelezen() { GelezenVraag = 0; }

    void ToonLopendeScore(bool zichtbaar);
    void ToonEindscore(bool zichtbaar);
    // "Volgende" enabled and shown, or disabled and hidden.
    void ToonVolgende(bool zichtbaar);
    // Whether Enter may press "Volgende" now: shown, enabled, and not within the
    // double-click interval of its appearing (the verdict).
    bool VolgendeKlaar() const;

    // The running and the final score line as the child reads them: "je score : 3 op 4".
    QString LopendeScoretekst() const;
    QString Eindscoretekst() const;
    // The verdict and the running score told to a screen reader.
    void MeldOordeel(bool juist, const QString& oplossing = QString());
    // Told before the next question, once: what happened to the last one.
    QString VoorDeVraag;

    Etiket* lblVraag = nullptr;
    QTreeWidget* lstOefeningen = nullptr;
    Etiket* lblScore = nullptr;
    Etiket* lblScore2 = nullptr;
    Etiket* lblScore3 = nullptr;
    Etiket* lblScore4 = nullptr;
    Etiket* lblScore5 = nullptr;
    Etiket* lblScore6 = nullptr;
    Etiket* lblAantalOefeningen = nullptr;
    QPushButton* cmdVolgende = nullptr;
    Beeld* imgControle = nullptr;
    Beeld* imgGoed = nullptr;
    Beeld* imgFout = nullptr;

private:
    void EindeReeks();

    // When the open question could first be answered (diensten.tijd).
    qint64 GesteldOp = 0;
    // The number of the question whose reading is awaited, 0 when none; every question
    // counts on from the last.
    int GelezenVraag = 0;
    int Vraagteller = 0;

    Knopwacht* VolgendeWacht = nullptr;
};
