#include "Reekstest.h"
#include "Spelomgeving.h"
#include "Tekenmeter.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "exercise/Gezicht.h"
#include "exercise/Ogen.h"
#include "games/spel2/Ballonvlucht.h"
#include "games/spel2/frmPlommel2.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

class tst_frmPlommel2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void volledigeReeks_data();
    void volledigeReeks();
    void klikOpBallonOfGetal_data();
    void klikOpBallonOfGetal();
    void kandidatenOpHunPlaats_data();
    void kandidatenOpHunPlaats();
    void deDekkingLigtBovenDeBallonnen();
    void ballonnenKomenVanOnderHetVenster_data();
    void ballonnenKomenVanOnderHetVenster();
    void weggevlogenTeltNiets();
    void instellingenBevriezenDeBallonnen();
    void opnieuwTijdensDeVlucht();
    void eenVluchtstapTekentAlleenWatBeweegt();
    void deVraagBlijftLeesbaar();
    void eenBallonToontAlleenZijnBallon();
    void klikOveralInHetVak_data();
    void klikOveralInHetVak();

private:
    template <class T> T* Vind(const QString& naam) { return scherm->findChild<T*>(naam); }
    Beeld* Ballon(int i) { return Vind<Beeld>(QString("picBallon(%1)").arg(i)); }
    Etiket* Getal(int i) { return Vind<Etiket>(QString("lblBallon(%1)").arg(i)); }
    // Scripts one question: its multiplier, the balloon with the solution and four wrong
    // numbers (each drawn below the bound 59 of table 5).
    void Vraag(int k, int plaats, QList<int> fouten = {11, 12, 13, 14}, int grens = 59);
    void Start();
    void Volgende();
    void Vlieg(int stappen);
    // A balloon's top after that many steps, in pixels, as the window shows the flight
    // (Ballonvlucht::Getekend), and the cover's.
    int Hoogte(int stappen) const
    {
        const QWidget* vlak = Ontwerpvlak(scherm);
        return Kleuren::NaarPixels(
            Ballonvlucht::Getekend(Ballonvlucht::StartTop - stappen * Ballonvlucht::StapTwips,
                                   -vlak->y() * 15, vlak->height() * 15));
    }
    int Dekking() const
    {
        return Kleuren::NaarPixels(Ballonvlucht::Dekking(Ontwerpvlak(scherm)->height() * 15));
    }
    // The screen as it is drawn, in the coordinates of its client area.
    // Part `deel` of the design area as the screen shows it, the background included.
    QImage Teken(const QRect& deel)
    {
        return scherm->centralWidget()->grab(deel.translated(Ontwerpvlak(scherm)->pos())).toImage();
    }

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmPlommel2> scherm;
};

void tst_frmPlommel2::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_frmPlommel2::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = new frmPlommel2(omgeving->diensten);
    scherm->resize(1280, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm));
}

void tst_frmPlommel2::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_frmPlommel2::Vraag(int k, int plaats, QList<int> fouten, int grens)
{
    omgeving->toeval.Trekkingen << NepToeval::DrawVoor(k) << (plaats + 0.5) / 5;
    for (int fout : fouten)
        omgeving->toeval.Trekkingen << (fout - 0.5) / grens;
}

void tst_frmPlommel2::Start()
{
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
}

void tst_frmPlommel2::Volgende()
{
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
}

void tst_frmPlommel2::Vlieg(int stappen)
{
    for (int i = 0; i < stappen; ++i)
        scherm->tmrBallon_Timer();
}

// A whole series, right and wrong, with one question flown away unanswered: the series
// still counts ten answers, the end box comes at "Volgende" after the tenth, then the
// list of the ten and the final score line; the balloons stay behind the cover.
void tst_frmPlommel2::volledigeReeks_data()
{
    EindeVanDeReeksData(2);
}

