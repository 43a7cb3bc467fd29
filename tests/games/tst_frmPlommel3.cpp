#include "Spelomgeving.h"
#include "basis/Beeld.h"
#include "basis/Plaatjes.h"
#include "exercise/Gezicht.h"
#include "games/spel3/frmPlommel3.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

// Order 0 of the multipliers, tile by tile.
static const QList<int> Volgorde0{10, 7, 2, 5, 9, 4, 1, 3, 6, 8};
static const QString Staart = "\n\nNog een keertje ? Kies in het Menu 'Opnieuw beginnen'.";

namespace
{

// Plays a QTimer on simulated time: it remembers when the timer was last (re)started and
// calls the handler once for every whole interval since, as the real timer would fire.
class Nagebootst
{
public:
    Nagebootst(QTimer& timer_, std::function<void()> handler_)
        : timer(timer_), handler(std::move(handler_)),
          waarnemer(timer.bindableActive().addNotifier([this] {
              if (timer.isActive())
                  gestart = nu;
          }))
    {
        if (timer.isActive())
            gestart = nu;
    }
    // Lets time run on to `tot` milliseconds.
    void Tot(qint64 tot)
    {
        while (timer.isActive() && gestart + timer.interval() <= tot) {
            nu = gestart + timer.interval();
            gestart = nu;
            handler();
        }
        nu = tot;
    }

private:
    QTimer& timer;
    std::function<void()> handler;
    qint64 nu = 0;
    qint64 gestart = 0;
    QPropertyNotifier waarnemer;
};

} // namespace

class tst_frmPlommel3 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void vragenOpDeVakjes_data();
    void vragenOpDeVakjes();
    void vakje9LigtOnderVakje4();
    void foutAntwoordHoudtZijnVakjeEnTelt();
    void tweedeVakjeVervangtDeOpenVraag();
    void volledigeReeks_data();
    void volledigeReeks();
    void foutieveInvoerStoptDeKlok_data();
    void foutieveInvoerStoptDeKlok();
    void klokLooptDoorOverDeVakjes();
    void vakjesWisselenHoudtDeKlokNietTegen();
    void tijdOm_data();
    void tijdOm();
    void zonderKlokGeenTijd();
    void enterIsJuist();
    void instellingenEnkelVoorStarten();
    void elkOordeelGaatDoorMetZijnTijd();
    void deVakjesHoudenHunSoortEnTafel();

private:
    template <class T> T* Vind(const QString& naam) { return scherm->findChild<T*>(naam); }
    QWidget* Vakje(int i) { return Vind<QWidget>(QString("picVraag(%1)").arg(i)); }
    QLabel* VakjesVraag(int i) { return Vind<QLabel>(QString("lblVraag(%1)").arg(i)); }
    void Start(int volgorde = 0, int prent = 0);
    QWidget* OpDeCel(int i);
    void KlikCel(int i);
    void Antwoord(const QString& tekst);
    QString Oplossing(int i) { return QString::number(Volgorde0[i] * 5); }

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmPlommel3> scherm;
};

void tst_frmPlommel3::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_frmPlommel3::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = new frmPlommel3(omgeving->diensten);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm));
}

void tst_frmPlommel3::cleanup()
{
    delete scherm;
    omgeving.reset();
}

// "Starten" with scripted draws: the order of the multipliers, then the animal picture.
void tst_frmPlommel3::Start(int volgorde, int prent)
{
    omgeving->toeval.Trekkingen << (volgorde + 0.5) / 5 << (prent + 0.5) / 10;
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
}

// What the child hits in the lower part of tile i's cell, below its question.
QWidget* tst_frmPlommel3::OpDeCel(int i)
{
    const QPoint punt = Vakje(i)->geometry().topLeft() + QPoint(40, 130);
    return scherm->centralWidget()->childAt(punt);
}

void tst_frmPlommel3::KlikCel(int i)
{
    QWidget* doel = OpDeCel(i);
    QVERIFY(doel);
    const QPoint punt = Vakje(i)->geometry().topLeft() + QPoint(40, 130);
    QTest::mouseClick(doel, Qt::LeftButton, {}, doel->mapFrom(scherm->centralWidget(), punt));
}

