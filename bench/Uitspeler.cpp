/*
 * Plays a right move on a game screen through Invoer, one input per call. Zet first finishes a
 * held drag, then presses the settings "Sluiten" or "Starten". Otherwise it dispatches on the
 * screen's Nummer to a routine per game. Each routine reads the right answer from the screen's
 * public fields or computes it from card text with Uitkomst, and returns false when no usable
 * control is found, leaving the screen's timers to change things before the next call.
 * ZetNaarSluiten follows the same one-move pattern toward closing the screen through its menu.
 */
#include "bench/Uitspeler.h"

#include "bench/Invoer.h"
#include "exercise/frmKeuzereeks.h"
#include "exercise/frmOefening.h"
#include "exercise/frmVraagreeks.h"
#include "games/spel3/frmPlommel3.h"
#include "games/spel5/frmPlommel5.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

namespace
{

// The control `naam` of `scherm` when a child could use it now: shown and enabled.
template <class T = QWidget> T* Bruikbaar(const QWidget* scherm, const QString& naam)
{
    // findChild searches all descendants by object name; a hidden or disabled control gives null,
    // so callers test one pointer.
    T* besturing = scherm->findChild<T*>(naam);
    return besturing && besturing->isVisible() && besturing->isEnabled() ? besturing : nullptr;
}

QString Element(const char* naam, int index)
{
    // ("picBallon", 3) gives "picBallon(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(naam)).arg(index);
}

// Whether the middle of `besturing` lies within its window, where a click can reach it.
bool InZicht(const QWidget* besturing)
{
    const QWidget* venster = besturing->window();
    // The control's centre is mapped into window coordinates; a control whose centre lies outside
    // the window's rectangle fails.
    return venster->rect().contains(besturing->mapTo(venster, besturing->rect().center()));
}

} // namespace

int Uitspeler::Uitkomst(const QString& vraag)
{
    // Parts 0 and 2 are the operands and part 1 the operator: "35 : 5 =" gives 35/5 = 7, "7 x 5"
    // gives 35. Fewer than three parts, or a divisor of 0, give -1; a non-number part counts as 0.
    const QStringList delen =
        vraag.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (delen.size() < 3)
        return -1;
    const int a = delen.at(0).toInt();
    const int b = delen.at(2).toInt();
    if (delen.at(1) == QStringLiteral(":"))
        return b != 0 ? a / b : -1;
    return a * b;
}

bool Uitspeler::ZetNaarSluiten(frmOefening* scherm)
{
    // Each step sends one input and returns, so closing takes several calls: release, answer the
    // box, handle the popup, else open the menu.
    if (invoer.Ingedrukt()) {
        invoer.Los();
        return true;
    }
    if (QWidget* bericht = QApplication::activeModalWidget()) {
        Invoer::KlikEersteKnop(bericht);
        return true;
    }
    if (QWidget* open = QApplication::activePopupWidget()) {
        auto* menu = qobject_cast<QMenu*>(open);
        QAction* afsluiten =
            scherm ? scherm->findChild<QAction*>(QStringLiteral("mnuAfsluiten")) : nullptr;
        // Afsluiten is clicked only when it belongs to the open menu; any other popup is left with
        // Escape.
        if (menu && afsluiten && menu->actions().contains(afsluiten))
            Invoer::Klik(menu, menu->actionGeometry(afsluiten).center());
        else
            Invoer::Toets(Qt::Key_Escape);
        return true;
    }
    if (!scherm)
        return false;
    QMenuBar* balk = scherm->menuBar();
    // Opens the game menu through the first menu bar entry, so the next call finds it as a popup.
    Invoer::Klik(balk, balk->actionGeometry(balk->actions().first()).center());
    return true;
}

