#include "Spelomgeving.h"
#include "basis/Etiket.h"
#include "basis/Handwijzer.h"
#include "basis/Kader.h"
#include "basis/Plaatjes.h"
#include "exercise/Kaartregels.h"
#include "games/spel6/Sleepplek.h"
#include "games/spel6/frmPlommel6.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

class tst_frmPlommel6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opmaakEnTekenvolgorde();
    void delen_data();
    void delen();
    void juisteDrop_data();
    void juisteDrop();
    void fouteDrop();
    void dropOpEenGroeneKaart();
    void dropNaastDeKaarten_data();
    void dropNaastDeKaarten();
    void heelSpelTotTienPunten();
    void doelkaartToontZich();
    void sleepbeeldBlijftOnderDeWijzer_data();
    void sleepbeeldBlijftOnderDeWijzer();
    void sleepkaartVolgtDeWijzer();
    void laatsteDropLaatNietsAchter();
    void elkeDropGaatDoorMetZijnTijd();
    void deKaartenTonenHunSoort();

private:
    template <class T> T* Vind(const QString& naam) { return scherm->findChild<T*>(naam); }
    QLabel* Blauw(int j) { return Vind<QLabel>(QString("lblKaart1(%1)").arg(j)); }
    QLabel* Geel(int j) { return Vind<QLabel>(QString("lblKaart2(%1)").arg(j)); }
    QWidget* Vlak() { return Ontwerpvlak(scherm); }
    QPoint Midden(QWidget* w) { return w->geometry().center(); }
    // Where the question and the answer of multiplier i + 1 lie in the arrangement dealt.
    int PlekVraag(int i) const;
    int PlekAntwoord(int i) const;
    void Start(int schikking = 0);
    // Presses a mouse button on blue card j: the drag begins.
    void Pak(int j, Qt::MouseButton knop = Qt::LeftButton);
    // Drops the dragged card at `punt` of the screen as Qt does: on the control there that
    // takes drops, entered first. False when nothing took it.
    bool LaatVallen(QPoint punt, const QMimeData* gegevens = nullptr);
    // The drag passes over yellow card j without a drop.
    void Zweef(int j);
    bool Sleep(int vraag, int antwoord);
    QString Scoreregel();
    // Whether answer card j shows a thick border: the drag is over it.
    bool IsDoel(int j);

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmPlommel6> scherm;
    QStringList Gesleept;
    int Schikking = 0;
};

void tst_frmPlommel6::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_frmPlommel6::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = new frmPlommel6(omgeving->diensten);
    Gesleept.clear();
    scherm->ZetSleper([this](Etiket* kaart) { Gesleept << kaart->objectName(); });
    scherm->show();
    // Room for the whole design size, more than the offscreen screen gives a maximised window.
    scherm->setWindowState(Qt::WindowNoState);
    scherm->resize(1300, 900);
}

void tst_frmPlommel6::cleanup()
{
    delete scherm;
    omgeving.reset();
}

int tst_frmPlommel6::PlekVraag(int i) const
{
    const std::vector<int>& kolom = Kaartregels::SchikkingenSlepen()[Schikking].eerste;
    return static_cast<int>(std::find(kolom.begin(), kolom.end(), i) - kolom.begin());
}

int tst_frmPlommel6::PlekAntwoord(int i) const
{
    const std::vector<int>& kolom = Kaartregels::SchikkingenSlepen()[Schikking].tweede;
    return static_cast<int>(std::find(kolom.begin(), kolom.end(), i) - kolom.begin());
}

void tst_frmPlommel6::Start(int schikking)
{
    Schikking = schikking;
    omgeving->toeval.Trekkingen = {(schikking + 0.5) / 5};
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
}

void tst_frmPlommel6::Pak(int j, Qt::MouseButton knop)
{
    QTest::mousePress(Blauw(j), knop);
}

