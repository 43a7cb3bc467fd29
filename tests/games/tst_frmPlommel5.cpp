#include "Spelomgeving.h"
#include "basis/Kader.h"
#include "basis/Plaatjes.h"
#include "exercise/Kaartregels.h"
#include "games/spel5/frmPlommel5.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

// The draws of one deal: the five multipliers (0 the lower, 0.5 the higher of each range)
// and then the arrangement.
static QList<double> Deling(QList<double> vermenigvuldigers, int schikking)
{
    return vermenigvuldigers << (schikking + 0.5) / 5;
}

class tst_frmPlommel5 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opmaakEnTekenvolgorde();
    void delen_data();
    void delen();
    void kijktijdTeltGeenKlikken();
    void juisteBeurt_data();
    void juisteBeurt();
    void fouteBeurt();
    void tweedeKaartVanDezelfdeRijTeltNiet_data();
    void tweedeKaartVanDezelfdeRijTeltNiet();
    void heelSpelTotTienPunten();
    void menuZetDePauzeStil_data();
    void menuZetDePauzeStil();
    void opnieuwTijdensDeKijktijd();
    void opnieuwNaEenKaart();
    void elkeBeurtGaatDoorMetZijnTijd();
    void deKaartenTonenHunSoort();

private:
    template <class T> T* Vind(const QString& naam) { return scherm->findChild<T*>(naam); }
    QLabel* Rug(int rij, int j) { return Vind<QLabel>(QString("picKaart%1(%2)").arg(rij).arg(j)); }
    QLabel* Gezicht(int rij, int j)
    {
        return Vind<QLabel>(QString("lblKaart%1(%2)").arg(rij).arg(j));
    }
    // The position of the card of pair `paar` (0 .. 4) in a row of arrangement 0.
    static int Plek(int rij, int paar);
    void Start(QList<double> trekkingen = Deling({0, 0, 0, 0, 0}, 0));
    // Starts and lets the looking time end.
    void StartEnKijk();
    // A left click where the child sees the card: on its face when it lies face up, else on
    // its back.
    void Klik(int rij, int j);
    QStringList Gezichten(int rij);
    QString Scoreregel();
    int ZichtbareGezichten();

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmPlommel5> scherm;
};

void tst_frmPlommel5::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_frmPlommel5::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = new frmPlommel5(omgeving->diensten);
    scherm->show();
    // Room for the whole design size, more than the offscreen screen gives a maximised window.
    scherm->setWindowState(Qt::WindowNoState);
    scherm->resize(1300, 900);
}

void tst_frmPlommel5::cleanup()
{
    delete scherm;
    omgeving.reset();
}

int tst_frmPlommel5::Plek(int rij, int paar)
{
    const auto& schikking = Kaartregels::SchikkingenBlokjes()[0];
    const std::vector<int>& kaarten = rij == 1 ? schikking.eerste : schikking.tweede;
    return static_cast<int>(std::find(kaarten.begin(), kaarten.end(), paar) - kaarten.begin());
}

void tst_frmPlommel5::Start(QList<double> trekkingen)
{
    omgeving->toeval.Trekkingen = trekkingen;
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
}

void tst_frmPlommel5::StartEnKijk()
{
    Start();
    scherm->tmrStart_Timer();
}

void tst_frmPlommel5::Klik(int rij, int j)
{
    QWidget* vlak = Ontwerpvlak(scherm);
    const QPoint midden = Rug(rij, j)->geometry().center();
    QWidget* onder = vlak->childAt(midden);
    QVERIFY(onder);
    QTest::mouseClick(onder, Qt::LeftButton, {}, onder->mapFrom(vlak, midden));
}

QStringList tst_frmPlommel5::Gezichten(int rij)
{
    QStringList teksten;
    for (int j = 0; j < 5; ++j)
        teksten << Gezicht(rij, j)->text();
    return teksten;
}

QString tst_frmPlommel5::Scoreregel()
{
    return Regel(scherm, {"lblScore5", "lblScore2", "lblScore6", "lblAantalOefeningen"});
}

int tst_frmPlommel5::ZichtbareGezichten()
{
    int zichtbaar = 0;
    for (int rij : {1, 2})
        for (int j = 0; j < 5; ++j)
            zichtbaar += Gezicht(rij, j)->isVisible();
    return zichtbaar;
}

