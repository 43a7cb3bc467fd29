/*
 * Drives a random player through real input, one action per Stap call. Each call first deals with
 * whatever stands open: a held pointer, then a modal box, then a popup. Otherwise it picks a
 * window with KiesVenster and one weighted action from a single draw of 0..99. Every draw comes
 * from the seeded Toeval generator through Getal, so the same seed gives the same draws as long as
 * the screens answer alike. Each action is counted in Tellers by name. The file-wide Diepte
 * counter, raised by Dieper for the length of each Stap, lets a Stap nested inside an earlier
 * action act only on what that action waits for.
 */
#include "bench/Toevalsspeler.h"

#include "app/Toepassing.h"
#include "app/frmGebruik.h"
#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace
{

// The action of one call and the calls that run inside it.
int Diepte = 0;

// Raises Diepte when built and lowers it when destroyed, so Diepte counts the Stap calls now on
// the stack, whichever return they leave by.
struct Dieper {
    Dieper() { ++Diepte; }
    ~Dieper() { --Diepte; }
};

} // namespace

Toevalsspeler::Toevalsspeler(Toepassing& app, quint64 zaad, bool uitgangen)
    : App(app), Toeval(zaad), Uitgangen(uitgangen)
{
}

int Toevalsspeler::Getal(int tot)
{
    // For tot of 1 or less it returns 0 without drawing, so such a range uses up no value from
    // Toeval; tot 4 gives 0, 1, 2 or 3.
    return tot <= 1 ? 0 : std::uniform_int_distribution<int>(0, tot - 1)(Toeval);
}

bool Toevalsspeler::Kans(int procent)
{
    // True for draws 0..procent-1 out of 100, so Kans(10) holds for 10 of the 100 values, Kans(0)
    // never and Kans(100) always.
    return Getal(100) < procent;
}

QPoint Toevalsspeler::Ergens(const QWidget* besturing)
{
    // A point in the widget's own coordinates, each axis in 0..size-1; a zero width or height
    // yields 0 on that axis.
    return {Getal(std::max(1, besturing->width())), Getal(std::max(1, besturing->height()))};
}

void Toevalsspeler::Tel(const char* wat)
{
    // An unseen name starts at 0 through QMap's operator[], so the first Tel makes it 1.
    ++Tellers[QString::fromLatin1(wat)];
}

QString Toevalsspeler::Telling() const
{
    QStringList delen;
    // QMap iterates in key order, so actions come out alphabetically, as in "klik 12, toets 3".
    for (auto i = Tellers.cbegin(); i != Tellers.cend(); ++i)
        delen << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
    return delen.join(QStringLiteral(", "));
}

QList<QWidget*> Toevalsspeler::Zichtbaar(QWidget* venster) const
{
    // The window itself goes first, so the list is never empty and callers may index it with Getal
    // over its size.
    QList<QWidget*> lijst{venster};
    for (QWidget* besturing : venster->findChildren<QWidget*>()) {
        // Child windows and zero-size widgets are left out: a point drawn in them would not land
        // on this window.
        if (besturing->isVisible() && !besturing->isWindow() && besturing->width() > 0 &&
            besturing->height() > 0)
            lijst << besturing;
    }
    return lijst;
}

QWidget* Toevalsspeler::KiesVenster()
{
    QWidget* hoofd = nullptr;
    // The order gives priority: the first visible one of game screen, Gebruik and Menu becomes the
    // main window.
    for (QWidget* scherm : std::initializer_list<QWidget*>{App.Spel(), App.Gebruik(), App.Menu()}) {
        if (scherm && scherm->isVisible()) {
            hoofd = scherm;
            break;
        }
    }
    // Without Uitgangen only a visible game screen is eligible, and no draw is made.
    if (!Uitgangen)
        return App.Spel() && App.Spel()->isVisible() ? App.Spel() : nullptr;
    // Help windows and the progress overview stand beside the screens.
    QList<QWidget*> hulp;
    for (QWidget* venster : QApplication::topLevelWidgets())
        if ((qobject_cast<frmHelp*>(venster) || venster == App.Overzicht()) && venster->isVisible())
            hulp << venster;
    // Kans is drawn only when help windows show and a main window exists. With no main window a
    // help window is always taken, otherwise 1 time in 10.
    if (!hulp.isEmpty() && (!hoofd || Kans(10)))
        return hulp.at(Getal(static_cast<int>(hulp.size())));
    return hoofd;
}

