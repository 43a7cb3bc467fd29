#pragma once

#include "exercise/Kaartregels.h"
#include "exercise/frmOefening.h"

#include <QPixmap>

// A card game on one table: games 5 and 6. The screen lays the questions of the table out
// as cards with their answers, judges a pair of cards, counts the score and the turns in
// the score line "je score : 4 punten in 3 beurten", and ends the game at 10 points with a
// congratulation box. Neither game uses the question series.
//
// The game's layout table must hold img01 (the opening picture), lblVraag4, lblInfo,
// imgControle, lblScore5, lblScore2, lblScore6 and lblAantalOefeningen.
class frmKaartspel : public frmOefening
{
    Q_OBJECT
public:
    using frmOefening::frmOefening;

protected:
    void Bouw(std::vector<Besturing> tabel, Paneel paneel);

    void LaadPlaatjes() override;
    // Every card taken away, the mark and the lines of the game hidden.
    void KlaarZetten() override;
    // Score and turns to 0; the game writes its own turns label.
    void ScoreOpNul() override;
    // The table line, the instruction and the score line.
    void ToonSpel() override;

    // The game's own pieces off the screen: every card hidden and disabled (the reset, and
    // the end of a game).
    virtual void KaartenWeg() = 0;

    // A judged pair: its mark and its sound; a right pair adds `punten` to the score. Read
    // aloud, "goed zo" and the whole sum `som` of a right pair, or "fout".
    void Beoordeel(bool juist, int punten, const QString& som = QString());
    // The instruction line.
    QString Opdracht() const override;
    // One more turn; the words of the score line follow the number of turns.
    void TelBeurt();
    // When the score line reads 10, all pairs are found: applause, the box, and then the
    // opening picture alone. "Starten" stays hidden: a new game begins with "Opnieuw
    // beginnen".
    void EindeAlsAllesGevonden();
    // The mark of the last judged pair taken away.
    void WisTeken();
    // Tells a screen reader the verdict of a pair (with the whole sum of a right one) and the
    // score line as it reads with `score` points after `beurten` turns.
    void MeldOordeel(bool juist, const QString& som, int score, int beurten);
    // The deal: one of the game's five fixed arrangements, drawn anew from the clock.
    const Kaartregels::Schikking& KiesSchikking(const std::vector<Kaartregels::Schikking>& keuze);

    // The table and the kind of the cards about to be made: the kind their operator shows
    // (VraagSoort). Both stay with the cards until the game ends.
    void LeesTafelEnSoort();
    // Hands on a judged pair: the question card of multiplier `getal` with its right answer,
    // the answer card the child put with it, and the time since `sinds` (diensten.tijd).
    void Noteer(int getal, const QString& vraagkaart, const QString& oplossing,
                const QString& antwoordkaart, bool juist, qint64 sinds);

    qint16 Tafel = 0;
    Antwoordrecord::Soort Bewerking = Antwoordrecord::Soort::Maal;
    qint16 Score = 0;
    qint16 Schikking = 0; // the arrangement of the game being played, 0 .. 4
    qint32 AantalBeurten = 0;

    Beeld* img01 = nullptr;
    Beeld* imgControle = nullptr;
    Etiket* lblVraag4 = nullptr;
    Etiket* lblInfo = nullptr;
    Etiket* lblScore2 = nullptr;
    Etiket* lblScore5 = nullptr;
    Etiket* lblScore6 = nullptr;
    Etiket* lblAantalOefeningen = nullptr;

private:
    void ToonSpeldelen(bool zichtbaar);

    QPixmap Goed;
    QPixmap Fout;
};