// The cards stand where the screen's table puts them, in their colours; the settings
// panel, shown over the top left, lies above the cards there.
void tst_frmPlommel5::opmaakEnTekenvolgorde()
{
    Start();
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(Rug(1, j)->geometry(), QRect((360 + 2280 * j) / 15, 80, 145, 137));
        QCOMPARE(Rug(2, j)->geometry(), QRect((360 + 2280 * j) / 15, 224, 145, 137));
        QCOMPARE(Gezicht(1, j)->parentWidget(), Rug(1, j));
        QCOMPARE(Gezicht(2, j)->parentWidget(), Rug(2, j));
        // Placed from the inner corner of the card's one-pixel border.
        QCOMPARE(Gezicht(1, j)->y(), 48 + 1);
    }
    QCOMPARE(Rug(1, 0)->palette().color(QPalette::Window), QColor(0, 0, 192));
    QVERIFY(Rug(1, 0)->autoFillBackground());
    QCOMPARE(Rug(1, 0)->frameShape(), QFrame::Box);
    QCOMPARE(Rug(2, 0)->palette().color(QPalette::Window), QColor(0, 192, 192));
    QCOMPARE(Gezicht(1, 0)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(Gezicht(2, 0)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(Gezicht(1, 0)->font().pointSizeF(), 24.0);
    QVERIFY(Gezicht(1, 0)->font().bold());
    QCOMPARE(Vind<QLabel>("lblInfo")->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* paneel = Vind<Kader>("fraInstellen");
    QWidget* vlak = Ontwerpvlak(scherm);
    for (int j : {0, 1}) {
        const QPoint punt = Rug(1, j)->geometry().topLeft() + QPoint(30, 100);
        QVERIFY(paneel->geometry().contains(punt));
        QWidget* bovenaan = vlak->childAt(punt);
        QVERIFY(bovenaan == paneel || paneel->isAncestorOf(bovenaan));
    }
}

// "Starten" makes five pairs, one multiplier from each of 1-2 .. 9-10, and lays them out
// by one of the five arrangements, all ten cards face up for the looking time.
void tst_frmPlommel5::delen_data()
{
    QTest::addColumn<int>("tafel");
    QTest::addColumn<bool>("deel");
    QTest::addColumn<QList<double>>("trekkingen");
    QTest::addColumn<QStringList>("boven");
    QTest::addColumn<QStringList>("onder");
    // Multipliers 1, 4, 5, 8, 10.
    const QList<double> gemengd{0, 0.5, 0, 0.5, 0.99};
    QTest::newRow("tafel 5, schikking 0")
        << 5 << false << Deling(gemengd, 0)
        << QStringList{"4 x 5 =", "10 x 5 =", "5 x 5 =", "1 x 5 =", "8 x 5 ="}
        << QStringList{"25", "5", "50", "20", "40"};
    QTest::newRow("deeltafel 10, schikking 3")
        << 10 << true << Deling(gemengd, 3)
        << QStringList{"100 : 10 =", "10 : 10 =", "50 : 10 =", "40 : 10 =", "80 : 10 ="}
        << QStringList{"5", "10", "4", "8", "1"};
    QTest::newRow("tafel 10, hoogste, schikking 4")
        << 10 << false << Deling({0.5, 0.5, 0.5, 0.5, 0.5}, 4)
        << QStringList{"4 x 10 =", "8 x 10 =", "2 x 10 =", "10 x 10 =", "6 x 10 ="}
        << QStringList{"60", "100", "40", "80", "20"};
}

void tst_frmPlommel5::delen()
{
    QFETCH(int, tafel);
    QFETCH(bool, deel);
    QFETCH(QList<double>, trekkingen);
    QFETCH(QStringList, boven);
    QFETCH(QStringList, onder);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    Vind<QScrollBar>("scrTafels")->setValue(tafel);
    if (deel)
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    Start(trekkingen);

    QCOMPARE(Gezichten(1), boven);
    QCOMPARE(Gezichten(2), onder);
    QCOMPARE(omgeving->toeval.Herzaaiingen, 2);
    QCOMPARE(ZichtbareGezichten(), 10);
    for (int rij : {1, 2})
        for (int j = 0; j < 5; ++j)
            QVERIFY(!Rug(rij, j)->isEnabled() && !Gezicht(rij, j)->isEnabled());
    QVERIFY(scherm->tmrStart.isActive());
    QCOMPARE(scherm->tmrStart.interval(), 6000);
    QCOMPARE(Vind<QLabel>("lblInfo")->text(), QString("bekijk de blokjes aandachtig"));
    for (auto naam : {"lblVraag2", "lblVraag4", "lblInfo", "lblScore2", "lblScore5", "lblScore6",
                      "lblAantalOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"img01", "cmdStart", "imgControle", "lblAntwoord"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString::number(tafel));
    QCOMPARE(Scoreregel(), QString("je score : 0 punten in 0"));
}

// Clicks during the six seconds change nothing; then the cards lie face down and answer.
void tst_frmPlommel5::kijktijdTeltGeenKlikken()
{
    Start();
    Klik(1, 0);
    Klik(2, 0);
    Klik(2, 3);
    QCOMPARE(scherm->txtKeuze, QString("0"));
    QCOMPARE(ZichtbareGezichten(), 10);
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());

    scherm->tmrStart_Timer();
    QVERIFY(!scherm->tmrStart.isActive());
    QCOMPARE(Vind<QLabel>("lblInfo")->text(), QString("klik op de juiste blokjes"));
    QCOMPARE(ZichtbareGezichten(), 0);
    for (int rij : {1, 2})
        for (int j = 0; j < 5; ++j)
            QVERIFY(Rug(rij, j)->isVisible() && Rug(rij, j)->isEnabled() &&
                    Gezicht(rij, j)->isEnabled());
    Klik(2, 4);
    QVERIFY(Gezicht(2, 4)->isVisible());
    QCOMPARE(scherm->txtKeuze, QString("1"));
}

// A question and its own answer, in either order: the right mark and sound, the whole sum,
// 2 points, and after 3 seconds the pair is taken away; the sum stays until the next card.
void tst_frmPlommel5::juisteBeurt_data()
{
    QTest::addColumn<bool>("onderEerst");
    QTest::newRow("boven eerst") << false;
    QTest::newRow("onder eerst") << true;
}

void tst_frmPlommel5::juisteBeurt()
{
    QFETCH(bool, onderEerst);
    StartEnKijk();
    const int boven = Plek(1, 3);
    const int onder = Plek(2, 3);
    Klik(onderEerst ? 2 : 1, onderEerst ? onder : boven);
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    Klik(onderEerst ? 1 : 2, onderEerst ? boven : onder);

    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Goed});
    auto* teken = Vind<QLabel>("imgControle");
    QVERIFY(teken->isVisible());
    QCOMPARE(teken->pixmap().toImage(), Plaatjes::UitBeeld("goed.gif").toImage());
    QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("7 x 5 = 35"));
    QVERIFY(Vind<QLabel>("lblAntwoord")->isVisible());
    QCOMPARE(Scoreregel(), QString("je score : 2 punt in 1 beurt"));
    QCOMPARE(scherm->txtKeuze, QString("0"));
    QVERIFY(scherm->tmrKaart.isActive());
    QCOMPARE(scherm->tmrKaart.interval(), 3000);
    QVERIFY(!scherm->tmrKaart2.isActive());

    // The pause: no click counts.
    Klik(1, Plek(1, 0));
    QVERIFY(Gezicht(1, Plek(1, 0))->isHidden());
    QCOMPARE(scherm->txtKeuze, QString("0"));

    scherm->tmrKaart_Timer();
    QVERIFY(!scherm->tmrKaart.isActive());
    for (QLabel* deel : {Rug(1, boven), Gezicht(1, boven), Rug(2, onder), Gezicht(2, onder)})
        QVERIFY(deel->isHidden());
    QVERIFY(teken->isHidden());
    QVERIFY(teken->pixmap().isNull());
    QVERIFY(Rug(1, Plek(1, 0))->isEnabled());
    QVERIFY(Vind<QLabel>("lblAntwoord")->isVisible());
    QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("7 x 5 = 35"));

    Klik(1, Plek(1, 0));
    QVERIFY(Vind<QLabel>("lblAntwoord")->isVisible());
    QVERIFY(Vind<QLabel>("lblAntwoord")->text().isEmpty());
}

