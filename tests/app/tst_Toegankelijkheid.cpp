#include "Opruimen.h"
#include "app/Toepassing.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "basis/BerichtVenster.h"
#include "basis/Etiket.h"
#include "basis/Focusrand.h"
#include "basis/Opmaak.h"
#include "basis/Toetsengroep.h"
#include "exercise/frmOefening.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepOpslag.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "games/Spellen.h"
#include "games/spel1/frmPlommel1.h"
#include "games/spel2/frmPlommel2.h"
#include "games/spel3/frmPlommel3.h"
#include "games/spel4/frmPlommel4.h"
#include "games/spel5/frmPlommel5.h"
#include "games/spel6/frmPlommel6.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// A screen reader names every control that can take the focus, on every screen and in every
// state a screen passes through; and a child goes from the menu into each game and back with
// the keys alone.
class tst_Toegankelijkheid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOvereenkomstHulpEnAfscheid();
    void spelschermen_data();
    void spelschermen();
    void berichtvenster();
    void vanHetMenuNaarElkSpelEnTerug_data();
    void vanHetMenuNaarElkSpelEnTerug();
    void deuntjeNaamEnAfscheidMetToetsen();
    void hulpvensterMetToetsen();

private:
    void NaarMenu();
    // Walks `venster` as it stands: every control that can take the focus now has a name
    // and a role; there are `verwacht` of them.
    void Loop(QWidget* venster, const QString& toestand, int verwacht);
    void Druk(int toets);
    void PijlNaar(QWidget* doel);

    std::unique_ptr<NepSpeler> Speler;
    std::unique_ptr<NepToeval> Toeval;
    std::unique_ptr<NepMeldingen> Meldingen;
    std::unique_ptr<NepGeluid> Geluid;
    std::unique_ptr<NepOpslag> Opslag;
    std::unique_ptr<Toepassing> App;
};

namespace
{

// Whether `w` can take the focus now: by Tab, a click or an arrow, or by the arrows as a piece
// of a group.
bool KanFocus(QWidget* w, QWidget* venster)
{
    if (!w->isVisibleTo(venster) || !w->isEnabled() ||
        w->objectName() == QLatin1String("Focusrand"))
        return false;
    // Tab, a click, or an arrow within its group of options.
    if (w->focusPolicy() != Qt::NoFocus)
        return true;
    for (const Toetsengroep* groep : venster->findChildren<Toetsengroep*>()) {
        const int index = groep->Index(w);
        if (index >= 0 && groep->Bereikbaar(index))
            return true;
    }
    return false;
}

} // namespace

void tst_Toegankelijkheid::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
    Focusrand::Installeer(qApp);
}

void tst_Toegankelijkheid::init()
{
    Speler = std::make_unique<NepSpeler>();
    Toeval = std::make_unique<NepToeval>();
    Meldingen = std::make_unique<NepMeldingen>();
    Geluid = std::make_unique<NepGeluid>();
    Opslag = std::make_unique<NepOpslag>();
    App = std::make_unique<Toepassing>(
        *Speler, *Toeval, *Meldingen, *Geluid, *Opslag, [] {}, MaakSpel);
}

void tst_Toegankelijkheid::cleanup()
{
    App.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    RuimOp();
}

void tst_Toegankelijkheid::NaarMenu()
{
    App->Start();
    App->Intro()->Timer1_Timer();
    RuimOp();
    QVERIFY(QTest::qWaitForWindowActive(App->Menu()));
}

void tst_Toegankelijkheid::Loop(QWidget* venster, const QString& toestand, int verwacht)
{
    int aantal = 0;
    QStringList zonderNaam;
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (!KanFocus(w, venster))
            continue;
        ++aantal;
        QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
        const bool benoemd = toegang && !toegang->text(QAccessible::Name).trimmed().isEmpty() &&
                             toegang->role() != QAccessible::NoRole &&
                             toegang->role() != QAccessible::Client;
        if (!benoemd)
            zonderNaam << w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
    }
    const QString waar = venster->objectName() + QLatin1String(", ") + toestand;
    QVERIFY2(zonderNaam.isEmpty(), qPrintable(waar + QLatin1String(": no name: ") +
                                              zonderNaam.join(QStringLiteral("; "))));
    QVERIFY2(aantal == verwacht, qPrintable(QStringLiteral("%1: %2 controls take the focus, not %3")
                                                .arg(waar)
                                                .arg(aantal)
                                                .arg(verwacht)));
    qInfo("%s: %d", qPrintable(waar), aantal);
}

