#include "Reekstest.h"
#include "Spelomgeving.h"
#include "Tekenmeter.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"
#include "exercise/Ogen.h"
#include "games/spel4/frmPlommel4.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

namespace
{

constexpr int RustY = 5040 / 15; // a hat's top at rest, in pixels
constexpr int KeerY = 3720 / 15; // at the top of its jump

} // namespace

class tst_frmPlommel4 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void volledigeReeks_data();
    void volledigeReeks();
    void deGolf();
    void klikTijdensDeGolf_data();
    void klikTijdensDeGolf();
    void hoedLigtBovenZijnGetal();
    void instellingenBevriezenDeHoeden();
    void opnieuwTijdensDeGolf();
    void eenSprongstapTekentAlleenWatBeweegt();
    void eenHoedToontAlleenZijnHoed();
    void klikOveralInHetVak_data();
    void klikOveralInHetVak();

private:
    template <class T> T* Vind(const QString& naam) { return scherm->findChild<T*>(naam); }
    Beeld* Hoed(int i) { return Vind<Beeld>(QString("picHoed(%1)").arg(i)); }
    Etiket* Getal(int i) { return Vind<Etiket>(QString("lblHoed(%1)").arg(i)); }
    QTimer* Timer(int i)
    {
        QTimer* timers[] = {&scherm->tmrHoed, &scherm->tmrHoed2, &scherm->tmrHoed3,
                            &scherm->tmrHoed4};
        return timers[i];
    }
    // One tick of 200 ms: every hat whose timer is on takes its step; a timer switched on
    // during the tick first fires at the next one.
    void Tik(int aantal = 1);
    void Vraag(int k, int plaats, QList<int> fouten = {11, 12, 13});
    // A click on the screen where the window would hand it on: to whatever lies on top.
    void KlikOp(const QPoint& inVlak);
    // The screen as it is drawn, in the coordinates of its client area.
    // Part `deel` of the design area as the screen shows it, the background included.
    QImage Teken(const QRect& deel)
    {
        return scherm->centralWidget()->grab(deel.translated(Ontwerpvlak(scherm)->pos())).toImage();
    }

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmPlommel4> scherm;
};

void tst_frmPlommel4::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_frmPlommel4::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = new frmPlommel4(omgeving->diensten);
    scherm->resize(1280, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm));
}

void tst_frmPlommel4::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_frmPlommel4::Tik(int aantal)
{
    for (int t = 0; t < aantal; ++t) {
        bool aan[4];
        for (int i = 0; i < 4; ++i)
            aan[i] = Timer(i)->isActive();
        for (int i = 0; i < 4; ++i)
            if (aan[i])
                scherm->tmrHoed_Timer(i);
    }
}

void tst_frmPlommel4::Vraag(int k, int plaats, QList<int> fouten)
{
    omgeving->toeval.Trekkingen << NepToeval::DrawVoor(k) << (plaats + 0.5) / 4;
    for (int fout : fouten)
        omgeving->toeval.Trekkingen << (fout - 0.5) / 59;
}

void tst_frmPlommel4::KlikOp(const QPoint& inVlak)
{
    QTest::mouseClick(scherm->windowHandle(), Qt::LeftButton, {},
                      Ontwerpvlak(scherm)->mapTo(scherm, inVlak));
}

// A whole series, clicks before, during and after the wave, right and wrong: the end box
// at "Volgende" after the tenth, the list, the final score line, the hats gone and the
// magician picture changed.
void tst_frmPlommel4::volledigeReeks_data()
{
    EindeVanDeReeksData(3);
}

