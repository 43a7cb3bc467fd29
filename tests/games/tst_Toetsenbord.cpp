#include "Reekstest.h"
#include "Spelomgeving.h"
#include "basis/Aankondiging.h"
#include "basis/Focusrand.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "games/spel2/frmPlommel2.h"
#include "games/spel4/frmPlommel4.h"
#include "games/spel5/frmPlommel5.h"
#include "games/spel6/frmPlommel6.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

// Every game played to its end with the keys alone, as a child without a mouse plays it: the
// keys go where the focus is. Unless a test scripts them, every draw is 0: each question of a
// series is 1 x 5, and its solution lies on the first balloon or hat.
class tst_Toetsenbord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spel1();
    void spel2();
    void spel2GetypteGetallen();
    void spel3();
    void spel4();
    void spel4GetalOnderDeHoed();
    void spel5();
    void spel6();
    void spel6LegTerugEnFouteWorp();
    void instellingenEnSpelmenu();
    void enterOpVolgendeWachtDeTussentijd();

private:
    template <class T = QWidget> T* Vind(const QString& naam)
    {
        return scherm->findChild<T*>(naam);
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString Beschrijving() const { return Focus() ? Focus()->accessibleDescription() : QString(); }
    // What the screen told a screen reader last.
    QString Gemeld() const { return Aankondiging::Laatste(scherm); }
    void Open(int spel);
    // A key as the child presses it: into the open menu, else where the focus is.
    void Druk(int toets);
    void Typ(const QString& tekst);
    // Arrows towards `doel` until it has the focus.
    void PijlNaar(QWidget* doel);
    static QString Uitkomst(const QString& vraag);

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmOefening> scherm;
};

void tst_Toetsenbord::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
    Focusrand::Installeer(qApp);
}

void tst_Toetsenbord::init()
{
    omgeving = std::make_unique<Spelomgeving>();
}

void tst_Toetsenbord::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_Toetsenbord::Open(int spel)
{
    scherm = MaakSpel(spel, omgeving->diensten);
    scherm->resize(1280, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowActive(scherm));
    QCOMPARE(Focus(), Vind("cmdStart"));
}

void tst_Toetsenbord::Druk(int toets)
{
    QWidget* doel = QApplication::activePopupWidget();
    if (!doel)
        doel = Focus() ? Focus() : scherm.data();
    QTest::keyClick(doel, static_cast<Qt::Key>(toets));
}

void tst_Toetsenbord::Typ(const QString& tekst)
{
    for (QChar teken : tekst)
        QTest::keyClick(Focus() ? Focus() : scherm.data(), teken.toLatin1());
}