void tst_frmPlommel3::Antwoord(const QString& tekst)
{
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    QTest::keyClicks(vak, tekst);
    QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
}

// The ten captions: multiplier first for "maaltafel", the product first for "deeltafel";
// the chosen tile's question and solution; the animal picture drawn from the ten.
void tst_frmPlommel3::vragenOpDeVakjes_data()
{
    QTest::addColumn<bool>("deel");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("volgorde");
    QTest::addColumn<int>("prent");
    QTest::addColumn<QStringList>("vragen");
    QTest::addColumn<QString>("oplossing1");
    QTest::newRow("maal, tafel 5, volgorde 0")
        << false << 5 << 0 << 0 << QStringList{"10 x 5", "7 x 5", "2 x 5", "5 x 5", "9 x 5",
                                               "4 x 5",  "1 x 5", "3 x 5", "6 x 5", "8 x 5"}
        << "35";
    QTest::newRow("deel, tafel 7, volgorde 4")
        << true << 7 << 4 << 9 << QStringList{"28 : 7", "70 : 7", "56 : 7", "7 : 7",  "49 : 7",
                                              "14 : 7", "42 : 7", "63 : 7", "21 : 7", "35 : 7"}
        << "10";
    QTest::newRow("maal, tafel 10, volgorde 2")
        << false << 10 << 2 << 4 << QStringList{"6 x 10",  "3 x 10", "9 x 10", "7 x 10", "4 x 10",
                                                "10 x 10", "5 x 10", "1 x 10", "8 x 10", "2 x 10"}
        << "30";
}

void tst_frmPlommel3::vragenOpDeVakjes()
{
    QFETCH(bool, deel);
    QFETCH(int, tafel);
    QFETCH(int, volgorde);
    QFETCH(int, prent);
    QFETCH(QStringList, vragen);
    QFETCH(QString, oplossing1);
    scherm->mnuInstellen_Click();
    Vind<QScrollBar>("scrTafels")->setValue(tafel);
    if (deel)
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    Start(volgorde, prent);

    QCOMPARE(omgeving->toeval.Herzaaiingen, 2);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(VakjesVraag(i)->text(), vragen[i]);
        QVERIFY(Vakje(i)->isVisible() && Vakje(i)->isEnabled());
        QVERIFY(VakjesVraag(i)->isVisible() && VakjesVraag(i)->isEnabled());
    }
    auto* dier = Vind<QLabel>("img01");
    QVERIFY(dier->isVisible());
    QCOMPARE(dier->pixmap().toImage(),
             Plaatjes::UitBeeld(QString("dieren%1.jpg").arg(prent + 1)).toImage());
    for (auto naam : {"lblKlik", "imgKlik", "lblVraag2", "lblVraag3"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"img02", "cmdStart", "lblOpdracht", "txtAntwoord", "cmdControleer",
                      "lblScore", "lblTijd", "img03"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString::number(tafel));

    QTest::mouseClick(VakjesVraag(1), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), vragen[1]);
    QCOMPARE(scherm->txtOplossing, oplossing1);
    for (auto naam : {"lblVraag4", "lblVraag5", "lblOpdracht", "txtAntwoord", "cmdControleer",
                      "lblScore", "lblScore3", "lblScore4", "lblAantalOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"lblKlik", "imgKlik"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    Antwoord(oplossing1);
    QVERIFY(Vakje(1)->isHidden());
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString("1"));
}

// Tile 4 lies on top of tile 9: tile 9 can be reached only once tile 4 is answered right,
// and only then does the centre of the animal show.
void tst_frmPlommel3::vakje9LigtOnderVakje4()
{
    Start();
    QCOMPARE(Vakje(9)->geometry(), Vakje(4)->geometry());
    QCOMPARE(Vakje(4)->geometry(), QRect(184, 224, 161, 153));
    auto* tegel = qobject_cast<QFrame*>(Vakje(4));
    QCOMPARE(tegel->frameStyle(), QFrame::WinPanel | QFrame::Sunken);
    QCOMPARE(tegel->palette().color(QPalette::Window), QColor(0, 0, 192));
    // Placed from the inner corner of the tile's two-pixel sunken border; labels sized to
    // their text keep their left edge.
    QCOMPARE(VakjesVraag(4)->pos(), QPoint(24 + 2, 48 + 2));
    QCOMPARE(VakjesVraag(9)->pos(), QPoint(16 + 2, 48 + 2));
    QCOMPARE(VakjesVraag(9)->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    QCOMPARE(OpDeCel(4), Vakje(4));
    KlikCel(4);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), QString("9 x 5"));
    Antwoord("45");
    QVERIFY(Vakje(4)->isHidden());
    QCOMPARE(OpDeCel(4), Vakje(9));
    QTest::mouseClick(VakjesVraag(9), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), QString("8 x 5"));
    Antwoord("40");
    QCOMPARE(OpDeCel(4), Vind<QWidget>("img01"));
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString("2"));
}