void tst_frmPlommel2::volledigeReeks()
{
    QFETCH(int, fouten);
    QFETCH(QString, titel);
    QFETCH(QString, melding);
    const QList<int> reeks{7, 1, 10, 3, 4, 5, 6, 2, 8, 9};
    Vraag(4, 0);
    Start();
    // The first question flies away: nothing is counted.
    Vlieg(94);
    QCOMPARE(scherm->AantalGemaakt, 0);
    for (int i = 0; i < 10; ++i) {
        Vraag(reeks[i], i % 5);
        Volgende();
        QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("%1 x 5").arg(reeks[i]));
        Vlieg(30);
        const bool fout = i < fouten;
        const int plaats = fout ? (i + 1) % 5 : i % 5;
        QTest::mouseClick(i % 2 ? static_cast<QWidget*>(Getal(plaats)) : Ballon(plaats),
                          Qt::LeftButton);
        QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
        QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("= %1").arg(reeks[i] * 5));
        QVERIFY(omgeving->meldingen.Getoond.isEmpty());
    }
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString::number(10 - fouten));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("10"));

    bool lijstTijdensMelding = true;
    QList<Effect> geluidTijdensMelding;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        lijstTijdensMelding = Vind<QTreeWidget>("lstOefeningen")->isVisible();
        geluidTijdensMelding = omgeving->geluid.Gespeeld;
    };
    Volgende();
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.titel, titel);
    QCOMPARE(box.tekst, melding + "\n\nNog een keertje ? Kies in het Menu 'Opnieuw beginnen'.");
    QCOMPARE(box.icoon, Icoon::Informatie);
    QVERIFY(!lijstTijdensMelding);
    QCOMPARE(geluidTijdensMelding.count(Effect::Applaus), fouten == 0 ? 1 : 0);

    auto* lijst = Vind<QTreeWidget>("lstOefeningen");
    QVERIFY(lijst->isVisible());
    QCOMPARE(lijst->topLevelItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const QString oplossing = QString::number(reeks[i] * 5);
        const bool fout = i < fouten;
        QCOMPARE(Resultaatrij(scherm, i),
                 (QStringList{QString("%1 x 5").arg(reeks[i]), oplossing,
                              fout ? QString::number(11 + i % 4) : oplossing, fout ? "0" : "1"}));
    }
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString::number(10 - fouten));
    for (auto naam : {"lblScore", "lblScore3", "lblScore4", "picVerbergen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"lblScore2", "lblScore5", "lblScore6", "lblAantalOefeningen", "lblVraag",
                      "lblVraag2", "lblVraag3", "lblVraag4", "lblAntwoord", "imgControle",
                      "cmdVolgende", "cmdStart", "img01"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Ballon(i)->y(), Hoogte(0));
    QVERIFY(!scherm->tmrBallon.isActive());
}

// A click on a balloon or on its number: the text of that balloon is the answer, judged
// at once with mark, sound and the solution line; the balloons drop back behind the cover
// and the flight stops.
void tst_frmPlommel2::klikOpBallonOfGetal_data()
{
    QTest::addColumn<int>("plaats");
    QTest::addColumn<bool>("opHetGetal");
    QTest::addColumn<QString>("antwoord");
    for (bool getal : {false, true}) {
        const char* waar = getal ? "getal" : "ballon";
        QTest::addRow("%s 0, fout", waar) << 0 << getal << "11";
        QTest::addRow("%s 2, juist", waar) << 2 << getal << "35";
        QTest::addRow("%s 4, fout", waar) << 4 << getal << "14";
    }
}