void tst_Toetsenbord::PijlNaar(QWidget* doel)
{
    for (int stap = 0; stap < 20 && Focus() != doel; ++stap) {
        const QPoint d = doel->mapTo(scherm, doel->rect().center()) -
                         Focus()->mapTo(scherm, Focus()->rect().center());
        // First to the row, then along it: as a child goes over a grid.
        if (std::abs(d.y()) > 10)
            Druk(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        else
            Druk(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(Focus(), doel);
}

QString tst_Toetsenbord::Uitkomst(const QString& vraag)
{
    const QStringList delen = vraag.split(QLatin1Char(' '));
    const int a = delen[0].toInt(), b = delen[2].toInt();
    return QString::number(delen[1] == QLatin1String("x") ? a * b : a / b);
}

// Game 1: Space on "Starten", the answer typed; "Juist ?" by Enter or by Tab and Space, and
// "Volgende" likewise. The question, the verdict and the score reach a screen reader through
// the focused control.
void tst_Toetsenbord::spel1()
{
    Open(1);
    Druk(Qt::Key_Space);
    auto* antwoord = Vind<QLineEdit>("txtAntwoord");
    for (int vraag = 1; vraag <= 10; ++vraag) {
        QCOMPARE(Focus(), antwoord);
        QCOMPARE(Beschrijving(), QStringLiteral("hoeveel is 1 x 5"));
        Typ(QStringLiteral("5"));
        if (vraag % 2) {
            Druk(Qt::Key_Return);
        } else {
            Druk(Qt::Key_Tab);
            QCOMPARE(Focus(), Vind("cmdControleer"));
            Druk(Qt::Key_Space);
            QCOMPARE(Focus(), Vind("cmdVolgende"));
        }
        QVERIFY(Vind("cmdVolgende")->isVisible());
        QCOMPARE(Beschrijving(), QStringLiteral("juist, je score : %1 op %1").arg(vraag));
        Druk(vraag % 2 ? Qt::Key_Return : Qt::Key_Space);
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QStringLiteral("PROFICIAT !"));
    QCOMPARE(Resultaatrij(scherm, 9), (QStringList{"1 x 5", "5", "5", "1"}));
    QCOMPARE(Gemeld(), QStringLiteral("je score : 10 op 10"));
}

// Game 2: arrows over the balloons, Enter chooses the one with the focus once it is out of the
// cover, "Volgende" takes the focus with the verdict.
void tst_Toetsenbord::spel2()
{
    Open(2);
    auto* spel = static_cast<frmPlommel2*>(scherm.data());
    Druk(Qt::Key_Space);
    for (int vraag = 1; vraag <= 10; ++vraag) {
        QCOMPARE(Focus(), Vind(QStringLiteral("picBallon(0)")));
        QCOMPARE(Focus()->accessibleName(), QStringLiteral("ballon 5"));
        QCOMPARE(Beschrijving(), QStringLiteral("hoeveel is 1 x 5"));
        // Behind the cover a balloon cannot be chosen, as it cannot be clicked.
        Druk(Qt::Key_Return);
        QVERIFY(Vind("cmdVolgende")->isHidden());
        spel->tmrBallon_Timer();
        Druk(Qt::Key_Right);
        QCOMPARE(Focus()->accessibleName(), QStringLiteral("ballon 1"));
        Druk(Qt::Key_Left);
        Druk(Qt::Key_Return);
        QCOMPARE(Focus(), Vind("cmdVolgende"));
        QCOMPARE(Beschrijving(),
                 QStringLiteral("juist, 1 x 5 = 5, je score : %1 op %1").arg(vraag));
        // The judged balloons are out of reach until the next question.
        Druk(Qt::Key_Left);
        QCOMPARE(Focus(), Vind("cmdVolgende"));
        Druk(Qt::Key_Return);
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QStringLiteral("PROFICIAT !"));
}

// Typing the number a balloon shows, then Enter, chooses that balloon; a number that shows
// nowhere yet chooses nothing.
void tst_Toetsenbord::spel2GetypteGetallen()
{
    // 1 x 5; the solution on balloon 2, the others 6, 12, 36 and 54.
    omgeving->toeval.Trekkingen = {0.0, 0.5, 0.1, 0.2, 0.6, 0.9};
    Open(2);
    auto* spel = static_cast<frmPlommel2*>(scherm.data());
    Druk(Qt::Key_Space);
    QCOMPARE(Vind(QStringLiteral("picBallon(3)"))->accessibleName(), QStringLiteral("ballon 36"));
    // Still behind the cover.
    Typ(QStringLiteral("36"));
    Druk(Qt::Key_Return);
    QCOMPARE(Focus(), Vind(QStringLiteral("picBallon(0)")));
    QVERIFY(Vind("cmdVolgende")->isHidden());
    // Nine steps up every number shows.
    for (int stap = 0; stap < 9; ++stap)
        spel->tmrBallon_Timer();
    Typ(QStringLiteral("3"));
    QCOMPARE(Focus(), Vind(QStringLiteral("picBallon(3)")));
    Typ(QStringLiteral("6"));
    Druk(Qt::Key_Backspace);
    Typ(QStringLiteral("6"));
    Druk(Qt::Key_Return);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"1 x 5", "5", "36", "0"}));
}