void tst_frmPlommel4::volledigeReeks()
{
    QFETCH(int, fouten);
    QFETCH(QString, titel);
    QFETCH(QString, melding);
    const QList<int> reeks{7, 1, 10, 3, 4, 5, 6, 2, 8, 9};
    const QList<int> tikken{0, 8, 40, 3, 20, 37, 0, 12, 50, 5};
    QVERIFY(Vind<QLabel>("img01")->isVisible());
    QVERIFY(Vind<QLabel>("img02")->isHidden());
    for (int i = 0; i < 10; ++i) {
        Vraag(reeks[i], i % 4);
        QTest::mouseClick(Vind<QPushButton>(i == 0 ? "cmdStart" : "cmdVolgende"), Qt::LeftButton);
        QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("%1 x 5").arg(reeks[i]));
        QVERIFY(Vind<QLabel>("img02")->isVisible());
        QVERIFY(Vind<QLabel>("img01")->isHidden());
        Tik(tikken[i]);
        const bool fout = i < fouten;
        QTest::mouseClick(Hoed(fout ? (i + 1) % 4 : i % 4), Qt::LeftButton);
        QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
        QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("= %1").arg(reeks[i] * 5));
    }
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString::number(10 - fouten));
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());

    bool hoedenTijdensMelding = false;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        hoedenTijdensMelding = Hoed(0)->isVisible();
    };
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.titel, titel);
    QCOMPARE(box.tekst, melding + "\n\nNog een keertje ? Kies in het Menu 'Opnieuw beginnen'.");
    QCOMPARE(box.icoon, Icoon::Informatie);
    QCOMPARE(omgeving->geluid.Gespeeld.count(Effect::Applaus), fouten == 0 ? 1 : 0);
    QVERIFY(hoedenTijdensMelding);

    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const QString oplossing = QString::number(reeks[i] * 5);
        const bool fout = i < fouten;
        QCOMPARE(Resultaatrij(scherm, i),
                 (QStringList{QString("%1 x 5").arg(reeks[i]), oplossing,
                              fout ? QString::number(11 + i % 3) : oplossing, fout ? "0" : "1"}));
    }
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString::number(10 - fouten));
    for (auto naam : {"lblScore", "lblScore3", "lblScore4", "img02", "lstOefeningen"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"lblScore2", "lblScore5", "lblScore6", "lblAantalOefeningen", "lblVraag",
                      "lblVraag2", "lblVraag3", "lblVraag4", "lblAntwoord", "imgControle",
                      "cmdVolgende", "cmdStart", "img01"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(Hoed(i)->isHidden());
        QVERIFY(Getal(i)->isHidden());
        QVERIFY(!Timer(i)->isActive());
    }
    QCOMPARE(Vind<QLabel>("img02")->pixmap().toImage(),
             Plaatjes::UitBeeld("goochelaar.gif").toImage());
    QVERIFY(!Vind<QLabel>("img02")->pixmap().isNull());

    // A new series brings the magician of the series back.
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QCOMPARE(Vind<QLabel>("img02")->pixmap().toImage(),
             Plaatjes::UitBeeld("goochelaar2.gif").toImage());
}

// The wave: hat i + 1 sets off at hat i's 5th step, each hat jumps 11 steps up and 11
// down, and hat 3 is back at rest after 37 steps; then nothing moves.
void tst_frmPlommel4::deGolf()
{
    Vraag(7, 1);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Timer(i)->interval(), 200);
        QCOMPARE(Timer(i)->isActive(), i == 0);
        QVERIFY(Hoed(i)->isVisible() && Hoed(i)->isEnabled());
        QVERIFY(Getal(i)->isVisible() && Getal(i)->isEnabled());
        QCOMPARE(Hoed(i)->geometry(), QRect((360 + 1920 * i) / 15, RustY, 129, 129));
    }
    QList<int> eersteAan{0, 0, 0, 0};
    QList<int> geland{0, 0, 0, 0};
    for (int tik = 1; tik <= 40; ++tik) {
        Tik();
        for (int i = 0; i < 4; ++i) {
            if (Timer(i)->isActive() && eersteAan[i] == 0)
                eersteAan[i] = tik;
            if (eersteAan[i] != 0 && !Timer(i)->isActive() && geland[i] == 0)
                geland[i] = tik;
        }
        if (tik == 11)
            QCOMPARE(Hoed(0)->y(), KeerY);
    }
    // Switched on during the tick named; its first step comes one tick later.
    QCOMPARE(eersteAan, (QList<int>{1, 5, 10, 15}));
    QCOMPARE(geland, (QList<int>{22, 27, 32, 37}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Hoed(i)->y(), RustY);
    QVERIFY(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount() == 0);
}

// A click before, during or after the wave drops every hat at once, stops every timer
// and judges the number under the clicked hat; the hats then answer no more clicks.
// Their phases stay until "Volgende".
void tst_frmPlommel4::klikTijdensDeGolf_data()
{
    QTest::addColumn<int>("tikken");
    QTest::addColumn<int>("hoed");
    QTest::addColumn<QString>("antwoord");
    QTest::newRow("voor de golf, hoed 3") << 0 << 3 << "13";
    QTest::newRow("midden in de golf, hoed 2") << 14 << 2 << "35";
    QTest::newRow("na de golf, hoed 0") << 45 << 0 << "11";
}