void tst_frmPlommel2::klikOpBallonOfGetal()
{
    QFETCH(int, plaats);
    QFETCH(bool, opHetGetal);
    QFETCH(QString, antwoord);
    Vraag(7, 2);
    Start();
    QVERIFY(scherm->tmrBallon.isActive());
    QCOMPARE(scherm->tmrBallon.interval(), 300);
    Vlieg(40);
    const int hoogte = Ballon(plaats)->y();
    QCOMPARE(hoogte, Hoogte(40));
    QTest::mouseClick(opHetGetal ? static_cast<QWidget*>(Getal(plaats)) : Ballon(plaats),
                      Qt::LeftButton);

    const bool juist = antwoord == "35";
    QCOMPARE(scherm->txtAntwoord, antwoord);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", antwoord, juist ? "1" : "0"}));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{juist ? Effect::Goed : Effect::Fout});
    const QImage gezicht = (juist ? Gezicht::Lachend() : Gezicht::Droevig()).toImage();
    QCOMPARE(Vind<QLabel>("imgControle")->pixmap().toImage(), gezicht);
    QVERIFY(Vind<QLabel>("imgControle")->isVisible());
    QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("= 35"));
    QVERIFY(Vind<QLabel>("lblAntwoord")->isVisible());
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString(juist ? "1" : "0"));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isEnabled());
    QVERIFY(!scherm->tmrBallon.isActive());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Ballon(i)->y(), Hoogte(0));
        QVERIFY(Ballon(i)->isVisible());
    }
    // Below the window's lower edge they can't be clicked again for this question: a click
    // on the window's last row above them reaches none.
    QWidget* vlak = Ontwerpvlak(scherm);
    QVERIFY(Ballon(plaats)->y() >= vlak->height());
    const QPoint onderaan(Ballon(plaats)->geometry().center().x(), vlak->height() - 1);
    QVERIFY(!qobject_cast<Beeld*>(vlak->childAt(onderaan)));
    QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {}, vlak->mapTo(scherm, onderaan));
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);
}

// Each balloon carries its candidate on its label: the solution on the drawn place, the
// wrong numbers on the others in order. A wrong number equal to the solution counts as
// right; in division the wrong numbers stay below 10.
void tst_frmPlommel2::kandidatenOpHunPlaats_data()
{
    QTest::addColumn<bool>("deel");
    QTest::addColumn<int>("plaats");
    QTest::addColumn<QList<int>>("fouten");
    QTest::addColumn<QStringList>("getallen");
    QTest::addColumn<int>("klik");
    QTest::addColumn<QString>("score");
    QTest::newRow("juist op plaats 2") << false << 2 << QList<int>{11, 12, 13, 14}
                                       << QStringList{"11", "12", "35", "13", "14"} << 2 << "1";
    QTest::newRow("een foute ballon draagt 35")
        << false << 0 << QList<int>{35, 1, 59, 7} << QStringList{"35", "35", "1", "59", "7"} << 1
        << "1";
    QTest::newRow("deeltafel") << true << 4 << QList<int>{1, 9, 5, 9}
                               << QStringList{"1", "9", "5", "9", "7"} << 1 << "0";
}

void tst_frmPlommel2::kandidatenOpHunPlaats()
{
    QFETCH(bool, deel);
    QFETCH(int, plaats);
    QFETCH(QList<int>, fouten);
    QFETCH(QStringList, getallen);
    QFETCH(int, klik);
    QFETCH(QString, score);
    if (deel) {
        scherm->mnuInstellen_Click();
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
        QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    }
    Vraag(7, plaats, fouten, deel ? 9 : 59);
    Start();
    QCOMPARE(scherm->JuistePlaats, qint16(plaats));
    QStringList getoond;
    for (int i = 0; i < 5; ++i)
        getoond << Getal(i)->text();
    QCOMPARE(getoond, getallen);
    QCOMPARE(scherm->Tag, getallen);
    // Re-seeded for the question and again for the candidates.
    QCOMPARE(omgeving->toeval.Herzaaiingen, 2);
    Vlieg(30);
    QTest::mouseClick(Getal(klik), Qt::LeftButton);
    QCOMPARE(Resultaatrij(scherm, 0).value(3), score);
}