// Game 3: arrows over the tiles, Enter opens a tile's question, the answer is typed and Enter
// judges it; the focus goes back to the tiles. Tile 9 is reached once tile 4 has gone.
void tst_Toetsenbord::spel3()
{
    Open(3);
    Druk(Qt::Key_Space);
    QCOMPARE(Focus(), Vind(QStringLiteral("picVraag(0)")));
    QCOMPARE(Focus()->accessibleName(), QStringLiteral("vakje 10 x 5"));
    PijlNaar(Vind(QStringLiteral("picVraag(4)")));
    QCOMPARE(Focus()->accessibleName(), QStringLiteral("vakje 9 x 5"));
    for (int beurt = 1; beurt <= 10; ++beurt) {
        Druk(Qt::Key_Return);
        QCOMPARE(Focus(), Vind("txtAntwoord"));
        const QString vraag = Vind<QLabel>("lblOpdracht")->text();
        QCOMPARE(Beschrijving(), QStringLiteral("hoeveel is ") + vraag);
        Typ(Uitkomst(vraag));
        Druk(Qt::Key_Return);
        if (beurt < 10) {
            QVERIFY(Focus()->objectName().startsWith(QLatin1String("picVraag")));
            QCOMPARE(Beschrijving(), QStringLiteral("juist, score : %1 op %1").arg(beurt));
        }
        // Straight after tile 4 the tile beneath it has the focus.
        if (beurt == 1)
            QCOMPARE(Focus(), Vind(QStringLiteral("picVraag(9)")));
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel,
             QStringLiteral("PROFICIAT ! EEN PRIMA RESULTAAT !"));
    // The last verdict is told before the box.
    QCOMPARE(Gemeld(), QStringLiteral("juist, score : 10 op 10"));
}

// Game 4: the hats by arrows and Enter; a hat is named with its number only while the number
// shows.
void tst_Toetsenbord::spel4()
{
    Open(4);
    Druk(Qt::Key_Space);
    for (int vraag = 1; vraag <= 10; ++vraag) {
        QCOMPARE(Focus(), Vind(QStringLiteral("picHoed(0)")));
        QCOMPARE(Focus()->accessibleName(), QStringLiteral("hoed 1"));
        Druk(Qt::Key_Right);
        Druk(Qt::Key_Left);
        Druk(Qt::Key_Space);
        QCOMPARE(Focus(), Vind("cmdVolgende"));
        QCOMPARE(Beschrijving(),
                 QStringLiteral("juist, 1 x 5 = 5, je score : %1 op %1").arg(vraag));
        Druk(Qt::Key_Space);
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QStringLiteral("PROFICIAT !"));
}

// A number is typed only while it shows: under a hat at rest it cannot be chosen by typing,
// once the hat has lifted it can, and the hat's name tells the number meanwhile.
void tst_Toetsenbord::spel4GetalOnderDeHoed()
{
    Open(4);
    auto* spel = static_cast<frmPlommel4*>(scherm.data());
    Druk(Qt::Key_Space);
    Druk(Qt::Key_Right);
    Druk(Qt::Key_Right);
    QWidget* hoed2 = Vind(QStringLiteral("picHoed(2)"));
    QCOMPARE(Focus(), hoed2);
    Typ(QStringLiteral("5"));
    QCOMPARE(Focus(), hoed2);
    for (int stap = 0; stap < 4; ++stap)
        spel->tmrHoed_Timer(0);
    QCOMPARE(Vind(QStringLiteral("picHoed(0)"))->accessibleName(), QStringLiteral("hoed 1, 5"));
    Typ(QStringLiteral("5"));
    QCOMPARE(Focus(), Vind(QStringLiteral("picHoed(0)")));
    Druk(Qt::Key_Return);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"1 x 5", "5", "5", "1"}));
    QCOMPARE(Vind(QStringLiteral("picHoed(0)"))->accessibleName(), QStringLiteral("hoed 1"));
}