void tst_frmPlommel4::klikTijdensDeGolf()
{
    QFETCH(int, tikken);
    QFETCH(int, hoed);
    QFETCH(QString, antwoord);
    Vraag(7, 2);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    Tik(tikken);
    const QImage hoedBeeld = Hoed(hoed)->grab().toImage();
    QTest::mouseClick(Hoed(hoed), Qt::LeftButton);
    QCOMPARE(scherm->txtAntwoord, antwoord);
    const bool juist = antwoord == "35";
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", antwoord, juist ? "1" : "0"}));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{juist ? Effect::Goed : Effect::Fout});
    QVERIFY(Vind<QLabel>("imgControle")->isVisible());
    QCOMPARE(Vind<QLabel>("lblAntwoord")->text(), QString("= 35"));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Hoed(i)->y(), RustY);
        QVERIFY(!Hoed(i)->isEnabled());
        QVERIFY(!Getal(i)->isEnabled());
        QVERIFY(Hoed(i)->isVisible());
        QVERIFY(!Timer(i)->isActive());
    }
    // Disabled, a hat still looks like itself.
    QCOMPARE(Hoed(hoed)->grab().toImage(), hoedBeeld);
    QCOMPARE(scherm->HoedFase(0), qint16(tikken >= 11 ? 1 : 0));
    QCOMPARE(scherm->HoedFase(3), qint16(tikken >= 26 ? 1 : 0));
    QTest::mouseClick(Hoed((hoed + 1) % 4), Qt::LeftButton);
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);

    // "Volgende": every hat goes up again from the first step.
    Vraag(3, 0);
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    QVERIFY(Timer(0)->isActive());
    QVERIFY(Hoed(hoed)->isEnabled());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(scherm->HoedFase(i), qint16(0));
    Tik();
    QCOMPARE(Hoed(0)->y(), RustY - 8);
}

// A hat lies above its number: at rest a click there is the hat's; at the top of its jump
// the number shows and a click on it counts as a click on its hat.
void tst_frmPlommel4::hoedLigtBovenZijnGetal()
{
    Vraag(7, 0);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QWidget* vlak = Ontwerpvlak(scherm);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(vlak->childAt(Getal(i)->geometry().center()), Hoed(i));
    QCOMPARE(Getal(1)->pos(), QPoint(3000 / 15 + (825 / 15 - Getal(1)->width()) / 2, 6240 / 15));
    QCOMPARE(Getal(2)->palette().color(QPalette::WindowText), QColor(128, 64, 0));
    Tik(11);
    QCOMPARE(Hoed(0)->y(), KeerY);
    QCOMPARE(vlak->childAt(Getal(0)->geometry().center()), Getal(0));
    KlikOp(Getal(0)->geometry().center());
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));
    QCOMPARE(vlak->childAt(Getal(0)->geometry().center()), Hoed(0));
}

// "Instellingen" mid-wave freezes the hats in mid-jump: a lifted hat keeps its number
// uncovered and clickable. "Sluiten" then resets the screen and the series is lost.
void tst_frmPlommel4::instellingenBevriezenDeHoeden()
{
    Vraag(7, 3);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    Tik(13);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!Timer(i)->isActive());
    const int y0 = Hoed(0)->y();
    const int y1 = Hoed(1)->y();
    QCOMPARE(y0, KeerY + 2 * 8);
    QCOMPARE(y1, RustY - 8 * 8);
    Tik(5);
    QCOMPARE(Hoed(0)->y(), y0);
    QCOMPARE(Hoed(1)->y(), y1);
    QCOMPARE(Ontwerpvlak(scherm)->childAt(Getal(0)->geometry().center()), Getal(0));
    KlikOp(Getal(0)->geometry().center());
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "11", "0"}));
    QCOMPARE(Hoed(0)->y(), RustY);

    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QCOMPARE(scherm->AantalGemaakt, 0);
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QVERIFY(Vind<QLabel>("img01")->isVisible());
    for (int i = 0; i < 4; ++i)
        QVERIFY(Hoed(i)->isHidden() && Getal(i)->isHidden());
}