void tst_Toegankelijkheid::Druk(int toets)
{
    QWidget* doel = QApplication::activePopupWidget();
    if (!doel)
        doel = QApplication::focusWidget() ? QApplication::focusWidget()
                                           : QApplication::activeWindow();
    QTest::keyClick(doel, static_cast<Qt::Key>(toets));
}

void tst_Toegankelijkheid::PijlNaar(QWidget* doel)
{
    QWidget* venster = doel->window();
    for (int stap = 0; stap < 10 && QApplication::focusWidget() != doel; ++stap) {
        QWidget* focus = QApplication::focusWidget();
        const QPoint d = doel->mapTo(venster, doel->rect().center()) -
                         focus->mapTo(venster, focus->rect().center());
        // First to the row, then along it: as a child goes over a grid.
        if (std::abs(d.y()) > 10)
            Druk(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        else
            Druk(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(QApplication::focusWidget(), doel);
}

// The menu (six tiles, the name box and four picture buttons; with the tune chooser open its
// seven tunes and "O.K." too, its notes disabled), the agreement, a help window before and
// after its first pass, the splash and the farewell.
void tst_Toegankelijkheid::menuOvereenkomstHulpEnAfscheid()
{
    App->Start();
    Loop(App->Intro(), QStringLiteral("splash"), 0);
    App->Intro()->Timer1_Timer();
    RuimOp();
    frmMenu* menu = App->Menu();
    // Six tiles, the name box, the six picture buttons (the overview's and the read-aloud
    // switch among them).
    Loop(menu, QStringLiteral("menu"), 13);
    menu->imgMuziek2_Click();
    Loop(menu, QStringLiteral("tune chooser open"), 20);
    menu->cmdMuziekKeuze_Click();

    menu->imgInfo_Click();
    Loop(App->Gebruik(), QStringLiteral("agreement"), 2);
    App->Gebruik()->cmdSluit_Click();
    RuimOp();

    frmHelp hulp(3);
    hulp.show();
    Loop(&hulp, QStringLiteral("first pass"), 1);
    auto* sluiten = Opmaak::Vind<QPushButton>(&hulp, QStringLiteral("cmdEinde"));
    for (int tik = 0; tik < 20000 && sluiten->isHidden(); ++tik)
        hulp.tmrVeld_Timer();
    Loop(&hulp, QStringLiteral("Sluiten shown"), 2);
    hulp.close();

    menu->imgSluiten_Click();
    Loop(App->Einde(), QStringLiteral("farewell"), 0);
}

// Each game screen in every state it passes through: Ready, settings open, playing (and the
// states of a question within it), ended. Every draw is 0.
void tst_Toegankelijkheid::spelschermen_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<QList<int>>("aantallen");
    // Ready, settings panel, then the game's own states as the test walks them.
    QTest::newRow("spel 1") << 1 << QList<int>{1, 7, 2, 2, 0};
    QTest::newRow("spel 2") << 2 << QList<int>{1, 6, 5, 1, 0};
    QTest::newRow("spel 3") << 3 << QList<int>{1, 7, 9, 11, 0};
    QTest::newRow("spel 4") << 4 << QList<int>{1, 6, 4, 1, 0};
    QTest::newRow("spel 5") << 5 << QList<int>{1, 6, 0, 10, 0, 0};
    QTest::newRow("spel 6") << 6 << QList<int>{1, 6, 10, 20, 0};
}

void tst_Toegankelijkheid::spelschermen()
{
    QFETCH(int, spel);
    QFETCH(QList<int>, aantallen);
    NaarMenu();
    App->Menu()->img01_Click(spel - 1);
    frmOefening* scherm = App->Spel();
    QVERIFY(scherm);
    int stap = 0;
    const auto loop = [&](const char* toestand) {
        Loop(scherm, toestand, aantallen.value(stap++));
    };
    loop("Ready");
    scherm->mnuInstellen_Click();
    loop("settings open");
    Opmaak::Vind<QPushButton>(scherm->centralWidget(), QStringLiteral("cmdSluiten"))->click();
    scherm->cmdStart_Click();
    auto* antwoord = scherm->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"));
    switch (spel) {
    case 1: {
        auto* s = static_cast<frmPlommel1*>(scherm);
        loop("asking");
        antwoord->setText(QStringLiteral("5"));
        s->cmdControleer_Click();
        loop("judged");
        for (int i = 0; i < 10; ++i) {
            s->cmdVolgende_Click();
            antwoord->setText(QStringLiteral("5"));
            if (i < 9)
                s->cmdControleer_Click();
        }
        break;
    }
    case 2:
    case 4: {
        auto* s = static_cast<frmKeuzereeks*>(scherm);
        loop(spel == 2 ? "flying" : "wave");
        for (int i = 0; i < 10; ++i) {
            s->txtAntwoord = QStringLiteral("5");
            s->ControleerAntwoord();
            if (i == 0)
                loop("answered");
            s->cmdVolgende_Click();
        }
        break;
    }
    case 3: {
        auto* s = static_cast<frmPlommel3*>(scherm);
        loop("choosing");
        s->KiesVakje(0);
        loop("answering");
        for (int i = 0; i < 10; ++i) {
            s->KiesVakje(i);
            antwoord->setText(s->txtOplossing);
            s->cmdControleer_Click();
        }
        break;
    }
    case 5: {
        auto* s = static_cast<frmPlommel5*>(scherm);
        loop("looking");
        s->tmrStart_Timer();
        loop("choosing");
        s->picKaart1_Click(0);
        s->picKaart2_Click(0);
        loop("pause");
        s->tmrKaart2_Timer();
        // Arrangement 0: pair p lies on top at boven[p] and below at onder[p].
        const int boven[] = {3, 0, 2, 4, 1};
        const int onder[] = {1, 3, 0, 4, 2};
        for (int p = 0; p < 5; ++p) {
            s->picKaart1_Click(boven[p]);
            s->picKaart2_Click(onder[p]);
            s->tmrKaart_Timer();
        }
        break;
    }
    case 6: {
        auto* s = static_cast<frmPlommel6*>(scherm);
        loop("playing");
        s->Oppakken(0);
        loop("holding a card");
        s->LegTerug();
        // Arrangement 0: the question on the left at j has its answer on the right at k.
        const int links[] = {0, 7, 2, 5, 9, 4, 1, 3, 6, 8};
        const int rechts[] = {8, 4, 1, 6, 3, 7, 2, 0, 5, 9};
        for (int j = 0; j < 10; ++j) {
            s->Oppakken(j);
            s->Neerleggen(static_cast<int>(std::find(rechts, rechts + 10, links[j]) - rechts));
        }
        break;
    }
    }
    QCOMPARE(Meldingen->Getoond.size(), 1);
    loop("ended");
    QCOMPARE(stap, aantallen.size());
}

// A message box: its OK button, and its text, which a click may select. A key held down from
// the screen behind repeats into the box without closing it; a new press closes it.
void tst_Toegankelijkheid::berichtvenster()
{
    BerichtVenster berichten;
    QWidget scherm;
    bool gezien = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* venster = QApplication::activeModalWidget();
        QVERIFY(venster);
        auto* ok = venster->findChild<QPushButton*>();
        // Closed whatever the checks find, so the box never waits for ever.
        const auto sluit = qScopeGuard([venster] { venster->close(); });
        Loop(venster, QStringLiteral("open"), 2);
        QVERIFY(ok);
        QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ok, &herhaald);
        QVERIFY(venster->isVisible());
        QTest::keyClick(ok, Qt::Key_Return);
        gezien = venster->isHidden();
    });
    berichten.Toon(&scherm, QStringLiteral("Je maakte 10 oefeningen."),
                   QStringLiteral("EINDE VAN DE REEKS OEFENINGEN."), Meldingen::Icoon::Informatie);
    QVERIFY(gezien);
}