// The cover lies above the balloons, at the window's lower edge or below it: at their start
// they are hidden; they come into view from below the window's edge as they climb, and the
// end test comes at the 94th step, with the balloons above the window's top.
void tst_frmPlommel2::deDekkingLigtBovenDeBallonnen()
{
    Vraag(7, 2);
    Start();
    QWidget* vlak = Ontwerpvlak(scherm);
    auto* dekking = Vind<QWidget>("picVerbergen");
    QCOMPARE(dekking->geometry(), QRect(8, Dekking(), 785, 185));
    QVERIFY(Dekking() >= vlak->height());
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Ballon(i)->isVisible());
        QCOMPARE(Ballon(i)->geometry(),
                 QRect(QPoint((120 + 2400 * i) / 15, Hoogte(0)), QSize(145, 185)));
        QVERIFY(Ballon(i)->y() >= vlak->height());
    }
    Vlieg(24);
    QCOMPARE(Ballon(0)->y(), Hoogte(24));
    QVERIFY(Ballon(0)->geometry().bottom() < vlak->height());
    QCOMPARE(vlak->childAt(Ballon(0)->x() + 5, Ballon(0)->geometry().bottom()), Ballon(0));
    // The numbers ride inside their balloons, at each balloon's own place.
    QCOMPARE(Getal(1)->parentWidget(), Ballon(1));
    QCOMPARE(Getal(3)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    Vlieg(69);
    QVERIFY(scherm->tmrBallon.isActive());
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isHidden());
    QVERIFY(Hoogte(94) + 185 <= -vlak->y());
    Vlieg(1);
    QVERIFY(!scherm->tmrBallon.isActive());
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
}

// At every size of the window, the design in its middle: the balloons start wholly below the
// window's lower edge and come up through it, every step upwards and at least the design's
// step, and leave above the window's top at the 94th step; a window no larger than the
// design shows the flight as counted.
void tst_frmPlommel2::ballonnenKomenVanOnderHetVenster_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::newRow("ontwerpmaat") << QSize(800, 600);
    QTest::newRow("1366 x 768") << QSize(1067, 580);
    QTest::newRow("1920 x 1080") << QSize(1090, 590);
    QTest::newRow("hoog") << QSize(1280, 900);
}

void tst_frmPlommel2::ballonnenKomenVanOnderHetVenster()
{
    QFETCH(QSize, venster);
    scherm->resize(venster);
    QApplication::processEvents();
    Vraag(7, 2);
    Start();
    QWidget* vlak = Ontwerpvlak(scherm);
    const int onder = vlak->height();
    const int boven = -vlak->y();
    QVERIFY(Ballon(2)->y() >= std::max(onder, 560));
    QVERIFY(Vind<QWidget>("picVerbergen")->y() >= std::min(Ballon(2)->y(), onder));
    int vorige = Ballon(2)->y();
    for (int stap = 1; stap < 94; ++stap) {
        Vlieg(1);
        const int nu = Ballon(2)->y();
        QVERIFY2(vorige - nu >= 7, qPrintable(QString("step %1").arg(stap)));
        if (onder * 15 <= Ballonvlucht::StartTop && boven == 0)
            QCOMPARE(nu, (Ballonvlucht::StartTop - stap * Ballonvlucht::StapTwips) / 15);
        vorige = nu;
    }
    // The 94th step ends the flight above the window's top, and the question.
    QVERIFY(vorige - Hoogte(94) >= 7);
    QVERIFY(Hoogte(94) + 185 <= boven);
    QVERIFY(scherm->tmrBallon.isActive());
    Vlieg(1);
    QVERIFY(!scherm->tmrBallon.isActive());
}

// Flown away: only "Volgende"; no row, no mark, no sound, no solution line, the count
// unchanged and the question still standing. "Volgende" (or Enter) then asks a new one.
void tst_frmPlommel2::weggevlogenTeltNiets()
{
    Vraag(7, 2);
    Start();
    Vlieg(94);
    QVERIFY(scherm->txtAntwoord.isEmpty());
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
    QVERIFY(omgeving->verslag.Genoteerd.isEmpty());
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QVERIFY(Vind<QLabel>("imgControle")->isHidden());
    QVERIFY(Vind<QLabel>("lblAntwoord")->isHidden());
    QCOMPARE(scherm->AantalGemaakt, 0);
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("0"));
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("7 x 5"));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Ballon(i)->y(), Hoogte(0));
    // Enter, as in the typed game, is "Volgende" while that is shown.
    Vraag(3, 1);
    QTest::keyClick(scherm, Qt::Key_Return);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("3 x 5"));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isHidden());
    QVERIFY(scherm->tmrBallon.isActive());
}