// Game 5: after the looking time the focus is on the cards; arrows over the two rows, Enter
// or Space turns a card; the focus leaves the cards for each pause and comes back after it.
void tst_Toetsenbord::spel5()
{
    Open(5);
    auto* spel = static_cast<frmPlommel5*>(scherm.data());
    Druk(Qt::Key_Space);
    QCOMPARE(Vind(QStringLiteral("picKaart1(0)"))->accessibleName(), QStringLiteral("3 x 5 ="));
    spel->tmrStart_Timer();
    QCOMPARE(Focus(), Vind(QStringLiteral("picKaart1(0)")));
    QCOMPARE(Focus()->accessibleName(), QStringLiteral("blokje, dicht"));
    QCOMPARE(Beschrijving(), QStringLiteral("klik op de juiste blokjes"));

    // A wrong pair first: both cards turn back after the pause.
    Druk(Qt::Key_Space);
    QCOMPARE(Focus()->accessibleName(), QStringLiteral("3 x 5 ="));
    Druk(Qt::Key_Down);
    QCOMPARE(Focus(), Vind(QStringLiteral("picKaart2(0)")));
    Druk(Qt::Key_Return);
    QCOMPARE(Gemeld(), QStringLiteral("fout, je score : 0 punt in 1 beurt"));
    spel->tmrKaart2_Timer();
    QCOMPARE(Focus(), Vind(QStringLiteral("picKaart2(0)")));
    QCOMPARE(Focus()->accessibleName(), QStringLiteral("blokje, dicht"));

    // Arrangement 0: the top row holds pairs 2, 5, 3, 1, 4, the bottom row 3, 1, 5, 2, 4.
    const int boven[] = {1, 4, 2, 0, 3};
    const int onder[] = {2, 0, 4, 1, 3};
    for (int paar = 0; paar < 5; ++paar) {
        const int j = static_cast<int>(std::find(boven, boven + 5, paar) - boven);
        const int k = static_cast<int>(std::find(onder, onder + 5, paar) - onder);
        PijlNaar(Vind(QStringLiteral("picKaart1(%1)").arg(j)));
        Druk(Qt::Key_Return);
        PijlNaar(Vind(QStringLiteral("picKaart2(%1)").arg(k)));
        Druk(Qt::Key_Return);
        QVERIFY(Gemeld().startsWith(QStringLiteral("juist, %1 x 5 = %2, je score : %3")
                                        .arg(2 * paar + 1)
                                        .arg(5 * (2 * paar + 1))
                                        .arg(2 * (paar + 1))));
        if (paar < 4) {
            spel->tmrKaart_Timer();
            QVERIFY(Focus()->objectName().startsWith(QLatin1String("picKaart")));
        }
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QStringLiteral("PROFICIAT !"));
}

// Game 6: Enter takes up the blue card with the focus, the arrows move over the answer cards
// (the one under the keys marked as under a drag), Enter drops it there.
void tst_Toetsenbord::spel6()
{
    Open(6);
    auto* spel = static_cast<frmPlommel6*>(scherm.data());
    Druk(Qt::Key_Space);
    QCOMPARE(Focus(), Vind(QStringLiteral("lblKaart1(0)")));
    QCOMPARE(Beschrijving(), QStringLiteral("sleep de opgave (BLAUW) naar de oplossing (GEEL)"));
    // Arrangement 0: left position j holds multiplier links[j] + 1, right position k the
    // answer of multiplier rechts[k] + 1.
    const int links[] = {0, 7, 2, 5, 9, 4, 1, 3, 6, 8};
    const int rechts[] = {8, 4, 1, 6, 3, 7, 2, 0, 5, 9};
    for (int j = 0; j < 10; ++j) {
        PijlNaar(Vind(QStringLiteral("lblKaart1(%1)").arg(j)));
        Druk(Qt::Key_Return);
        QCOMPARE(spel->Opgepakt(), j);
        QCOMPARE(Focus(), Vind(QStringLiteral("lblKaart2(%1)").arg(j)));
        QCOMPARE(Vind<QLabel>(QStringLiteral("lblKaart2(%1)").arg(j))->lineWidth(), 4);
        const int k = static_cast<int>(std::find(rechts, rechts + 10, links[j]) - rechts);
        PijlNaar(Vind(QStringLiteral("lblKaart2(%1)").arg(k)));
        QCOMPARE(Vind<QLabel>(QStringLiteral("lblKaart2(%1)").arg(k))->lineWidth(), 4);
        QCOMPARE(spel->txtIndex2, QString::number(k));
        Druk(Qt::Key_Return);
        if (j < 9) {
            QVERIFY(Focus()->objectName().startsWith(QLatin1String("lblKaart1")));
            QCOMPARE(Vind<QLabel>(QStringLiteral("lblKaart2(%1)").arg(k))->lineWidth(), 1);
        }
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QStringLiteral("PROFICIAT !"));
    QCOMPARE(Regel(scherm, {"lblScore2"}), QStringLiteral("10"));
    QVERIFY(Gemeld().endsWith(QStringLiteral(", je score : 10 punten in 10 beurten")));
}