// "Opnieuw beginnen" mid-wave: the hats stop and hide, Ready with score 0 and the big
// magician; the next wave starts from the first step with every hat going up.
void tst_frmPlommel4::opnieuwTijdensDeGolf()
{
    Vraag(7, 3);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    Tik(16);
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!Timer(i)->isActive());
        QVERIFY(Hoed(i)->isHidden() && Getal(i)->isHidden());
        QCOMPARE(Hoed(i)->y(), RustY);
    }
    for (auto naam : {"lblScore", "lblScore2", "lblAantalOefeningen"})
        QCOMPARE(Vind<QLabel>(naam)->text(), QString("0"));
    QVERIFY(Vind<QLabel>("img01")->isVisible());
    QVERIFY(Vind<QLabel>("img02")->isHidden());
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    Vraag(2, 0);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    Tik();
    QCOMPARE(Hoed(0)->y(), RustY - 8);
}

// A jump step repaints the hat's old and new place and nothing else.
void tst_frmPlommel4::eenSprongstapTekentAlleenWatBeweegt()
{
    scherm->Picture1->tmrOgen1.stop();
    scherm->Picture1->tmrOgen2.stop();
    scherm->tmrTitel.stop();
    Vraag(7, 3);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    Tik(6);
    Tekenmeter meter(Ontwerpvlak(scherm));
    QRegion beweging = Hoed(1)->geometry();
    scherm->tmrHoed_Timer(1);
    beweging += Hoed(1)->geometry();
    meter.Wacht();
    QVERIFY(!meter.Getekend.isEmpty());
    QVERIFY2((meter.Getekend - beweging).isEmpty(), qPrintable(meter.Beschrijving()));
}

// A hat's box shows its hat and nothing else: around the hat the screen behind shows (hat
// 3's box no longer cuts a strip out of the magician), while the number under a hat at rest
// stays hidden, every digit of it.
void tst_frmPlommel4::eenHoedToontAlleenZijnHoed()
{
    Vraag(7, 1, {58, 48, 8});
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QRect vakken;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Hoed(i)->y(), RustY);
        vakken |= Hoed(i)->geometry();
    }
    const QImage met = Teken(vakken);
    for (int i = 0; i < 4; ++i)
        Getal(i)->hide();
    QCOMPARE(Teken(vakken), met);
    for (int i = 0; i < 4; ++i)
        Hoed(i)->hide();
    const QImage zonder = Teken(vakken);

    const QRect magier = Vind<QWidget>("img02")->geometry();
    int doorzichtig = 0;
    int opDeMagier = 0;
    for (int i = 0; i < 4; ++i) {
        const QImage hoed = Hoed(i)->pixmap().toImage();
        const QRect vak = Hoed(i)->geometry();
        for (int y = 0; y < vak.height(); ++y) {
            for (int x = 0; x < vak.width(); ++x) {
                if (hoed.rect().contains(x, y) && qAlpha(hoed.pixel(x, y)) > 0)
                    continue;
                const QPoint punt = vak.topLeft() + QPoint(x, y);
                ++doorzichtig;
                opDeMagier += magier.contains(punt);
                QVERIFY2(met.pixel(punt - vakken.topLeft()) ==
                             zonder.pixel(punt - vakken.topLeft()),
                         qPrintable(QString("hat %1 at %2,%3").arg(i).arg(x).arg(y)));
            }
        }
    }
    QVERIFY(doorzichtig > 1000);
    QVERIFY(opDeMagier > 100);
}

// A click anywhere in a hat's box counts for that hat, also in a corner beside the hat.
void tst_frmPlommel4::klikOveralInHetVak_data()
{
    QTest::addColumn<int>("hoed");
    QTest::addColumn<int>("hoek");
    QTest::newRow("hoed 0, linksboven") << 0 << 0;
    QTest::newRow("hoed 1, rechtsboven") << 1 << 1;
    QTest::newRow("hoed 2, linksonder") << 2 << 2;
    QTest::newRow("hoed 3, rechtsonder") << 3 << 3;
}

void tst_frmPlommel4::klikOveralInHetVak()
{
    QFETCH(int, hoed);
    QFETCH(int, hoek);
    Vraag(7, hoed);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    const QRect vak = Hoed(hoed)->geometry().adjusted(1, 1, -1, -1);
    const QPoint hoeken[] = {vak.topLeft(), vak.topRight(), vak.bottomLeft(), vak.bottomRight()};
    KlikOp(hoeken[hoek]);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));
}

QTEST_MAIN(tst_frmPlommel4)
#include "tst_frmPlommel4.moc"