// Two cards of different pairs: the wrong mark and sound, no sum, no points, and after 3
// seconds both lie face down again.
void tst_frmPlommel5::fouteBeurt()
{
    StartEnKijk();
    Klik(1, Plek(1, 1));
    Klik(2, Plek(2, 2));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Fout});
    auto* teken = Vind<QLabel>("imgControle");
    QVERIFY(teken->isVisible());
    QCOMPARE(teken->pixmap().toImage(), Plaatjes::UitBeeld("fout.gif").toImage());
    QVERIFY(Vind<QLabel>("lblAntwoord")->isHidden());
    QVERIFY(Vind<QLabel>("lblAntwoord")->text().isEmpty());
    QCOMPARE(Scoreregel(), QString("je score : 0 punt in 1 beurt"));
    QVERIFY(scherm->tmrKaart2.isActive());
    QVERIFY(!scherm->tmrKaart.isActive());
    QCOMPARE(ZichtbareGezichten(), 2);

    Klik(2, Plek(2, 1));
    QCOMPARE(ZichtbareGezichten(), 2);

    scherm->tmrKaart2_Timer();
    QVERIFY(!scherm->tmrKaart2.isActive());
    QCOMPARE(ZichtbareGezichten(), 0);
    QVERIFY(Rug(1, Plek(1, 1))->isVisible() && Rug(1, Plek(1, 1))->isEnabled());
    QVERIFY(teken->isHidden());
    QVERIFY(teken->pixmap().isNull());

    Klik(1, Plek(1, 1));
    Klik(2, Plek(2, 1));
    QCOMPARE(Scoreregel(), QString("je score : 2 punten in 2 beurten"));
}