bool Toevalsspeler::SluitHetProgramma(QWidget* venster, QPoint plek) const
{
    // Only the menu window has its close control checked; every other window gives false at once.
    if (venster != App.Menu())
        return false;
    const auto* sluiten = venster->findChild<QWidget*>(QStringLiteral("imgSluiten"));
    // The control's rectangle is mapped into venster's coordinates, the same frame callers use for
    // plek through doel->mapTo(venster, punt).
    return sluiten && sluiten->isVisible() &&
           QRect(sluiten->mapTo(venster, QPoint()), sluiten->size()).contains(plek);
}

void Toevalsspeler::Stap()
{
    // Lives to the end of Stap, so Diepte above 1 means this call runs inside an action of an
    // earlier one.
    const Dieper dieper;
    // A call that comes while an action of this player is still on its way (Qt handles
    // events within it) acts only where that action waits for the child: a box, an open
    // menu, a drag.
    if (Diepte > 1 && !invoer.Ingedrukt() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget())
        return;
    // A held pointer goes before a box, and a box before a popup, so an action in progress is
    // finished before anything new starts.
    if (invoer.Ingedrukt()) {
        SleepVerder();
        return;
    }
    if (QWidget* bericht = QApplication::activeModalWidget()) {
        InBericht(bericht);
        return;
    }
    // A popup that is not a QMenu is closed with Escape.
    if (QWidget* open = QApplication::activePopupWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(open))
            InMenu(menu);
        else
            Invoer::Toets(Qt::Key_Escape);
        return;
    }
    QWidget* venster = KiesVenster();
    if (!venster)
        return;
    // One draw splits the actions: 0–49 click, 50–69 key, 70–75 move, 76–81 press, 82–94 right
    // move, 95–99 menu; 80, for instance, presses.
    const int keuze = Getal(100);
    if (keuze < 50) {
        Klik(venster);
    } else if (keuze < 70) {
        Toets();
    } else if (keuze < 76) {
        Tel("beweeg");
        Invoer::Beweeg(venster, Ergens(venster));
    } else if (keuze < 82) {
        Druk(venster);
    } else if (keuze < 95) {
        frmOefening* spel = App.Spel();
        // On any other window this draw does nothing and counts nothing.
        if (spel && spel->isVisible() && venster == spel) {
            Tel("zet");
            Kenner.Zet(spel);
        }
    } else {
        OpenMenu();
    }
}

void Toevalsspeler::InBericht(QWidget* bericht)
{
    const QList<QAbstractButton*> knoppen = bericht->findChildren<QAbstractButton*>();
    // With no buttons a draw under 75 falls through to the key branch, so a buttonless box gets a
    // key for 0–89 and a click for 90–99.
    const int keuze = Getal(100);
    if (keuze < 75 && !knoppen.isEmpty()) {
        Tel("bericht ok");
        Invoer::Klik(knoppen.at(Getal(static_cast<int>(knoppen.size()))));
    } else if (keuze < 90) {
        Tel("bericht toets");
        static const Qt::Key toetsen[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_5};
        Invoer::Toets(toetsen[Getal(4)], Qt::NoModifier, bericht);
    } else {
        Tel("bericht klik");
        Invoer::Klik(bericht, Ergens(bericht));
    }
}

void Toevalsspeler::InMenu(QMenu* menu)
{
    // One menu in ten is left with Escape before any action is weighed.
    if (Kans(10)) {
        Tel("menu weg");
        Invoer::Toets(Qt::Key_Escape);
        return;
    }
    // Leaving the game and help come less often than the rest.
    QList<QAction*> keuzes;
    for (QAction* actie : menu->actions()) {
        if (actie->isSeparator() || !actie->isVisible() || !actie->isEnabled())
            continue;
        const QString naam = actie->objectName();
        const bool weg = naam == QStringLiteral("mnuAfsluiten");
        const bool hulp = naam == QStringLiteral("mnuHelp");
        if ((weg || hulp) && !Uitgangen)
            continue;
        // Each action goes into the list once per unit of weight: a menu with Afsluiten, Help and
        // two others gives 1+2+3+3 = 9 entries, so Afsluiten has 1 chance in 9.
        const int gewicht = weg ? 1 : hulp ? 2 : 3;
        for (int i = 0; i < gewicht; ++i)
            keuzes << actie;
    }
    if (keuzes.isEmpty()) {
        Invoer::Toets(Qt::Key_Escape);
        return;
    }
    QAction* actie = keuzes.at(Getal(static_cast<int>(keuzes.size())));
    // The counter name comes from the action's objectName; nameless actions share "menu ander".
    const QString naam = actie->objectName().isEmpty()
                             ? QStringLiteral("menu ander")
                             : QStringLiteral("menu ") + actie->objectName();
    ++Tellers[naam];
    Invoer::Klik(menu, menu->actionGeometry(actie).center());
}

