#pragma once

#include "exercise/Aftelling.h"
#include "exercise/frmOefening.h"
#include "games/spel3/Vakjesraster.h"

#include <array>

class Beeld;
class Toetsengroep;

// Game 3: an animal picture lies hidden under ten tiles, each carrying one question of the
// table. The child clicks a tile, types the answer and presses "Juist ?"; a right answer
// takes the tile away. Ten judged answers end the series, so the whole animal shows only
// after ten right ones. With the clock switched on the series has 30 seconds of answering
// time in all.
class frmPlommel3 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel3(const Diensten& diensten, QWidget* ouder = nullptr);
    ~frmPlommel3() override;

    void picVraag_Click(int index);
    void lblVraag_Click(int index);
    void cmdControleer_Click();
    void tmrControle_Timer();
    void tmrTijd_Timer();

    // Opens the question of tile `vakje`; another tile's open question simply gives way,
    // nothing counted.
    void KiesVakje(int vakje);

    Aftelling Klok{Aftelling::Regel::PerReeks};
    // Hides the mark a moment after the series ended.
    QTimer tmrControle;

    // Hidden state fields: the solution of the open question and, per tile, the number its
    // question is made of.
    QString txtOplossing;
    std::array<QString, Vakjesraster::AantalVakjes> txtVraag;

protected:
    void LaadPlaatjes() override;
    void KlaarZetten() override;
    void ScoreOpNul() override;
    void TimersUit() override;
    void ToonSpel() override;
    void Beginnen() override;
    void EnterGedrukt() override;
    QString Opdracht() const override;

private:
    void NieuweReeks();
    void VulVakjesMaal();
    void VulVakjesDeel();
    void VulVakjes(bool maal);
    void KiesPrent();
    void ControleerAntwoord();
    // The open question judged as text into a record: a right answer scores and takes its
    // tile away. The mark gets its face and the sound plays; the mark is not shown here.
    // The judged answer is handed on, `tijdOp` when the clock ran out.
    void Beoordeel(bool tijdOp);
    void EindeReeks();
    void TijdOm();
    // After the last answer or the time-out: every tile covers the picture again, blank and
    // deaf to clicks, the score line and the clock go and the man with the dog comes.
    void RuimBordOp();
    // "Juist ?", the open question and the answer box go.
    void SluitVraag();
    // Each tile named for a screen reader by its question, or "vakje" while it is blank.
    void NoemVakjes();

    qint16 AantalJuist = 0;
    qint32 AantalGemaakt = 0;
    qint16 GekozenVakje = 0;
    qint16 Volgorde = 0;
    // The multiplier of each tile: from the order, or chosen for the child.
    std::array<int, Vakjesraster::AantalVakjes> Vermenigvuldigers{};
    // The kind and table the tiles were made in: the open question is judged by them.
    Antwoordrecord::Soort Reekssoort = Antwoordrecord::Soort::Maal;
    qint16 Tafel = 0;
    // The open tile's question as it was made, and when it was opened (diensten.tijd).
    Antwoordrecord Opgave;
    qint64 GesteldOp = 0;
    // Read aloud: the tile question whose reading is awaited (0 when none), counting on.
    int GelezenVraag = 0;
    int Vraagteller = 0;

    Toetsengroep* Vakjes = nullptr;
    std::vector<Beeld*> picVraag;
    std::vector<Etiket*> lblVraag;
    Beeld* img01 = nullptr;
    Beeld* img03 = nullptr;
    Beeld* imgKlik = nullptr;
    Beeld* imgMan = nullptr;
    Beeld* imgControle = nullptr;
    Beeld* imgGoed = nullptr;
    Beeld* imgFout = nullptr;
    Etiket* lblKlik = nullptr;
    Etiket* lblOpdracht = nullptr;
    Etiket* lblVraag3 = nullptr;
    Etiket* lblVraag4 = nullptr;
    Etiket* lblVraag5 = nullptr;
    Etiket* lblScore = nullptr;
    Etiket* lblScore3 = nullptr;
    Etiket* lblScore4 = nullptr;
    Etiket* lblAantalOefeningen = nullptr;
    Etiket* lblTijd = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QPushButton* cmdControleer = nullptr;
};