// A turn is one card of each row: the card already face up, or another card of its row,
// is not taken; the card of the other row then completes the turn.
void tst_frmPlommel5::tweedeKaartVanDezelfdeRijTeltNiet_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<int>("tweede");
    QTest::newRow("boven, dezelfde kaart") << 1 << 2;
    QTest::newRow("boven, een andere kaart") << 1 << 4;
    QTest::newRow("onder, dezelfde kaart") << 2 << 2;
    QTest::newRow("onder, een andere kaart") << 2 << 0;
}

void tst_frmPlommel5::tweedeKaartVanDezelfdeRijTeltNiet()
{
    QFETCH(int, rij);
    QFETCH(int, tweede);
    StartEnKijk();
    Klik(rij, 2);
    Klik(rij, tweede);
    QCOMPARE(scherm->txtKeuze, QString("1"));
    QCOMPARE(ZichtbareGezichten(), 1);
    QVERIFY(Gezicht(rij, 2)->isVisible());
    QCOMPARE(rij == 1 ? scherm->txtIndex1 : scherm->txtIndex2, QString("2"));
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("0"));

    // The card of pair 3 in one row, and the card of pair 3 in the other.
    const int anderRij = 3 - rij;
    const int paar = (rij == 1 ? Kaartregels::SchikkingenBlokjes()[0].eerste
                               : Kaartregels::SchikkingenBlokjes()[0].tweede)[2];
    Klik(anderRij, Plek(anderRij, paar));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Goed});
    QCOMPARE(Scoreregel(), QString("je score : 2 punt in 1 beurt"));
}

// Five pairs found make 10 points: applause, then the box; afterwards the castle alone, and
// a new game only through "Opnieuw beginnen".
void tst_frmPlommel5::heelSpelTotTienPunten()
{
    StartEnKijk();
    Klik(1, Plek(1, 0));
    Klik(2, Plek(2, 4));
    scherm->tmrKaart2_Timer();
    for (int paar = 0; paar < 5; ++paar) {
        QVERIFY(omgeving->meldingen.Getoond.isEmpty());
        if (paar == 4) {
            omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
                QCOMPARE(omgeving->geluid.Gespeeld.last(), Effect::Applaus);
                QCOMPARE(Scoreregel(), QString("je score : 10 punten in 6 beurten"));
                QVERIFY(Vind<QLabel>("lblAntwoord")->isVisible());
            };
        }
        Klik(1, Plek(1, paar));
        Klik(2, Plek(2, paar));
        if (paar < 4)
            scherm->tmrKaart_Timer();
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.tekst, QString("Je hebt alle oefeningen JUIST opgelost.\n\nNog een keertje ? Kies "
                                "in het Menu 'Opnieuw beginnen'."));
    QCOMPARE(box.titel, QString("PROFICIAT !"));
    QCOMPARE(box.icoon, Icoon::Informatie);
    QCOMPARE(omgeving->geluid.Gespeeld.count(Effect::Applaus), 1);

    auto naHetSpel = [this] {
        QVERIFY(Vind<QLabel>("img01")->isVisible());
        for (auto naam : {"lblScore2", "lblScore5", "lblScore6", "lblAantalOefeningen", "lblInfo",
                          "lblAntwoord", "lblVraag2", "lblVraag4", "imgControle", "cmdStart"})
            QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
        QVERIFY(Vind<QLabel>("imgControle")->pixmap().isNull());
        for (int rij : {1, 2})
            for (int j = 0; j < 5; ++j)
                QVERIFY(Rug(rij, j)->isHidden() && Gezicht(rij, j)->isHidden());
    };
    naHetSpel();
    QVERIFY(!Rug(1, 0)->isEnabled());
    // The pause of the last pair still ends, three seconds later, and shows nothing new.
    QVERIFY(scherm->tmrKaart.isActive());
    scherm->tmrKaart_Timer();
    naHetSpel();

    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QCOMPARE(Scoreregel(), QString("je score : 0 punten in 0"));
    Start();
    QCOMPARE(ZichtbareGezichten(), 10);
}