bool tst_frmPlommel6::LaatVallen(QPoint punt, const QMimeData* gegevens)
{
    std::unique_ptr<QMimeData> kaart(frmPlommel6::Sleepgegevens());
    if (!gegevens)
        gegevens = kaart.get();
    QWidget* doel = Vlak()->childAt(punt);
    if (!doel)
        doel = Vlak();
    while (doel && !doel->acceptDrops() && !doel->isWindow())
        doel = doel->parentWidget();
    if (!doel || !doel->acceptDrops())
        return false;
    const QPoint hier = doel->mapFrom(Vlak(), punt);
    QDragEnterEvent binnen(hier, Qt::MoveAction, gegevens, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &binnen);
    if (!binnen.isAccepted())
        return false;
    QDragMoveEvent over(hier, Qt::MoveAction, gegevens, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &over);
    QDropEvent neer(hier, Qt::MoveAction, gegevens, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &neer);
    return neer.isAccepted();
}

void tst_frmPlommel6::Zweef(int j)
{
    std::unique_ptr<QMimeData> kaart(frmPlommel6::Sleepgegevens());
    QDragEnterEvent binnen(QPoint(5, 5), Qt::MoveAction, kaart.get(), Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(Geel(j), &binnen);
    QVERIFY(binnen.isAccepted());
    QDragLeaveEvent weg;
    QApplication::sendEvent(Geel(j), &weg);
}

// Drags the question of multiplier vraag + 1 onto the answer of multiplier antwoord + 1.
bool tst_frmPlommel6::Sleep(int vraag, int antwoord)
{
    Pak(PlekVraag(vraag));
    return LaatVallen(Midden(Geel(PlekAntwoord(antwoord))));
}

bool tst_frmPlommel6::IsDoel(int j)
{
    // Inside the card's own one-pixel border, its face or a thicker border.
    const QImage kaart = Geel(j)->grab().toImage();
    const qreal schaal = kaart.devicePixelRatio();
    return kaart.pixelColor(qRound(2 * schaal), kaart.height() / 2) == QColor(Qt::black);
}

QString tst_frmPlommel6::Scoreregel()
{
    return Regel(scherm, {"lblScore5", "lblScore2", "lblScore6", "lblAantalOefeningen"});
}

// The two columns of cards in their places and colours, the hand over the blue cards,
// and the drawing order where controls overlap: the score above the last blue card, the
// settings panel above the cards.
void tst_frmPlommel6::opmaakEnTekenvolgorde()
{
    auto* hand = Vind<QLabel>("curHand");
    QCOMPARE(hand->geometry(), QRect(616, 624, 32, 32));
    QVERIFY(hand->isVisible());
    QCOMPARE(hand->pixmap().toImage(), Handwijzer::Teken().toImage());

    Start();
    const int links[] = {270, 300, 300, 300, 300, 240, 270, 270, 270, 270};
    for (int j = 0; j < 10; ++j) {
        QCOMPARE(Blauw(j)->geometry(), QRect(links[j] / 15, 56 + 48 * j, 165, 41));
        QCOMPARE(Geel(j)->geometry(), QRect(632, 56 + 48 * j, 140, 41));
        QVERIFY(Blauw(j)->isVisible() && Blauw(j)->isEnabled());
        QVERIFY(Geel(j)->isVisible() && Geel(j)->isEnabled());
        QCOMPARE(Blauw(j)->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!Blauw(j)->acceptDrops());
        QVERIFY(Geel(j)->acceptDrops());
    }
    QVERIFY(!Vlak()->acceptDrops());
    QCOMPARE(Blauw(0)->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(Blauw(0)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(Geel(0)->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(Geel(0)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    for (QLabel* kaart : {Blauw(0), Geel(0)}) {
        QVERIFY(kaart->autoFillBackground());
        QCOMPARE(kaart->frameShape(), QFrame::Box);
        QCOMPARE(kaart->font().pointSizeF(), 24.0);
        QVERIFY(kaart->alignment() & Qt::AlignHCenter);
    }

    // Labels: the one listed earlier lies above.
    const QObjectList stapel = Blauw(9)->parentWidget()->children();
    QVERIFY(stapel.indexOf(Vind<QLabel>("lblScore2")) > stapel.indexOf(Blauw(9)));
    QVERIFY(stapel.indexOf(Blauw(9)) > stapel.indexOf(Geel(0)));

    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* paneel = Vind<Kader>("fraInstellen");
    for (int j : {0, 3}) {
        const QPoint punt = Blauw(j)->geometry().topLeft() + QPoint(60, 20);
        QWidget* bovenaan = Vlak()->childAt(punt);
        QVERIFY(bovenaan == paneel || paneel->isAncestorOf(bovenaan));
    }
}

// All ten multipliers of the table, in the columns of one of the five arrangements.
void tst_frmPlommel6::delen_data()
{
    QTest::addColumn<int>("tafel");
    QTest::addColumn<bool>("deel");
    QTest::addColumn<int>("schikking");
    QTest::addColumn<QStringList>("blauw");
    QTest::addColumn<QStringList>("geel");
    QTest::newRow("tafel 5, schikking 0")
        << 5 << false << 0 << QStringList{"1 x 5 =", "8 x 5 =", "3 x 5 =", "6 x 5 =", "10 x 5 =",
                                          "5 x 5 =", "2 x 5 =", "4 x 5 =", "7 x 5 =", "9 x 5 ="}
        << QStringList{"45", "25", "10", "35", "20", "40", "15", "5", "30", "50"};
    QTest::newRow("deeltafel 10, schikking 2")
        << 10 << true << 2
        << QStringList{"70 : 10 =", "40 : 10 =", "100 : 10 =", "80 : 10 =", "50 : 10 =",
                       "10 : 10 =", "60 : 10 =", "20 : 10 =",  "90 : 10 =", "30 : 10 ="}
        << QStringList{"5", "1", "9", "2", "8", "3", "7", "10", "4", "6"};
}

void tst_frmPlommel6::delen()
{
    QFETCH(int, tafel);
    QFETCH(bool, deel);
    QFETCH(int, schikking);
    QFETCH(QStringList, blauw);
    QFETCH(QStringList, geel);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    Vind<QScrollBar>("scrTafels")->setValue(tafel);
    if (deel)
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QCOMPARE(Scoreregel(), QString("je score : 0 punten in 0 beurten"));
    Start(schikking);

    QStringList kolom1, kolom2;
    for (int j = 0; j < 10; ++j) {
        kolom1 << Blauw(j)->text();
        kolom2 << Geel(j)->text();
    }
    QCOMPARE(kolom1, blauw);
    QCOMPARE(kolom2, geel);
    QCOMPARE(omgeving->toeval.Herzaaiingen, 2);
    for (auto naam : {"lblVraag2", "lblVraag4", "lblInfo", "lblScore2", "lblScore5", "lblScore6",
                      "lblAantalOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"img01", "cmdStart", "imgControle"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QCOMPARE(Vind<QLabel>("lblInfo")->text(),
             QString("sleep de opgave (BLAUW) naar de oplossing (GEEL)"));
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString::number(tafel));

    // Every question finds its own answer.
    for (int i = 0; i < 10; ++i)
        QVERIFY(Sleep(i, i));
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString("10"));
}

// A blue card dropped on its answer, with either mouse button: the blue card goes, the
// yellow one turns into the wider green card with the whole sum. The mark stays until the
// next drag begins.
void tst_frmPlommel6::juisteDrop_data()
{
    QTest::addColumn<Qt::MouseButton>("knop");
    QTest::newRow("links") << Qt::LeftButton;
    QTest::newRow("rechts") << Qt::RightButton;
}

void tst_frmPlommel6::juisteDrop()
{
    QFETCH(Qt::MouseButton, knop);
    Start();
    const int vraag = PlekVraag(2);
    const int antwoord = PlekAntwoord(2);
    Pak(vraag, knop);
    QCOMPARE(Gesleept, QStringList{Blauw(vraag)->objectName()});
    QCOMPARE(scherm->txtKeuze, QString("15"));
    QCOMPARE(scherm->txtIndex1, QString::number(vraag));
    QVERIFY(LaatVallen(Midden(Geel(antwoord))));

    QVERIFY(Blauw(vraag)->isHidden());
    auto* groen = Geel(antwoord);
    QVERIFY(groen->isVisible());
    QCOMPARE(groen->geometry(), QRect(570, 56 + 48 * antwoord, 204, 41));
    QCOMPARE(groen->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(groen->text(), QString("3 x 5 = 15"));
    auto* teken = Vind<QLabel>("imgControle");
    QVERIFY(teken->isVisible());
    QCOMPARE(teken->pixmap().toImage(), Plaatjes::UitBeeld("goed.gif").toImage());
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Goed});
    QCOMPARE(Scoreregel(), QString("je score : 1 punt in 1 beurt"));
    for (const QString& veld :
         {scherm->txtKeuze, scherm->txtKeuze2, scherm->txtIndex1, scherm->txtIndex2})
        QVERIFY(veld.isEmpty());

    Pak(PlekVraag(0));
    QVERIFY(teken->isVisible());
    QVERIFY(teken->pixmap().isNull());
}

// A blue card dropped on another answer: nothing moves, the wrong mark; the first turn reads
// "0 punt in 1 beurt". The card can be dragged again.
void tst_frmPlommel6::fouteDrop()
{
    Start();
    QVERIFY(Sleep(2, 3));
    QVERIFY(Blauw(PlekVraag(2))->isVisible());
    QCOMPARE(Geel(PlekAntwoord(3))->geometry(), QRect(632, 56 + 48 * PlekAntwoord(3), 140, 41));
    QCOMPARE(Geel(PlekAntwoord(3))->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(Geel(PlekAntwoord(3))->text(), QString("20"));
    QCOMPARE(Vind<QLabel>("imgControle")->pixmap().toImage(),
             Plaatjes::UitBeeld("fout.gif").toImage());
    QVERIFY(Vind<QLabel>("imgControle")->isVisible());
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{Effect::Fout});
    QCOMPARE(Scoreregel(), QString("je score : 0 punt in 1 beurt"));

    QVERIFY(Sleep(2, 2));
    QCOMPARE(Scoreregel(), QString("je score : 1 punten in 2 beurten"));
}

// A green card holds the whole sum: a drop on it is always wrong, and it counts.
void tst_frmPlommel6::dropOpEenGroeneKaart()
{
    Start();
    QVERIFY(Sleep(4, 4));
    const int groen = PlekAntwoord(4);
    QVERIFY(Sleep(6, 4));
    QCOMPARE(omgeving->geluid.Gespeeld, (QList<Effect>{Effect::Goed, Effect::Fout}));
    QCOMPARE(Scoreregel(), QString("je score : 1 punten in 2 beurten"));
    QCOMPARE(Geel(groen)->text(), QString("5 x 5 = 25"));
    QCOMPARE(Geel(groen)->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(Blauw(PlekVraag(6))->isVisible());
}

// A drop beside the cards, in the gap between two yellow cards, on a blue card, or a drag
// from elsewhere changes and counts nothing.
void tst_frmPlommel6::dropNaastDeKaarten_data()
{
    QTest::addColumn<QString>("waar");
    QTest::newRow("naast de kaarten") << "naast";
    QTest::newRow("tussen twee gele kaarten") << "tussen";
    QTest::newRow("op een blauwe kaart") << "blauw";
    QTest::newRow("tekst van elders op een gele kaart") << "elders";
}

void tst_frmPlommel6::dropNaastDeKaarten()
{
    QFETCH(QString, waar);
    Start();
    QVERIFY(Sleep(0, 1));
    omgeving->geluid.Gespeeld.clear();
    Pak(PlekVraag(1));
    const QString index1 = scherm->txtIndex1;
    Zweef(PlekAntwoord(1));
    bool genomen = true;
    if (waar == "naast") {
        genomen = LaatVallen(QPoint(620, 20));
    } else if (waar == "tussen") {
        genomen = LaatVallen(QPoint(700, 56 + 41 + 3));
    } else if (waar == "blauw") {
        genomen = LaatVallen(Midden(Blauw(PlekVraag(5))));
    } else {
        QMimeData tekst;
        tekst.setText("10");
        genomen = LaatVallen(Midden(Geel(PlekAntwoord(1))), &tekst);
    }
    QVERIFY(!genomen);
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QCOMPARE(Scoreregel(), QString("je score : 0 punt in 1 beurt"));
    QVERIFY(Blauw(PlekVraag(1))->isVisible());
    QCOMPARE(Geel(PlekAntwoord(1))->text(), QString("10"));
    // What the drag wrote stays until the next drag.
    QCOMPARE(scherm->txtKeuze, QString("10"));
    QCOMPARE(scherm->txtIndex1, index1);
    QCOMPARE(scherm->txtKeuze2, QString("10"));
    QCOMPARE(scherm->txtIndex2, QString::number(PlekAntwoord(1)));
}

// Ten questions placed make 10 points: applause, then the box; afterwards the castle alone,
// and "Opnieuw beginnen" puts the yellow cards back.
void tst_frmPlommel6::heelSpelTotTienPunten()
{
    Start();
    QVERIFY(Sleep(9, 0));
    const QList<int> volgorde{3, 7, 0, 9, 1, 5, 2, 8, 6, 4};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(omgeving->meldingen.Getoond.isEmpty());
        if (i == 9) {
            omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
                QCOMPARE(omgeving->geluid.Gespeeld.last(), Effect::Applaus);
                QCOMPARE(Scoreregel(), QString("je score : 10 punten in 11 beurten"));
                QCOMPARE(Geel(PlekAntwoord(4))->text(), QString("5 x 5 = 25"));
            };
        }
        QVERIFY(Sleep(volgorde[i], volgorde[i]));
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.tekst, QString("Je hebt alle oefeningen JUIST opgelost.\n\nNog een keertje ? Kies "
                                "in het Menu 'Opnieuw beginnen'."));
    QCOMPARE(box.titel, QString("PROFICIAT !"));
    QCOMPARE(box.icoon, Icoon::Informatie);
    QCOMPARE(omgeving->geluid.Gespeeld.count(Effect::Applaus), 1);

    QVERIFY(Vind<QLabel>("img01")->isVisible());
    for (auto naam : {"lblScore2", "lblScore5", "lblScore6", "lblAantalOefeningen", "lblInfo",
                      "lblVraag2", "lblVraag4", "imgControle", "cmdStart"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QVERIFY(Vind<QLabel>("imgControle")->pixmap().isNull());
    for (int j = 0; j < 10; ++j) {
        QVERIFY(Blauw(j)->isHidden() && !Blauw(j)->isEnabled());
        QVERIFY(Geel(j)->isHidden() && !Geel(j)->isEnabled());
    }

    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QCOMPARE(Scoreregel(), QString("je score : 0 punten in 0 beurten"));
    Start(1);
    for (int j = 0; j < 10; ++j) {
        QCOMPARE(Geel(j)->geometry(), QRect(632, 56 + 48 * j, 140, 41));
        QCOMPARE(Geel(j)->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(Blauw(j)->isVisible());
    }
    QCOMPARE(Blauw(0)->text(), QString("4 x 5 ="));
}

// The answer card under the drag shows that a drop would land there, and stops showing it
// when the drag leaves it or drops; a yellow card and a green one alike.
void tst_frmPlommel6::doelkaartToontZich()
{
    Start();
    QVERIFY(Sleep(4, 4));
    const int groen = PlekAntwoord(4);
    const int geel = PlekAntwoord(1);
    for (int j = 0; j < 10; ++j)
        QVERIFY(!IsDoel(j));
    Pak(PlekVraag(1));
    std::unique_ptr<QMimeData> kaart(frmPlommel6::Sleepgegevens());
    for (int j : {groen, geel}) {
        QDragEnterEvent binnen(QPoint(5, 5), Qt::MoveAction, kaart.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(Geel(j), &binnen);
        QVERIFY(IsDoel(j));
        QDragMoveEvent over(QPoint(8, 8), Qt::MoveAction, kaart.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(Geel(j), &over);
        QVERIFY(IsDoel(j));
        QDragLeaveEvent weg;
        QApplication::sendEvent(Geel(j), &weg);
        QVERIFY(!IsDoel(j));
    }
    // Text from elsewhere is no card: no answer card shows itself for it.
    QMimeData tekst;
    tekst.setText("10");
    QDragEnterEvent vreemd(QPoint(5, 5), Qt::MoveAction, &tekst, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Geel(geel), &vreemd);
    QVERIFY(!IsDoel(geel));
    // A drop ends it: on the right answer the card turns green with its usual border.
    QVERIFY(LaatVallen(Midden(Geel(geel))));
    QVERIFY(!IsDoel(geel));
    QCOMPARE(Geel(geel)->palette().color(QPalette::Window), QColor(0, 255, 0));
}

// The picture of the dragged card is the card as it lies, its own size on the screen, drawn
// at the screen's device pixel ratio; wherever the child took the card and wherever the
// pointer goes, it never covers an answer card, and over one it docks beside it, at its
// height, so the pair reads as the sum a drop would make.
void tst_frmPlommel6::sleepbeeldBlijftOnderDeWijzer_data()
{
    QTest::addColumn<int>("blauw");
    QTest::addColumn<QPoint>("gegrepen");
    QTest::newRow("bovenaan, linksboven genomen") << 0 << QPoint(2, 2);
    QTest::newRow("in het midden genomen") << 5 << QPoint(82, 20);
    QTest::newRow("onderaan, rechtsonder genomen") << 9 << QPoint(162, 38);
}

void tst_frmPlommel6::sleepbeeldBlijftOnderDeWijzer()
{
    QFETCH(int, blauw);
    QFETCH(QPoint, gegrepen);
    Start();
    QVERIFY(Sleep(4, 4));
    QLabel* kaart = Blauw(blauw);
    const qreal schaal = kaart->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QVERIFY(qAbs(schaal - qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) < 0.01);
    const QImage inRust = kaart->grab().toImage();
    const frmPlommel6::Sleepbeeld sleep =
        frmPlommel6::MaakSleepbeeld(static_cast<Etiket*>(kaart), gegrepen);
    QCOMPARE(sleep.grijppunt, gegrepen);
    QCOMPARE(sleep.beeld.devicePixelRatio(), schaal);
    QCOMPARE(sleep.beeld.deviceIndependentSize().toSize(), kaart->size());
    QCOMPARE(sleep.beeld.size(), (QSizeF(kaart->size()) * schaal).toSize());
    QCOMPARE(sleep.beeld.toImage(), inRust);

    auto* sleepkaart = Vind<QLabel>("Sleepkaart");
    QPoint wijzer = kaart->mapToGlobal(gegrepen);
    scherm->Wijzer = [&wijzer] { return wijzer; };
    std::unique_ptr<QMimeData> gegevens(frmPlommel6::Sleepgegevens());
    int gedokt = 0, vrij = 0;
    scherm->ZetSleper([&](Etiket*) {
        QCOMPARE(sleepkaart->pixmap().toImage(), inRust);
        const auto bedektGeenAntwoord = [&] {
            for (int j = 0; j < 10; ++j)
                if (!sleepkaart->geometry().intersects(Geel(j)->geometry()))
                    continue;
                else
                    return false;
            return true;
        };
        // Over every answer card, the yellow ones and the green one: beside it.
        for (int j = 0; j < 10; ++j) {
            QLabel* doel = Geel(j);
            wijzer = doel->mapToGlobal(doel->rect().center());
            scherm->tmrSlepen_Timer();
            QDragEnterEvent binnen(doel->rect().center(), Qt::MoveAction, gegevens.get(),
                                   Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(doel, &binnen);
            const QRect plek = sleepkaart->geometry();
            QCOMPARE(plek.right() + 1 + Sleepplek::Tussenruimte, doel->geometry().left());
            QCOMPARE(plek.center().y(), doel->geometry().center().y());
            QVERIFY(bedektGeenAntwoord());
            ++gedokt;
            QDragLeaveEvent weg;
            QApplication::sendEvent(doel, &weg);
        }
        // Anywhere else on the screen: where the child holds it, short of the answer cards.
        for (int y = 0; y < 600; y += 23) {
            for (int x = 0; x < 800; x += 31) {
                wijzer = Vlak()->mapToGlobal(QPoint(x, y));
                scherm->tmrSlepen_Timer();
                QVERIFY2(bedektGeenAntwoord(), qPrintable(QString("%1,%2").arg(x).arg(y)));
                if (sleepkaart->pos() == QPoint(x, y) - gegrepen)
                    ++vrij;
            }
        }
    });
    QTest::mousePress(kaart, Qt::LeftButton, {}, gegrepen);
    QCOMPARE(gedokt, 10);
    QVERIFY(vrij > 200);
}

// While a card is dragged, its picture stands in the screen above every control, with the
// point where the child took it under the pointer, following it at every tick; the place it
// was lifted from stands empty and pale. Both go when the drag ends, dropped or not.
void tst_frmPlommel6::sleepkaartVolgtDeWijzer()
{
    Start();
    scherm->mnuInstellen_Click();
    QLabel* kaart = Blauw(3);
    const QPalette inRust = kaart->palette();
    const QImage beeld = kaart->grab().toImage();
    const QPoint gegrepen(30, 20);
    QPoint wijzer = kaart->mapToGlobal(gegrepen);
    scherm->Wijzer = [&wijzer] { return wijzer; };
    auto* sleepkaart = Vind<QLabel>("Sleepkaart");
    QVERIFY(sleepkaart->isHidden());
    QWidget* vlak = kaart->parentWidget();
    bool gezien = false;
    scherm->ZetSleper([&](Etiket* gesleept) {
        QCOMPARE(gesleept, static_cast<QLabel*>(kaart));
        QVERIFY(sleepkaart->isVisible());
        QCOMPARE(sleepkaart->geometry(), kaart->geometry());
        QCOMPARE(sleepkaart->pixmap().toImage(), beeld);
        // The lifted place: no text, not the card's blue.
        const QPalette opgetild = kaart->palette();
        QVERIFY(opgetild.color(QPalette::Window) != inRust.color(QPalette::Window));
        QCOMPARE(opgetild.color(QPalette::WindowText), opgetild.color(QPalette::Window));
        // Above everything, the settings panel included, and no target of clicks or drops.
        QCOMPARE(vlak->children().last(), static_cast<QObject*>(sleepkaart));
        QVERIFY(sleepkaart->testAttribute(Qt::WA_TransparentForMouseEvents));
        for (const QPoint punt : {QPoint(300, 300), QPoint(420, 80)}) {
            wijzer = vlak->mapToGlobal(punt);
            scherm->tmrSlepen_Timer();
            QCOMPARE(sleepkaart->pos(), punt - gegrepen);
            QVERIFY(scherm->tmrSlepen.isActive());
        }
        gezien = true;
    });
    QTest::mousePress(kaart, Qt::LeftButton, {}, gegrepen);
    QVERIFY(gezien);
    QVERIFY(sleepkaart->isHidden());
    QVERIFY(!scherm->tmrSlepen.isActive());
    QCOMPARE(kaart->palette().color(QPalette::Window), inRust.color(QPalette::Window));
    QCOMPARE(kaart->palette().color(QPalette::WindowText), inRust.color(QPalette::WindowText));
}

// The last right drop opens the box that ends the game while the drag is still running, as
// Qt's drag loop does it: by then nothing of the drag is left on the screen.
void tst_frmPlommel6::laatsteDropLaatNietsAchter()
{
    Start();
    for (int i = 0; i < 9; ++i)
        QVERIFY(Sleep(i, i));
    auto* sleepkaart = Vind<QLabel>("Sleepkaart");
    bool gemeld = false;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        QVERIFY(sleepkaart->isHidden());
        QVERIFY(!scherm->tmrSlepen.isActive());
        gemeld = true;
    };
    scherm->ZetSleper([&](Etiket*) {
        QVERIFY(sleepkaart->isVisible());
        QVERIFY(LaatVallen(Midden(Geel(PlekAntwoord(9)))));
    });
    Pak(PlekVraag(9));
    QVERIFY(gemeld);
    QVERIFY(sleepkaart->isHidden());
}

// Every drop on an answer card is handed on once: the dragged question with the card it
// landed on, the time counted from the start of the game or the drop before. A drop on a
// green card is a wrong turn whose answer is the number that card stands for. A drop beside
// the cards hands on nothing and does not start the time again.
void tst_frmPlommel6::elkeDropGaatDoorMetZijnTijd()
{
    omgeving->tijd.Vanzelf = 0;
    omgeving->tijd.Ms = 1000;
    Start();
    omgeving->tijd.Ms = 4000;
    QVERIFY(Sleep(2, 3));
    omgeving->tijd.Ms = 6000;
    Pak(PlekVraag(4));
    QVERIFY(!LaatVallen(QPoint(620, 20)));
    omgeving->tijd.Ms = 9000;
    QVERIFY(Sleep(4, 4));
    omgeving->tijd.Ms = 10000;
    QVERIFY(Sleep(6, 4));
    QCOMPARE(
        omgeving->verslag.Beschreven(),
        (QStringList{
            R"(spel 6, maal, tafel 5, getal 3, "3 x 5", oplossing "15", antwoord "20", fout, 3000 ms)",
            R"(spel 6, maal, tafel 5, getal 5, "5 x 5", oplossing "25", antwoord "25", juist, 5000 ms)",
            R"(spel 6, maal, tafel 5, getal 7, "7 x 5", oplossing "35", antwoord "25", fout, 1000 ms)",
        }));
}

// "deeltafel" ticked in the open panel waits for the reset that writes its operator, also
// when the keyboard reaches "Starten" beneath the panel: the cards are made in the kind
// their operator shows, so a question card never reads "35 x 5 =" beside the answer 7.
void tst_frmPlommel6::deKaartenTonenHunSoort()
{
    scherm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(scherm));
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    Schikking = 0;
    omgeving->toeval.Trekkingen = {0.1};
    StartMetToetsen(scherm);
    QCOMPARE(Blauw(0)->text(), QString("1 x 5 ="));
    QCOMPARE(Geel(0)->text(), QString("45"));
    QVERIFY(Sleep(0, 0));
    QCOMPARE(Scoreregel(), QString("je score : 1 punt in 1 beurt"));
    QCOMPARE(omgeving->verslag.Genoteerd.value(0).Bewerking, Antwoordrecord::Soort::Maal);
}

QTEST_MAIN(tst_frmPlommel6)
#include "tst_frmPlommel6.moc"