// A wrong answer leaves its tile and counts towards the ten; the tile can be tried again.
void tst_frmPlommel3::foutAntwoordHoudtZijnVakjeEnTelt()
{
    Start();
    KlikCel(1);
    Antwoord("36");
    QVERIFY(Vakje(1)->isVisible() && Vakje(1)->isEnabled());
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString("0"));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Fout});
    auto* teken = Vind<QLabel>("imgControle");
    QVERIFY(teken->isVisible());
    QCOMPARE(teken->pixmap().toImage(), Gezicht::Droevig().toImage());
    for (auto naam : {"cmdControleer", "txtAntwoord", "lblOpdracht", "lblVraag4", "lblVraag5"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    for (auto naam : {"lblScore", "lblScore3", "lblScore4", "lblAantalOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());

    KlikCel(1);
    QVERIFY(teken->isHidden());
    Antwoord("35");
    QVERIFY(Vakje(1)->isHidden());
    QCOMPARE(teken->pixmap().toImage(), Gezicht::Lachend().toImage());
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString("1"));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("2"));
}

// Clicking another tile while a question is open asks that tile's question instead, with
// an empty answer box; nothing is counted for the first.
void tst_frmPlommel3::tweedeVakjeVervangtDeOpenVraag()
{
    Start();
    KlikCel(0);
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), "50");
    KlikCel(2);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), QString("2 x 5"));
    QVERIFY(Vind<QLineEdit>("txtAntwoord")->text().isEmpty());
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("0"));
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    Antwoord("10");
    QVERIFY(Vakje(2)->isHidden());
    QVERIFY(Vakje(0)->isVisible());
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
}

// Ten judged answers end the series. Ten right: the whole animal shows during the box,
// with the applause; one wrong: its tile still covers part of it. After the box the ten
// tiles cover the picture again, blank and deaf, the man with the dog comes, and the mark
// goes 1200 ms later. "Opnieuw beginnen" then leads back to the waiting picture.
void tst_frmPlommel3::volledigeReeks_data()
{
    QTest::addColumn<int>("fout");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("melding");
    QTest::newRow("tien juist") << -1 << "PROFICIAT ! EEN PRIMA RESULTAAT !"
                                << "Je hebt alle 10 oefeningen JUIST opgelost.";
    QTest::newRow("negen juist") << 6 << "EINDE VAN DE REEKS OEFENINGEN."
                                 << "Je maakte 10 oefeningen.";
}