// "Instellingen" and "Opnieuw beginnen" switch the pause timers off.
void tst_frmPlommel5::menuZetDePauzeStil_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("juist");
    QTest::newRow("instellingen na juist") << "mnuInstellen" << true;
    QTest::newRow("instellingen na fout") << "mnuInstellen" << false;
    QTest::newRow("opnieuw na juist") << "mnuOpnieuw" << true;
    QTest::newRow("opnieuw na fout") << "mnuOpnieuw" << false;
}

void tst_frmPlommel5::menuZetDePauzeStil()
{
    QFETCH(QString, item);
    QFETCH(bool, juist);
    StartEnKijk();
    Klik(1, Plek(1, 0));
    Klik(2, Plek(2, juist ? 0 : 1));
    QVERIFY(scherm->tmrKaart.isActive() || scherm->tmrKaart2.isActive());
    scherm->findChild<QAction*>(item)->trigger();
    QVERIFY(!scherm->tmrKaart.isActive());
    QVERIFY(!scherm->tmrKaart2.isActive());
}

// "Opnieuw beginnen" during the looking time leaves that time running: when it ends, the
// instruction changes, and the next game looks at its cards under that last text. Its
// cards are still not clickable while they lie face up.
void tst_frmPlommel5::opnieuwTijdensDeKijktijd()
{
    Start();
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(scherm->tmrStart.isActive());
    QCOMPARE(ZichtbareGezichten(), 0);
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());

    scherm->tmrStart_Timer();
    QVERIFY(!scherm->tmrStart.isActive());
    QVERIFY(Vind<QLabel>("lblInfo")->isHidden());
    QVERIFY(Rug(1, 0)->isHidden());

    Start();
    QCOMPARE(Vind<QLabel>("lblInfo")->text(), QString("klik op de juiste blokjes"));
    QCOMPARE(ZichtbareGezichten(), 10);
    Klik(1, 0);
    Klik(2, 0);
    QCOMPARE(scherm->txtKeuze, QString("0"));
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QVERIFY(scherm->tmrStart.isActive());
}

// "Opnieuw beginnen" after one card was turned starts the next game with none turned.
void tst_frmPlommel5::opnieuwNaEenKaart()
{
    StartEnKijk();
    Klik(1, 3);
    QCOMPARE(scherm->txtKeuze, QString("1"));
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QCOMPARE(scherm->txtKeuze, QString("0"));
    StartEnKijk();
    Klik(2, 3);
    QCOMPARE(scherm->txtKeuze, QString("1"));
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
}

// Every turn is handed on once: the question card turned with the answer card turned beside
// it, whichever came first, the time counted from the first card of the turn.
void tst_frmPlommel5::elkeBeurtGaatDoorMetZijnTijd()
{
    omgeving->tijd.Vanzelf = 0;
    StartEnKijk();
    omgeving->tijd.Ms = 10000;
    Klik(2, Plek(2, 3));
    omgeving->tijd.Ms = 12500;
    Klik(1, Plek(1, 3));
    scherm->tmrKaart_Timer();
    omgeving->tijd.Ms = 20000;
    Klik(1, Plek(1, 1));
    omgeving->tijd.Ms = 21000;
    Klik(2, Plek(2, 2));
    QCOMPARE(
        omgeving->verslag.Beschreven(),
        (QStringList{
            R"(spel 5, maal, tafel 5, getal 7, "7 x 5", oplossing "35", antwoord "35", juist, 2500 ms)",
            R"(spel 5, maal, tafel 5, getal 3, "3 x 5", oplossing "15", antwoord "25", fout, 1000 ms)",
        }));
}

// "deeltafel" ticked in the open panel waits for the reset that writes its operator, also
// when the keyboard reaches "Starten" beneath the panel: the cards are made in the kind
// their operator shows, so a question card never reads "35 x 5 =" beside the answer 7.
void tst_frmPlommel5::deKaartenTonenHunSoort()
{
    scherm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(scherm));
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    omgeving->toeval.Trekkingen = Deling({0, 0, 0, 0, 0}, 0);
    StartMetToetsen(scherm);
    QCOMPARE(Gezichten(1), (QStringList{"3 x 5 =", "9 x 5 =", "5 x 5 =", "1 x 5 =", "7 x 5 ="}));
    QCOMPARE(Gezichten(2), (QStringList{"25", "5", "45", "15", "35"}));
}

QTEST_MAIN(tst_frmPlommel5)
#include "tst_frmPlommel5.moc"