// "Instellingen" mid-flight freezes the balloons where they are, still shown and still
// answering clicks; "Sluiten" then resets the screen and the series is lost.
void tst_frmPlommel2::instellingenBevriezenDeBallonnen()
{
    Vraag(7, 3);
    Start();
    Vlieg(30);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
    QVERIFY(!scherm->tmrBallon.isActive());
    const int hoogte = Hoogte(30);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Ballon(i)->y(), hoogte);
        QVERIFY(Ballon(i)->isVisible());
    }
    // A click where the balloon hangs, as the window hands it on.
    const QPoint plek = Ballon(3)->mapTo(scherm, QPoint(20, 20));
    QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {}, plek);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));
    QCOMPARE(Ballon(3)->y(), Hoogte(0));

    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QCOMPARE(scherm->AantalGemaakt, 0);
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString("0"));
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QVERIFY(Vind<QLabel>("img01")->isVisible());
    for (int i = 0; i < 5; ++i)
        QVERIFY(Ballon(i)->isHidden());
}

// "Opnieuw beginnen" mid-flight: Ready with score 0, the castle, no balloons, no flight.
void tst_frmPlommel2::opnieuwTijdensDeVlucht()
{
    Vraag(7, 3);
    Start();
    Vlieg(10);
    QTest::mouseClick(Ballon(3), Qt::LeftButton);
    Vraag(2, 0);
    Volgende();
    Vlieg(10);
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(!scherm->tmrBallon.isActive());
    for (auto naam : {"lblScore", "lblScore2", "lblAantalOefeningen"})
        QCOMPARE(Vind<QLabel>(naam)->text(), QString("0"));
    for (auto naam : {"cmdStart", "img01", "picVerbergen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"cmdVolgende", "lblVraag", "lblVraag2", "lblVraag3", "lblVraag4",
                      "lblAntwoord", "imgControle", "lstOefeningen", "lblScore5", "lblScore3"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Ballon(i)->isHidden());
        QCOMPARE(Ballon(i)->y(), Hoogte(0));
    }
    Vraag(4, 0);
    Start();
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("4 x 5"));
}

// A flight step repaints the balloons' old and new places and nothing else.
void tst_frmPlommel2::eenVluchtstapTekentAlleenWatBeweegt()
{
    scherm->Picture1->tmrOgen1.stop();
    scherm->Picture1->tmrOgen2.stop();
    scherm->tmrTitel.stop();
    Vraag(7, 2);
    Start();
    Vlieg(30);
    QWidget* vlak = Ontwerpvlak(scherm);
    Tekenmeter meter(vlak);
    QRegion beweging;
    for (int i = 0; i < 5; ++i)
        beweging += Ballon(i)->geometry();
    scherm->tmrBallon_Timer();
    for (int i = 0; i < 5; ++i)
        beweging += Ballon(i)->geometry();
    meter.Wacht();
    QVERIFY(!meter.Getekend.isEmpty());
    QVERIFY2((meter.Getekend - beweging).isEmpty(), qPrintable(meter.Beschrijving()));
}

// "hoeveel is" and the question stay readable for the whole flight: at every step most of
// their letters show, however the balloons pass them.
void tst_frmPlommel2::deVraagBlijftLeesbaar()
{
    Vraag(7, 2);
    Start();
    const QRect vraag =
        Vind<QWidget>("lblVraag3")->geometry() | Vind<QWidget>("lblVraag")->geometry();
    const QImage zonder = Teken(vraag);
    const QColor grond(0xE0, 0xE0, 0xE0);
    int letters = 0;
    for (int y = 0; y < zonder.height(); ++y)
        for (int x = 0; x < zonder.width(); ++x)
            letters += zonder.pixelColor(x, y) != grond;
    QVERIFY(letters > 500);
    bool erover = false;
    for (int stap = 1; stap < 94; ++stap) {
        Vlieg(1);
        for (int i = 0; i < 5; ++i)
            erover = erover || Ballon(i)->geometry().intersects(vraag);
        const QImage nu = Teken(vraag);
        int zichtbaar = 0;
        for (int y = 0; y < zonder.height(); ++y)
            for (int x = 0; x < zonder.width(); ++x)
                zichtbaar +=
                    zonder.pixelColor(x, y) != grond && nu.pixel(x, y) == zonder.pixel(x, y);
        QVERIFY2(
            2 * zichtbaar > letters,
            qPrintable(
                QString("step %1: %2 of %3 letter pixels").arg(stap).arg(zichtbaar).arg(letters)));
    }
    QVERIFY(erover);
}