void Toevalsspeler::SleepVerder()
{
    // A drag with a target is handed to Kenner.Zet, which carries it on to that target, instead of
    // being moved at random.
    if (invoer.Doel()) {
        Kenner.Zet(App.Spel());
        return;
    }
    // Four times in ten the held pointer is let go where it is.
    if (Kans(40)) {
        Tel("los");
        invoer.Los();
        return;
    }
    QWidget* venster = KiesVenster();
    // With no window to drag over, the press is released rather than left standing.
    if (!venster) {
        invoer.Los();
        return;
    }
    const QList<QWidget*> besturingen = Zichtbaar(venster);
    QWidget* naar = besturingen.at(Getal(static_cast<int>(besturingen.size())));
    Tel("sleep");
    invoer.Sleep(naar, Ergens(naar));
}

void Toevalsspeler::Klik(QWidget* venster)
{
    const QList<QWidget*> besturingen = Zichtbaar(venster);
    QWidget* doel = besturingen.at(Getal(static_cast<int>(besturingen.size())));
    const QPoint punt = Ergens(doel);
    // A point on the close control is counted and dropped with no further draw.
    if (SluitHetProgramma(venster, doel->mapTo(venster, punt))) {
        Tel("sluitknop gemeden");
        return;
    }
    // 0–87 left click, 88–94 right click, 95–99 double click.
    const int keuze = Getal(100);
    if (keuze < 88) {
        Tel("klik");
        Invoer::Klik(doel, punt);
    } else if (keuze < 95) {
        Tel("rechts");
        Invoer::Klik(doel, punt, Qt::RightButton);
    } else {
        Tel("dubbel");
        Invoer::DubbelKlik(doel, punt);
    }
}

void Toevalsspeler::Toets()
{
    // Return and Backspace appear twice, so each is twice as likely as any other of the 20 keys.
    static const Qt::Key anders[] = {
        Qt::Key_Return,   Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Backspace, Qt::Key_Backspace,
        Qt::Key_Space,    Qt::Key_Tab,    Qt::Key_Escape, Qt::Key_Left,      Qt::Key_Right,
        Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End,       Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Minus,  Qt::Key_Period,    Qt::Key_Comma};
    // 0–44 digit, 45–54 letter, 55–95 another key, 96–99 a letter with Ctrl or Alt (half each).
    const int keuze = Getal(100);
    if (keuze < 45) {
        Tel("cijfer");
        // Qt::Key_0..Key_9 and Qt::Key_A..Key_Z run contiguously, so an offset picks one key.
        Invoer::Toets(static_cast<Qt::Key>(Qt::Key_0 + Getal(10)));
    } else if (keuze < 55) {
        Tel("letter");
        Invoer::Toets(static_cast<Qt::Key>(Qt::Key_A + Getal(26)));
    } else if (keuze < 96) {
        Tel("toets");
        Invoer::Toets(anders[Getal(static_cast<int>(std::size(anders)))]);
    } else {
        Tel("met ctrl of alt");
        Invoer::Toets(static_cast<Qt::Key>(Qt::Key_A + Getal(26)),
                      Kans(50) ? Qt::ControlModifier : Qt::AltModifier);
    }
}

void Toevalsspeler::Druk(QWidget* venster)
{
    const QList<QWidget*> besturingen = Zichtbaar(venster);
    QWidget* doel = besturingen.at(Getal(static_cast<int>(besturingen.size())));
    const QPoint punt = Ergens(doel);
    // Unlike Klik, a press on the close control is skipped without being counted.
    if (SluitHetProgramma(venster, doel->mapTo(venster, punt)))
        return;
    Tel("druk");
    // Returns after the drop when the press starts a drag (the cards of game 6).
    invoer.Druk(doel, punt);
}

void Toevalsspeler::OpenMenu()
{
    auto* scherm = qobject_cast<frmOefening*>(App.Spel());
    // Without a visible game screen this falls back to a click on the chosen window.
    if (!scherm || !scherm->isVisible()) {
        if (QWidget* venster = KiesVenster())
            Klik(venster);
        return;
    }
    QMenuBar* balk = scherm->menuBar();
    if (balk->actions().isEmpty())
        return;
    Tel("menubalk");
    // The game menu is the first entry of the menu bar; it opens on a click at its centre.
    Invoer::Klik(balk, balk->actionGeometry(balk->actions().first()).center());
}