void tst_frmPlommel3::volledigeReeks()
{
    QFETCH(int, fout);
    QFETCH(QString, titel);
    QFETCH(QString, melding);
    Start();
    const QList<int> volgorde{0, 1, 2, 3, 4, 9, 5, 6, 7, 8};
    QList<bool> bedektTijdensMelding;
    QList<Effect> geluidTijdensMelding;
    QString scoreTijdensMelding;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        for (int i = 0; i < 10; ++i)
            bedektTijdensMelding << Vakje(i)->isVisible();
        geluidTijdensMelding = omgeving->geluid.Gespeeld;
        scoreTijdensMelding = Vind<QLabel>("lblScore")->text();
    };
    for (int i : volgorde) {
        QVERIFY(omgeving->meldingen.Getoond.isEmpty());
        KlikCel(i);
        Antwoord(i == fout ? "0" : Oplossing(i));
    }

    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.titel, titel);
    QCOMPARE(box.tekst, melding + Staart);
    QCOMPARE(box.icoon, Icoon::Informatie);
    QList<bool> bedekt(10, false);
    if (fout >= 0)
        bedekt[fout] = true;
    QCOMPARE(bedektTijdensMelding, bedekt);
    QCOMPARE(scoreTijdensMelding, QString(fout < 0 ? "10" : "9"));
    QCOMPARE(geluidTijdensMelding.count(Effect::Applaus), fout < 0 ? 1 : 0);
    QCOMPARE(geluidTijdensMelding.last(), fout < 0 ? Effect::Applaus : Effect::Goed);

    for (int i = 0; i < 10; ++i) {
        QVERIFY(Vakje(i)->isVisible() && !Vakje(i)->isEnabled());
        QVERIFY(VakjesVraag(i)->text().isEmpty() && !VakjesVraag(i)->isEnabled());
    }
    for (auto naam : {"imgMan", "imgControle", "lblVraag2", "lblVraag3", "img01"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam :
         {"lblScore", "lblScore3", "lblScore4", "lblAantalOefeningen", "lblTijd", "img03",
          "cmdControleer", "txtAntwoord", "lblOpdracht", "lblVraag4", "lblVraag5", "cmdStart"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    // The mark lies beneath the man with the dog.
    const QObjectList stapel = Vind<QWidget>("imgMan")->parentWidget()->children();
    QVERIFY(stapel.indexOf(Vind<QWidget>("imgMan")) > stapel.indexOf(Vind<QWidget>("imgControle")));

    // The blank tiles no longer answer a click, and the settings stay out of reach.
    KlikCel(3);
    QVERIFY(Vind<QWidget>("lblOpdracht")->isHidden());
    QVERIFY(!scherm->findChild<QAction*>("mnuInstellen")->isEnabled());

    QVERIFY(scherm->tmrControle.isActive());
    QCOMPARE(scherm->tmrControle.interval(), 1200);
    scherm->tmrControle_Timer();
    QVERIFY(Vind<QWidget>("imgControle")->isHidden());
    QVERIFY(!scherm->tmrControle.isActive());

    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(Vind<QWidget>("img02")->isVisible());
    QVERIFY(Vind<QWidget>("cmdStart")->isVisible());
    for (auto naam : {"imgMan", "img01", "lblVraag2", "lblVraag3"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    for (int i = 0; i < 10; ++i)
        QVERIFY(Vakje(i)->isHidden());
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString("0"));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("0"));
    Start(1);
    QCOMPARE(VakjesVraag(0)->text(), QString("3 x 5"));
    QVERIFY(Vakje(0)->isEnabled());
}

// An empty or non-number answer gets its message, counts nothing and stops the clock
// until the next tile click, which lets it run on from where it stood.
void tst_frmPlommel3::foutieveInvoerStoptDeKlok_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("melding");
    QTest::newRow("leeg") << ""
                          << "Een antwoord intikken a.u.b. !";
    QTest::newRow("abc") << "abc"
                         << "Je mag enkel cijfers invullen !";
}

void tst_frmPlommel3::foutieveInvoerStoptDeKlok()
{
    QFETCH(QString, antwoord);
    QFETCH(QString, melding);
    Start();
    KlikCel(0);
    scherm->tmrTijd_Timer();
    Antwoord(antwoord);
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].tekst, melding);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QString("OEPS ! EEN FOUTJE !"));
    QCOMPARE(omgeving->meldingen.Getoond[0].icoon, Icoon::Uitroepteken);
    QVERIFY(Vind<QLineEdit>("txtAntwoord")->text().isEmpty());
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("0"));
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QVERIFY(Vind<QWidget>("cmdControleer")->isVisible());
    QVERIFY(Vakje(0)->isVisible());
    QVERIFY(!scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("29"));

    KlikCel(0);
    QVERIFY(scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("29"));
}

// The 30 seconds belong to the series: the clock shows and runs only from a tile click,
// stops with "Juist ?" and is not set back for the next tile.
// A child who clicks another tile every half second: the clock goes on losing a second
// every second, and runs out after 30 seconds as always.
void tst_frmPlommel3::vakjesWisselenHoudtDeKlokNietTegen()
{
    Start();
    KlikCel(0);
    Nagebootst klok(scherm->Klok.tmrTijd, [this] { scherm->tmrTijd_Timer(); });
    const QList<int> vakjes{1, 2, 3, 5, 6, 7, 8, 0};
    for (int halve = 1; halve <= 20; ++halve) {
        klok.Tot(halve * 500);
        KlikCel(vakjes[halve % vakjes.size()]);
    }
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("20"));
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
    klok.Tot(30 * 1000);
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond.first().titel, QString("OEPS ! DE TIJD IS VERSTREKEN !"));
}

