#pragma once

#include "exercise/frmKaartspel.h"

#include <QTimer>
#include <array>

class Toetsengroep;

// Game 5, memory blocks: five question cards in a blue top row and their five answer cards
// below lie face up for six seconds, then face down. In each turn the child turns one card
// of each row; a question with its own answer scores 2 points and is taken away, any other
// pair is turned back, each after a pause of three seconds. Five pairs end the game.
// One answer is one turn: the question card turned, with the answer card turned beside it.
class frmPlommel5 final : public frmKaartspel
{
    Q_OBJECT
public:
    explicit frmPlommel5(const Diensten& diensten, QWidget* ouder = nullptr);
    ~frmPlommel5() override;

    // A click on the back or the face of a card of the top row (1) or the bottom row (2).
    void picKaart1_Click(int index);
    void picKaart2_Click(int index);
    void tmrStart_Timer();
    void tmrKaart_Timer();
    void tmrKaart2_Timer();

    // The looking time; the pause after a right turn; the pause after a wrong turn.
    QTimer tmrStart;
    QTimer tmrKaart;
    QTimer tmrKaart2;

    // Hidden state fields. txtKaart1(i) and txtKaart2(i) hold the question and the answer of
    // pair i + 1; the others describe the turn: how many cards are turned, and for each row
    // the pair number (tag), position and face of the card turned last.
    std::array<QString, 5> txtKaart1{"1", "2", "3", "4", "5"};
    std::array<QString, 5> txtKaart2{"1", "2", "3", "4", "5"};
    QString txtKeuze = QStringLiteral("0");
    QString txtOplossing1 = QStringLiteral("10");
    QString txtOplossing2 = QStringLiteral("10");
    QString txtIndex1 = QStringLiteral("10");
    QString txtIndex2 = QStringLiteral("10");
    QString txtAntwoord1 = QStringLiteral("10");
    QString txtAntwoord2 = QStringLiteral("10");

protected:
    void KlaarZetten() override;
    void ScoreOpNul() override;
    void TimersUit() override;
    void ToonSpel() override;
    void Beginnen() override;
    void KaartenWeg() override;

private:
    // One row of cards: the backs (picture boxes), the faces (the labels inside them), the
    // pair number of each card, and the fields that remember the row's card turned last.
    struct Kaartrij {
        std::vector<Beeld*> pic;
        std::vector<Etiket*> lbl;
        std::array<QString, 5> tag;
        QString* txtOplossing;
        QString* txtIndex;
        QString* txtAntwoord;
    };

    void MaakKaarten();
    void LegKaarten();
    void DraaiOm(Kaartrij& rij, int index);
    void ControleerAntwoord();
    void ZetKaartenAan(bool aan);
    // Each card named for a screen reader: its face while it lies face up, "blokje, dicht"
    // while it lies face down.
    void NoemKaarten();

    Kaartrij Boven;
    Kaartrij Onder;
    // The ten cards for the keys: the top row 0 .. 4, the bottom row 5 .. 9.
    Toetsengroep* Blokjes = nullptr;
    // The row whose card lies face up in the open turn (txtKeuze "1").
    const Kaartrij* RijVanDezeBeurt = nullptr;
    Etiket* lblAntwoord = nullptr;

    std::array<int, 5> Vermenigvuldigers{};
    // When the first card of the open turn was turned (diensten.tijd): a turn's answer time
    // counts from there to the second card.
    qint64 BeurtBegon = 0;
};