bool Uitspeler::Zet(frmOefening* scherm)
{
    if (!scherm)
        return false;
    if (invoer.Ingedrukt()) {
        // A drag on its way to its card: over it, then let go.
        QWidget* doel = invoer.Doel();
        // The drag moves over its target's centre while Bewegingen is under 2, and is released
        // from then on: 0 or 1 moves, Sleep; 2, Los.
        if (doel && invoer.Bewegingen() < 2)
            invoer.Sleep(doel, doel->rect().center());
        else
            invoer.Los();
        return true;
    }
    // The settings panel closes with "Sluiten", as the child would before playing on.
    if (auto* sluiten = Bruikbaar<QPushButton>(scherm, QStringLiteral("cmdSluiten"))) {
        Invoer::Klik(sluiten);
        return true;
    }
    if (auto* starten = Bruikbaar<QPushButton>(scherm, QStringLiteral("cmdStart"))) {
        Invoer::Klik(starten);
        return true;
    }
    // Nummer 1 to 6 picks the routine; any other number gives false.
    switch (scherm->Nummer()) {
    case 1:
        return ZetVraagreeks(scherm);
    case 2:
        return ZetKeuzereeks(scherm, "picBallon");
    case 3:
        return ZetVakjes(scherm);
    case 4:
        return ZetKeuzereeks(scherm, "picHoed");
    case 5:
        return ZetBlokjes(scherm);
    case 6:
        return ZetSlepen(scherm);
    }
    return false;
}

bool Uitspeler::Beantwoord(frmOefening* scherm, const QString& antwoord)
{
    auto* vak = Bruikbaar<QLineEdit>(scherm, QStringLiteral("txtAntwoord"));
    auto* juist = Bruikbaar<QPushButton>(scherm, QStringLiteral("cmdControleer"));
    if (!vak || !juist)
        return false;
    // The click focuses the box and Ctrl+A selects what it holds, so the typed answer replaces old
    // text.
    Invoer::Klik(vak);
    Invoer::Toets(Qt::Key_A, Qt::ControlModifier, vak);
    Invoer::Typ(antwoord, vak);
    Invoer::Klik(juist);
    return true;
}

bool Uitspeler::ZetVraagreeks(frmOefening* scherm)
{
    if (auto* volgende = Bruikbaar<QPushButton>(scherm, QStringLiteral("cmdVolgende"))) {
        Invoer::Klik(volgende);
        return true;
    }
    auto* reeks = qobject_cast<frmVraagreeks*>(scherm);
    // txtOplossing holds the answer the question series expects.
    return reeks && Beantwoord(scherm, reeks->txtOplossing);
}

bool Uitspeler::ZetKeuzereeks(frmOefening* scherm, const char* stukken)
{
    if (auto* volgende = Bruikbaar<QPushButton>(scherm, QStringLiteral("cmdVolgende"))) {
        Invoer::Klik(volgende);
        return true;
    }
    auto* reeks = qobject_cast<frmKeuzereeks*>(scherm);
    if (!reeks)
        return false;
    // JuistePlaats picks the right piece, e.g. picBallon(2); it must be usable and its centre
    // inside the window.
    QWidget* stuk = Bruikbaar(scherm, Element(stukken, reeks->JuistePlaats));
    if (!stuk || !InZicht(stuk))
        return false;
    Invoer::Klik(stuk);
    return true;
}

bool Uitspeler::ZetVakjes(frmOefening* scherm)
{
    auto* spel = qobject_cast<frmPlommel3*>(scherm);
    if (!spel)
        return false;
    // With the answer box open the answer is typed; otherwise the first usable picVraag among 0..9
    // is clicked to open a question.
    if (Bruikbaar(scherm, QStringLiteral("txtAntwoord")))
        return Beantwoord(scherm, spel->txtOplossing);
    for (int i = 0; i < 10; ++i) {
        if (QWidget* vakje = Bruikbaar(scherm, Element("picVraag", i))) {
            Invoer::Klik(vakje);
            return true;
        }
    }
    return false;
}