void tst_frmPlommel3::klokLooptDoorOverDeVakjes()
{
    Start();
    QVERIFY(!scherm->Klok.Loopt());
    QVERIFY(Vind<QWidget>("lblTijd")->isHidden());
    KlikCel(0);
    QVERIFY(scherm->Klok.Loopt());
    QCOMPARE(scherm->Klok.tmrTijd.interval(), 1000);
    for (auto naam : {"lblTijd", "img03"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("30"));
    for (int tik = 0; tik < 5; ++tik)
        scherm->tmrTijd_Timer();
    Antwoord("50");
    QVERIFY(!scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("25"));
    QVERIFY(Vind<QWidget>("lblTijd")->isVisible());
    KlikCel(1);
    QVERIFY(scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("25"));
}

// At 0 the open answer is judged as text, without the number test and without counting;
// a right one's tile is uncovered while "Je hebt alle tijd opgebruikt." shows. Then the
// board is covered again, blank, and the clock goes.
void tst_frmPlommel3::tijdOm_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<bool>("juist");
    QTest::newRow("juist") << "35" << true;
    QTest::newRow("fout") << "36" << false;
    QTest::newRow("geen getal") << "abc" << false;
    QTest::newRow("leeg") << "" << false;
}

void tst_frmPlommel3::tijdOm()
{
    QFETCH(QString, antwoord);
    QFETCH(bool, juist);
    Start();
    KlikCel(0);
    Antwoord("50");
    KlikCel(1);
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), antwoord);
    for (int tik = 1; tik < 30; ++tik)
        scherm->tmrTijd_Timer();
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("1"));
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());

    bool vakjeTijdensMelding = true;
    bool tekenTijdensMelding = true;
    QString scoreTijdensMelding;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        vakjeTijdensMelding = Vakje(1)->isVisible();
        tekenTijdensMelding = Vind<QWidget>("imgControle")->isVisible();
        scoreTijdensMelding = Vind<QLabel>("lblScore")->text();
    };
    scherm->tmrTijd_Timer();
    QVERIFY(!scherm->Klok.Loopt());
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.titel, QString("OEPS ! DE TIJD IS VERSTREKEN !"));
    QCOMPARE(box.tekst, "Je hebt alle tijd opgebruikt." + Staart);
    QCOMPARE(box.icoon, Icoon::Informatie);
    QCOMPARE(vakjeTijdensMelding, !juist);
    QVERIFY(!tekenTijdensMelding);
    QCOMPARE(scoreTijdensMelding, QString(juist ? "2" : "1"));
    QCOMPARE(omgeving->geluid.Gespeeld,
             (QList<Effect>{Effect::Goed, juist ? Effect::Goed : Effect::Fout}));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));

    for (int i = 0; i < 10; ++i) {
        QVERIFY(Vakje(i)->isVisible() && !Vakje(i)->isEnabled());
        QVERIFY(VakjesVraag(i)->text().isEmpty());
    }
    QVERIFY(Vind<QWidget>("imgMan")->isVisible());
    for (auto naam : {"lblTijd", "img03", "imgControle", "cmdControleer", "txtAntwoord",
                      "lblOpdracht", "lblScore", "lblAantalOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QVERIFY(scherm->tmrControle.isActive());
}

// With the switch cleared the clock never shows and never runs; ticking it in the panel
// shows the clock at once.
void tst_frmPlommel3::zonderKlokGeenTijd()
{
    scherm->mnuInstellen_Click();
    auto* schakelaar = Vind<QCheckBox>("chkTijd");
    QVERIFY(schakelaar->isChecked());
    QTest::mouseClick(schakelaar, Qt::LeftButton);
    QVERIFY(Vind<QWidget>("lblTijd")->isHidden());
    QTest::mouseClick(schakelaar, Qt::LeftButton);
    QVERIFY(Vind<QWidget>("lblTijd")->isVisible());
    QVERIFY(Vind<QWidget>("img03")->isVisible());
    QTest::mouseClick(schakelaar, Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    Start();
    KlikCel(0);
    QVERIFY(!scherm->Klok.Loopt());
    for (auto naam : {"lblTijd", "img03"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    Antwoord("50");
    KlikCel(1);
    QVERIFY(!scherm->Klok.Loopt());
}

// Enter in the answer box is "Juist ?".
void tst_frmPlommel3::enterIsJuist()
{
    Start();
    KlikCel(5);
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    QTest::keyClicks(vak, "20");
    QTest::keyClick(vak, Qt::Key_Return);
    QVERIFY(Vakje(5)->isHidden());
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
    // With "Juist ?" gone, Enter does nothing more.
    QTest::keyClick(scherm, Qt::Key_Enter);
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
}

// "Instellingen" can be chosen before "Starten" only, until the next reset.
void tst_frmPlommel3::instellingenEnkelVoorStarten()
{
    auto* instellen = scherm->findChild<QAction*>("mnuInstellen");
    QVERIFY(instellen->isEnabled());
    Start();
    QVERIFY(!instellen->isEnabled());
    instellen->trigger();
    QVERIFY(Vind<QWidget>("fraInstellen")->isHidden());
    KlikCel(0);
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(instellen->isEnabled());
    QVERIFY(!scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("30"));
    instellen->trigger();
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
}

// Every judged answer is handed on once, the time counted from the click on its tile: a
// second tile starts its own time, a message hands on nothing, and the answer the clock
// ran out on is handed on too, though the series does not count it.
void tst_frmPlommel3::elkOordeelGaatDoorMetZijnTijd()
{
    omgeving->tijd.Vanzelf = 0;
    omgeving->tijd.Ms = 1000;
    Start();
    omgeving->tijd.Ms = 2000;
    KlikCel(1);
    omgeving->tijd.Ms = 3000;
    KlikCel(2);
    omgeving->tijd.Ms = 3500;
    Antwoord("");
    QVERIFY(omgeving->verslag.Genoteerd.isEmpty());
    omgeving->tijd.Ms = 6000;
    Antwoord("10");
    omgeving->tijd.Ms = 7000;
    KlikCel(3);
    omgeving->tijd.Ms = 9500;
    Antwoord("24");
    omgeving->tijd.Ms = 10000;
    KlikCel(0);
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), "50");
    omgeving->tijd.Ms = 40000;
    for (int tik = 0; tik < 30; ++tik)
        scherm->tmrTijd_Timer();

    QCOMPARE(
        omgeving->verslag.Beschreven(),
        (QStringList{
            R"(spel 3, maal, tafel 5, getal 2, "2 x 5", oplossing "10", antwoord "10", juist, 3000 ms)",
            R"(spel 3, maal, tafel 5, getal 5, "5 x 5", oplossing "25", antwoord "24", fout, 2500 ms)",
            R"(spel 3, maal, tafel 5, getal 10, "10 x 5", oplossing "50", antwoord "50", juist, 30000 ms, tijd op)",
        }));
}

// The panel lies over "Starten", but the keyboard still reaches it: a series can start with
// the panel open, which then stays open. The tiles keep the kind their operator shows and
// the table they show, whatever the panel says later, and each tile is judged by them.
void tst_frmPlommel3::deVakjesHoudenHunSoortEnTafel()
{
    scherm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(scherm));
    scherm->mnuInstellen_Click();
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    omgeving->toeval.Trekkingen << 0.1 << 0.05;
    StartMetToetsen(scherm);
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
    QCOMPARE(VakjesVraag(2)->text(), QString("2 x 5"));

    // Tile 2 lies beside the panel.
    Vind<QScrollBar>("scrTafels")->setValue(7);
    KlikCel(2);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), QString("2 x 5"));
    Antwoord("10");
    QVERIFY(Vakje(2)->isHidden());
    QCOMPARE(omgeving->verslag.Beschreven().value(0).section(", ", 0, 6),
             QString(R"(spel 3, maal, tafel 5, getal 2, "2 x 5", oplossing "10", antwoord "10")"));
}

QTEST_MAIN(tst_frmPlommel3)
#include "tst_frmPlommel3.moc"