// From the menu to game 1 .. 6 and back, the keys alone: the arrows to the tile (its
// description shows), Enter opens the game with the focus on "Starten", Space starts, F10
// and Down reach "Afsluiten", Enter brings back the menu with the focus on the same tile.
void tst_Toegankelijkheid::vanHetMenuNaarElkSpelEnTerug_data()
{
    QTest::addColumn<int>("tegel");
    for (int i = 0; i < 6; ++i)
        QTest::addRow("tegel %d", i) << i;
}

void tst_Toegankelijkheid::vanHetMenuNaarElkSpelEnTerug()
{
    QFETCH(int, tegel);
    NaarMenu();
    frmMenu* menu = App->Menu();
    auto* tegelbeeld = Opmaak::Vind<QWidget>(menu, Besturing::Reeks("img01", tegel));
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "img01(0)"));
    QCOMPARE(Opmaak::Vind<Etiket>(menu, "lblUitleg")->text(), QString());
    PijlNaar(tegelbeeld);
    if (tegel > 0)
        QCOMPARE(Opmaak::Vind<Etiket>(menu, "lblUitleg")->text(), frmMenu::Uitleg(tegel));
    Druk(Qt::Key_Return);
    QPointer<frmOefening> spel = App->Spel();
    QVERIFY(spel);
    QCOMPARE(spel->Nummer(), tegel + 1);
    QVERIFY(QTest::qWaitForWindowActive(spel));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdStart"));
    Druk(Qt::Key_Space);
    QVERIFY(spel->findChild<QWidget*>(QStringLiteral("cmdStart"))->isHidden());
    Druk(Qt::Key_F10);
    auto* spelmenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(spelmenu);
    for (int stap = 0; stap < 10 && spelmenu->activeAction()->text() != "Afsluiten"; ++stap)
        Druk(Qt::Key_Down);
    QCOMPARE(spelmenu->activeAction()->text(), QStringLiteral("Afsluiten"));
    Druk(Qt::Key_Return);
    RuimOp();
    QVERIFY(!spel);
    QVERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), tegelbeeld);
}