// Escape puts a held card back: nothing judged, nothing counted. A drop on the wrong answer
// counts a turn and gives the focus back to the card.
void tst_Toetsenbord::spel6LegTerugEnFouteWorp()
{
    Open(6);
    auto* spel = static_cast<frmPlommel6*>(scherm.data());
    Druk(Qt::Key_Space);
    Druk(Qt::Key_Return);
    QCOMPARE(Gemeld(), QStringLiteral("opgepakt: 1 x 5 ="));
    Druk(Qt::Key_Down);
    Druk(Qt::Key_Escape);
    QCOMPARE(spel->Opgepakt(), -1);
    QCOMPARE(Focus(), Vind(QStringLiteral("lblKaart1(0)")));
    QCOMPARE(Vind<QLabel>(QStringLiteral("lblKaart2(1)"))->lineWidth(), 1);
    QCOMPARE(Regel(scherm, {"lblScore2", "lblScore6", "lblAantalOefeningen"}),
             QStringLiteral("0 punten in 0 beurten"));
    // Without a held card the answer cards take no focus.
    Druk(Qt::Key_Right);
    QCOMPARE(Focus(), Vind(QStringLiteral("lblKaart1(0)")));

    Druk(Qt::Key_Return);
    Druk(Qt::Key_Return);
    QCOMPARE(Regel(scherm, {"lblScore2", "lblScore6", "lblAantalOefeningen"}),
             QStringLiteral("0 punt in 1 beurt"));
    QCOMPARE(Focus(), Vind(QStringLiteral("lblKaart1(0)")));
    QCOMPARE(Beschrijving(), QStringLiteral("fout, je score : 0 punt in 1 beurt"));
}

// The game menu opens with F10 and with Alt; the settings panel takes the keys: the table on
// the scroll bar, the kind with the arrows, Enter closes it.
void tst_Toetsenbord::instellingenEnSpelmenu()
{
    Open(1);
    Druk(Qt::Key_Alt);
    Druk(Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    Druk(Qt::Key_Escape);
    Druk(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());

    Druk(Qt::Key_F10);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Opnieuw beginnen"));
    Druk(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Instellingen"));
    Druk(Qt::Key_Return);
    QVERIFY(Vind("fraInstellen")->isVisible());
    QCOMPARE(Focus(), Vind("scrTafels"));
    Druk(Qt::Key_Right);
    Druk(Qt::Key_Right);
    QCOMPARE(Vind<QLineEdit>("txtTafel")->text(), QStringLiteral("7"));
    Druk(Qt::Key_Tab);
    Druk(Qt::Key_Tab);
    QCOMPARE(Focus(), Vind("optMaal"));
    Druk(Qt::Key_Down);
    QVERIFY(Vind<QRadioButton>("optDeel")->isChecked());
    Druk(Qt::Key_Tab);
    QCOMPARE(Focus(), Vind("chkTijd"));
    Druk(Qt::Key_Return);
    QVERIFY(Vind("fraInstellen")->isHidden());
    QCOMPARE(Regel(scherm, {"lblVraag2"}), QStringLiteral("7"));
    QCOMPARE(scherm->txtOperand, QStringLiteral(":"));
    QCOMPARE(Focus(), Vind("cmdStart"));
}

// Enter on "Volgende" with the focus counts only after the double-click interval, as a click.
void tst_Toetsenbord::enterOpVolgendeWachtDeTussentijd()
{
    omgeving->tijd.Vanzelf = 0;
    Open(2);
    Druk(Qt::Key_Space);
    static_cast<frmPlommel2*>(scherm.data())->tmrBallon_Timer();
    Druk(Qt::Key_Return);
    QCOMPARE(Focus(), Vind("cmdVolgende"));
    Druk(Qt::Key_Return);
    QVERIFY(Vind("cmdVolgende")->isVisible());
    omgeving->tijd.Ms += QApplication::doubleClickInterval();
    Druk(Qt::Key_Return);
    QVERIFY(Vind("cmdVolgende")->isHidden());
}

QTEST_MAIN(tst_Toetsenbord)
#include "tst_Toetsenbord.moc"