bool Uitspeler::ZetBlokjes(frmOefening* scherm)
{
    // A turn is a card of each row; the card turned first shows its face.
    const auto gezicht = [scherm](const char* rij, int j) -> QLabel* {
        auto* kaart = scherm->findChild<QLabel*>(Element(rij, j));
        return kaart && kaart->isVisible() ? kaart : nullptr;
    };
    const auto rug = [scherm](const char* rij, int j) {
        return Bruikbaar(scherm, Element(rij, j));
    };
    auto* spel = qobject_cast<frmPlommel5*>(scherm);
    if (!spel)
        return false;
    // In mode "1" a face-up card in one row is matched with a face-down card in the other whose
    // text agrees through Uitkomst. A face-up "6 x 3" on row 1 finds the row 2 card reading "18"
    // and clicks its back, and a face-up answer is matched the other way round.
    if (spel->txtKeuze == QStringLiteral("1")) {
        for (int j = 0; j < 5; ++j) {
            QLabel* vraag = gezicht("lblKaart1", j);
            QLabel* antwoord = gezicht("lblKaart2", j);
            if (vraag && rug("picKaart1", j)) {
                const QString uitkomst = QString::number(Uitkomst(vraag->text()));
                for (int k = 0; k < 5; ++k) {
                    auto* ander = scherm->findChild<QLabel*>(Element("lblKaart2", k));
                    if (ander->text() == uitkomst && rug("picKaart2", k)) {
                        Invoer::Klik(rug("picKaart2", k));
                        return true;
                    }
                }
            }
            if (antwoord && rug("picKaart2", j)) {
                for (int k = 0; k < 5; ++k) {
                    auto* ander = scherm->findChild<QLabel*>(Element("lblKaart1", k));
                    if (QString::number(Uitkomst(ander->text())) == antwoord->text() &&
                        rug("picKaart1", k)) {
                        Invoer::Klik(rug("picKaart1", k));
                        return true;
                    }
                }
            }
        }
        return false;
    }
    // In any other mode the first card of row 1 whose back can be clicked is turned.
    for (int j = 0; j < 5; ++j) {
        if (QWidget* kaart = rug("picKaart1", j)) {
            Invoer::Klik(kaart);
            return true;
        }
    }
    return false;
}

bool Uitspeler::ZetSlepen(frmOefening* scherm)
{
    for (int j = 0; j < 10; ++j) {
        auto* vraag = Bruikbaar<QLabel>(scherm, Element("lblKaart1", j));
        if (!vraag)
            continue;
        // Each shown question card is matched with a shown answer card whose text equals its
        // computed value.
        const QString uitkomst = QString::number(Uitkomst(vraag->text()));
        for (int k = 0; k < 10; ++k) {
            auto* antwoord = Bruikbaar<QLabel>(scherm, Element("lblKaart2", k));
            if (antwoord && antwoord->text() == uitkomst) {
                // Qt's own drag on the offscreen platform never drops on a card, so the
                // cards go by keys, as a child without a mouse plays them: Enter takes the
                // card up, the arrow keys go down and then up to the answer, Enter drops.
                vraag->setFocus(Qt::TabFocusReason);
                Invoer::Toets(Qt::Key_Return, Qt::NoModifier, vraag);
                for (const Qt::Key pijl : {Qt::Key_Down, Qt::Key_Up}) {
                    // Up to 10 Down presses, then up to 10 Up, stopping once focus reaches the
                    // answer; Return drops only if it got there. True either way, since input was
                    // sent.
                    for (int stap = 0; stap < 10 && antwoord->isVisible() &&
                                       QApplication::focusWidget() != antwoord;
                         ++stap)
                        Invoer::Toets(pijl, Qt::NoModifier, antwoord);
                }
                if (QApplication::focusWidget() == antwoord)
                    Invoer::Toets(Qt::Key_Return, Qt::NoModifier, antwoord);
                return true;
            }
        }
    }
    return false;
}
