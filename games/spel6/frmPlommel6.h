#pragma once

#include "exercise/frmKaartspel.h"

#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>

class Beeld;
class QMimeData;
class Toetsengroep;

// Game 6, drag to the answer: the ten questions of the table stand as blue cards on the
// left, their ten answers as yellow cards on the right. The child drags a blue card onto
// the yellow card with its answer: the blue card goes and the yellow one turns into a
// green card with the whole sum. Every drop on an answer card is a turn; ten right drops
// end the game. One answer is one such drop: the dragged question card with the answer card
// it landed on.
//
// With the keys, Enter picks up the blue card that has the focus; the arrows then move over the
// answer cards, each marked as a drag over it marks it, Enter drops the card there and Escape
// puts it back.
class frmPlommel6 final : public frmKaartspel
{
    Q_OBJECT
public:
    // Starts the platform's drag of a question card and returns once it has been dropped.
    using Sleper = std::function<void(Etiket* kaart)>;

    explicit frmPlommel6(const Diensten& diensten, QWidget* ouder = nullptr);
    ~frmPlommel6() override;

    // Any mouse button pressed on a blue card begins dragging it.
    void lblKaart1_MouseDown(int index);
    // The drag enters, moves over or leaves an answer card.
    void lblKaart2_DragOver(int index);
    // The dragged card is dropped on an answer card.
    void lblKaart2_DragDrop(int index);

    // The keyboard's drag: question card `index` taken up, dropped on answer card `index`, or
    // put back without a drop.
    void Oppakken(int index);
    void Neerleggen(int index);
    void LegTerug();
    // The question card held by the keys, or -1.
    int Opgepakt() const { return OpgepaktIndex; }

    // What a dragged question card carries; an answer card takes nothing else. The caller
    // owns it.
    static QMimeData* Sleepgegevens();
    // Puts another start of the drag in place of the platform's: tests drop by themselves,
    // without the platform's modal drag loop.
    void ZetSleper(Sleper sleper);

    // The picture that follows the pointer while a card is dragged, and the point of it that
    // the pointer's tip holds, for a card taken at `gegrepen` in its own coordinates: the
    // place where the child took the card stays under the pointer where no answer card is.
    struct Sleepbeeld {
        QPixmap beeld;
        QPoint grijppunt;
    };
    static Sleepbeeld MaakSleepbeeld(Etiket* kaart, QPoint gegrepen);
    // The look of the place a card was lifted from while it is dragged.
    static void ToonOpgetild(Etiket* kaart);

    // While a card is dragged its picture is drawn in the screen itself, above every
    // control, and follows the pointer every 16 ms (Sleepplek: beside an answer card, never
    // over one): the platform's own drag picture is a window of its own, which a desktop
    // without a compositor cannot show see-through.
    void tmrSlepen_Timer();
    QTimer tmrSlepen;
    // The pointer's place on the whole screen, read at every tick; a test puts in its own.
    std::function<QPoint()> Wijzer;

    // Hidden state fields: the questions and answers of multipliers 1 to 10, and the drag:
    // the answer (tag) and position of the dragged question card, the caption and position
    // of the answer card the drag is over.
    std::array<QString, 10> txtKaart1{"1", "2", "3", "4", "5", "5", "4", "3", "2", "1"};
    std::array<QString, 10> txtKaart2{"1", "2", "3", "4", "5", "5", "4", "3", "2", "1"};
    QString txtKeuze;
    QString txtIndex1;
    QString txtKeuze2;
    QString txtIndex2;

protected:
    void KlaarZetten() override;
    void ScoreOpNul() override;
    void Beginnen() override;
    void KaartenWeg() override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    // Lets go of the question card held by the keys: its mark and the target's taken away.
    // The card's index, or -1 when none was held.
    int LaatLos();
    static void SleepMetQt(Etiket* kaart);
    // What a drag writes when it begins, with the mouse or the keys.
    void BeginSlepen(int index);
    // Takes away the dragged card's picture and gives the lifted card back its look.
    void EindeSlepen();
    void MaakKaarten();
    void LegKaarten();
    void ControleerAntwoord();
    // Whether the dragged question card belongs on the answer card the drag is over.
    bool Past() const;
    // Gives an answer card its left edge and width in twips and its colour: yellow while it
    // waits for its question, wider and green once it holds the whole sum.
    static void ZetAntwoordkaart(Etiket* kaart, int links, int breedte, quint32 kleur);
    // While the drag is over answer card j its border is thick: a drop would land there.
    void ToonDoel(int j, bool aan);

    std::vector<Etiket*> lblKaart1;
    std::vector<Etiket*> lblKaart2;
    Toetsengroep* Vragen = nullptr;
    Toetsengroep* Antwoorden = nullptr;
    int OpgepaktIndex = -1;
    // The answer card marked as the keyboard's drop target, or -1.
    int Doel = -1;
    // The tag of each question card: the answer of its question.
    std::array<QString, 10> Tag1;
    // The answer each answer card stands for, yellow or green.
    std::array<QString, 10> Waarde2;
    Sleper Slepen = &frmPlommel6::SleepMetQt;
    // The picture of the card being dragged, and where the child took it.
    Beeld* Sleepkaart = nullptr;
    QPoint Grijppunt;
    // The answer card the mouse's drag is over, or -1; the card lifted and its look at rest.
    int SleepDoel = -1;
    Etiket* Opgetild = nullptr;
    QPalette RustPalet;
    // The game's start or its last judged drop (diensten.tijd): a drop's answer time counts
    // from there.
    qint64 VorigeZet = 0;
};