// The tune chooser and the name box by keys, and the door to the farewell: Tab along the bar,
// Enter opens the chooser, an arrow and Space pick a tune, Tab and Enter on "O.K." close it.
void tst_Toegankelijkheid::deuntjeNaamEnAfscheidMetToetsen()
{
    NaarMenu();
    frmMenu* menu = App->Menu();
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "txtNaam"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lotte"));
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "imgInfo"));
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "imgMuziek2"));
    Druk(Qt::Key_Return);
    QVERIFY(Opmaak::Vind<QWidget>(menu, "fraMuziek")->isVisible());
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "Option6"));
    Druk(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "Option1"));
    Druk(Qt::Key_Space);
    QVERIFY(Opmaak::Vind<QRadioButton>(menu, "Option1")->isChecked());
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "cmdMuziekKeuze"));
    Speler->Log.clear();
    Druk(Qt::Key_Return);
    QVERIFY(Opmaak::Vind<QWidget>(menu, "fraMuziek")->isHidden());
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "imgMuziek2"));
    QVERIFY(!Speler->Log.isEmpty());

    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "imgMuziek"));
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Opmaak::Vind<QWidget>(menu, "imgSluiten"));
    Druk(Qt::Key_Space);
    QVERIFY(App->Einde());
    QCOMPARE(App->Naam(), QStringLiteral("Lotte"));
}

// "Hulp bij ZORUDUZU" from the keys: the help window takes the keys at once, its text box first,
// and after the first pass Tab reaches "Sluiten", which Enter presses.
void tst_Toegankelijkheid::hulpvensterMetToetsen()
{
    NaarMenu();
    App->Menu()->img01_Click(0);
    QVERIFY(QTest::qWaitForWindowActive(App->Spel()));
    Druk(Qt::Key_F10);
    auto* spelmenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(spelmenu);
    for (int stap = 0; stap < 10 && spelmenu->activeAction()->text() != "Hulp bij ZORUDUZU"; ++stap)
        Druk(Qt::Key_Down);
    Druk(Qt::Key_Return);
    QPointer<frmHelp> hulp;
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        if (auto* gevonden = qobject_cast<frmHelp*>(venster))
            hulp = gevonden;
    }
    QVERIFY(hulp);
    // The window system tells of the activation in its own events.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picEinde"));
    QVERIFY(QApplication::focusWidget()->accessibleDescription().size() > 20);
    auto* sluiten = Opmaak::Vind<QPushButton>(hulp, QStringLiteral("cmdEinde"));
    for (int tik = 0; tik < 20000 && sluiten->isHidden(); ++tik)
        hulp->tmrVeld_Timer();
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sluiten);
    Druk(Qt::Key_Return);
    RuimOp();
    QVERIFY(!hulp);
}

QTEST_MAIN(tst_Toegankelijkheid)
#include "tst_Toegankelijkheid.moc"