// A balloon's box shows its balloon and its number and nothing else: around the balloon the
// screen behind it shows. The cover stays whole over the balloons at their start.
void tst_frmPlommel2::eenBallonToontAlleenZijnBallon()
{
    Vraag(7, 2);
    Start();
    // At their start nothing of them shows: the band above the window's lower edge where
    // they come up looks the same without them.
    const QRect band(8, Ontwerpvlak(scherm)->height() - 185, 785, 185);
    const QImage dek = Teken(band);
    for (int i = 0; i < 5; ++i)
        Ballon(i)->hide();
    QCOMPARE(Teken(band), dek);
    for (int i = 0; i < 5; ++i)
        Ballon(i)->show();

    Vlieg(40);
    QRect vakken;
    for (int i = 0; i < 5; ++i)
        vakken |= Ballon(i)->geometry();
    const QImage met = Teken(vakken);
    for (int i = 0; i < 5; ++i)
        Ballon(i)->hide();
    const QImage zonder = Teken(vakken);
    for (int i = 0; i < 5; ++i)
        Ballon(i)->show();
    int doorzichtig = 0;
    for (int i = 0; i < 5; ++i) {
        const QImage ballon = Ballon(i)->pixmap().toImage();
        const QRect vak = Ballon(i)->geometry().translated(-vakken.topLeft());
        const QRect getal = Getal(i)->geometry().translated(vak.topLeft());
        for (int y = 0; y < vak.height(); ++y) {
            for (int x = 0; x < vak.width(); ++x) {
                const bool leeg = !ballon.rect().contains(x, y) || qAlpha(ballon.pixel(x, y)) == 0;
                const QPoint punt = vak.topLeft() + QPoint(x, y);
                if (!leeg || getal.contains(punt))
                    continue;
                ++doorzichtig;
                QVERIFY2(met.pixel(punt) == zonder.pixel(punt),
                         qPrintable(QString("balloon %1 at %2,%3").arg(i).arg(x).arg(y)));
            }
        }
    }
    QVERIFY(doorzichtig > 1000);
}

// A click anywhere in a balloon's box counts for that balloon: in a corner beside the
// balloon, and where the question lies above it.
void tst_frmPlommel2::klikOveralInHetVak_data()
{
    QTest::addColumn<int>("ballon");
    QTest::addColumn<QString>("waar");
    QTest::newRow("ballon 0, linksboven") << 0 << "linksboven";
    QTest::newRow("ballon 1, rechtsboven") << 1 << "rechtsboven";
    QTest::newRow("ballon 3, linksonder") << 3 << "linksonder";
    QTest::newRow("ballon 4, rechtsonder") << 4 << "rechtsonder";
    QTest::newRow("ballon 2, onder de vraag") << 2 << "vraag";
}

void tst_frmPlommel2::klikOveralInHetVak()
{
    QFETCH(int, ballon);
    QFETCH(QString, waar);
    Vraag(7, ballon);
    Start();
    Vlieg(40);
    const QRect vak = Ballon(ballon)->geometry().adjusted(1, 1, -1, -1);
    const QPoint punt = waar == "linksboven"    ? vak.topLeft()
                        : waar == "rechtsboven" ? vak.topRight()
                        : waar == "linksonder"  ? vak.bottomLeft()
                        : waar == "rechtsonder" ? vak.bottomRight()
                                                : Vind<QWidget>("lblVraag")->geometry().center();
    QVERIFY(vak.contains(punt));
    QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {},
                      Ontwerpvlak(scherm)->mapTo(scherm, punt));
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));
}

QTEST_MAIN(tst_frmPlommel2)
#include "tst_frmPlommel2.moc"
