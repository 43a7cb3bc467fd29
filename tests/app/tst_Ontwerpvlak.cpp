#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Kader.h"
#include "basis/Schaal.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "games/Spelomgeving.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

// The scale of a run is chosen so that the menu's 850 x 580 design area fits the screen.
// That holds for every screen only when no screen shows a control beyond that area: each
// screen is walked here, at scale 1, in the states in which it shows the most.
class tst_Ontwerpvlak : public QObject
{
    Q_OBJECT
private slots:
    void menuMetDeuntjeskeuze();
    void spellen_data();
    void spellen();
    void spelInEenBreedVenster_data();
    void spelInEenBreedVenster();
    void openingsprentLooptDoorTotDeRand_data();
    void openingsprentLooptDoorTotDeRand();
    void randVanEenTafereel();
    void hulpvenster();
    void splashOvereenkomstEnAfscheid();
    void berichtvenster();
};

namespace
{

const QRect Ontwerp(0, 0, Schaal::OntwerpBreedte, Schaal::OntwerpHoogte);

// Below the play area by design, where a screen as small as the design does not show
// them: the cover of game 2 over the balloons' start places (a balloon there is hidden
// beneath it; what rises out of it lies within the design area), and the hand picture of
// game 6, which only holds the cards' pointer.
bool BuitenSpeelvlak(const QWidget* venster, const QWidget* w)
{
    const QString naam = w->objectName();
    if (venster->objectName() == QLatin1String("frmPlommel6"))
        return naam == QLatin1String("curHand");
    if (venster->objectName() != QLatin1String("frmPlommel2"))
        return false;
    const auto* dekking = venster->findChild<QWidget*>(QStringLiteral("picVerbergen"));
    return w == dekking || (naam.startsWith(QLatin1String("picBallon")) && w->y() >= dekking->y());
}

// Every control of `venster` that shows now lies in the design area, measured from the
// design area's top-left corner: the top-left corner of the window's client area, or where
// a larger window puts the design.
void ControleerZichtbare(QWidget* venster, const char* toestand)
{
    const auto* vlak = venster->findChild<Achtergrondvlak*>();
    const QWidget* ontwerp = vlak ? vlak->Ontwerp() : venster;
    const QPoint hoek = ontwerp->mapTo(venster, QPoint());
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(venster))
            continue;
        bool buiten = false;
        for (const QWidget* deel = w; deel && deel != venster; deel = deel->parentWidget())
            buiten = buiten || BuitenSpeelvlak(venster, deel);
        if (buiten)
            continue;
        const QRect vak(w->mapTo(venster, QPoint()) - hoek, w->size());
        // The client area, its design area and the menu bar run to the edges of the
        // window, whatever it is.
        if (qobject_cast<Achtergrondvlak*>(w) || w == ontwerp || qobject_cast<QMenuBar*>(w)) {
            const int boven = w->mapTo(venster, QPoint()).y();
            QVERIFY2(boven >= 0 && boven < Ontwerp.bottom(), qPrintable(w->objectName()));
            continue;
        }
        if (w->parentWidget() && qobject_cast<QMenuBar*>(w->parentWidget()))
            continue;
        QVERIFY2(
            Ontwerp.contains(vak),
            qPrintable(QStringLiteral("%1 %2: %3 in %4 at %5,%6 %7x%8")
                           .arg(venster->objectName(), QString::fromLatin1(toestand),
                                w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                           .arg(vak.x())
                           .arg(vak.y())
                           .arg(vak.width())
                           .arg(vak.height())));
    }
}

using Omgeving = Spelomgeving;

} // namespace

void tst_Ontwerpvlak::menuMetDeuntjeskeuze()
{
    Omgeving omgeving;
    frmMenu menu(omgeving.muziek);
    menu.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    ControleerZichtbare(&menu, "loaded");
    menu.imgMuziek2_Click();
    QVERIFY(menu.findChild<Kader*>("fraMuziek")->isVisible());
    ControleerZichtbare(&menu, "tune chooser open");
}

void tst_Ontwerpvlak::spellen_data()
{
    QTest::addColumn<int>("nummer");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("game %d", n) << n;
}

void tst_Ontwerpvlak::spellen()
{
    QFETCH(int, nummer);
    Omgeving omgeving;
    std::unique_ptr<frmOefening> spel(MaakSpel(nummer, omgeving.diensten));
    spel->setAttribute(Qt::WA_DeleteOnClose, false);
    spel->show();
    QVERIFY(QTest::qWaitForWindowExposed(spel.get()));
    ControleerZichtbare(spel.get(), "loaded");
    spel->mnuInstellen_Click();
    ControleerZichtbare(spel.get(), "settings panel");
    spel->cmdStart_Click();
    ControleerZichtbare(spel.get(), "playing");
    // The result list appears at the end of a series.
    const QWidget* ontwerp = static_cast<Achtergrondvlak*>(spel->centralWidget())->Ontwerp();
    for (QTreeWidget* lijst : spel->findChildren<QTreeWidget*>()) {
        const QRect vak(lijst->mapTo(ontwerp, QPoint()), lijst->size());
        QVERIFY2(Ontwerp.contains(vak), qPrintable(lijst->objectName()));
    }
    // The game menu opens below the menu bar.
    auto* balk = spel->menuBar();
    for (QMenu* menu : balk->findChildren<QMenu*>())
        QVERIFY2(balk->height() + menu->sizeHint().height() <= Ontwerp.height(),
                 qPrintable(menu->title()));
}

void tst_Ontwerpvlak::spelInEenBreedVenster_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("verloop");
    QTest::newRow("game 1: gradient") << 1 << true;
    QTest::newRow("game 2: grey") << 2 << false;
    QTest::newRow("game 6: gradient") << 6 << true;
}

// A wide window holds the design in its middle, every control where the design has it;
// the screen's backdrop covers the whole window, and the help window stands where it
// stands relative to the design.
void tst_Ontwerpvlak::spelInEenBreedVenster()
{
    QFETCH(int, nummer);
    QFETCH(bool, verloop);
    Omgeving omgeving;
    std::unique_ptr<frmOefening> spel(MaakSpel(nummer, omgeving.diensten));
    spel->setAttribute(Qt::WA_DeleteOnClose, false);
    spel->setWindowState(Qt::WindowNoState);
    spel->setGeometry(0, 0, 1100, 640);
    spel->show();
    QVERIFY(QTest::qWaitForWindowExposed(spel.get()));
    auto* vlak = static_cast<Achtergrondvlak*>(spel->centralWidget());
    QCOMPARE(vlak->width(), 1100);
    const QPoint hoek = vlak->Ontwerp()->pos();
    QCOMPARE(hoek, Schaal::Ontwerphoek(vlak->size()));
    QCOMPARE(hoek.x(), 125);
    QVERIFY(hoek.y() > 0);
    spel->cmdStart_Click();
    ControleerZichtbare(spel.get(), "playing in a wide window");

    const QImage beeld = vlak->grab().toImage();
    const QColor grijs(224, 224, 224);
    for (const QPoint& rand : {QPoint(2, 2), QPoint(1097, 2), QPoint(2, vlak->height() - 3),
                               QPoint(1097, vlak->height() - 3)})
        QCOMPARE(beeld.pixelColor(rand) == grijs, !verloop);

    frmHelp* hulp = frmHelp::Open(nummer, spel.get());
    QCOMPARE(hulp->pos(), hoek + QPoint(3000 / 15, 2400 / 15));
    delete hulp;
}

void tst_Ontwerpvlak::openingsprentLooptDoorTotDeRand_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("prent");
    QTest::addColumn<bool>("tafereel"); // a scene without see-through parts
    QTest::newRow("game 1: the boy, a figure") << 1 << "img03" << false;
    QTest::newRow("game 2: castle by day") << 2 << "img01" << true;
    QTest::newRow("game 3: castle under a rainbow") << 3 << "img02" << true;
    QTest::newRow("game 4: the magician, a figure") << 4 << "img01" << false;
    QTest::newRow("game 5: castle at evening") << 5 << "img01" << true;
    QTest::newRow("game 6: castle at night") << 6 << "img01" << true;
}

// While a scene is the opening picture, the window around it continues the scene's edges:
// beside it each row takes the colour of the scene's edge in that row. Once the game
// starts, the screen's own background is back.
void tst_Ontwerpvlak::openingsprentLooptDoorTotDeRand()
{
    QFETCH(int, nummer);
    QFETCH(QString, prent);
    QFETCH(bool, tafereel);
    Omgeving omgeving;
    std::unique_ptr<frmOefening> spel(MaakSpel(nummer, omgeving.diensten));
    spel->setAttribute(Qt::WA_DeleteOnClose, false);
    spel->setWindowState(Qt::WindowNoState);
    spel->setGeometry(0, 0, 1100, 700);
    spel->show();
    QVERIFY(QTest::qWaitForWindowExposed(spel.get()));
    auto* vlak = static_cast<Achtergrondvlak*>(spel->centralWidget());
    const auto achtergrond = [vlak] {
        QImage beeld(vlak->size(), QImage::Format_RGB32);
        vlak->render(&beeld, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return beeld;
    };
    auto* opening = vlak->Ontwerp()->findChild<QLabel*>(prent);
    QVERIFY(opening && opening->isVisible());
    const QImage tafel = opening->pixmap().toImage().scaled(
        opening->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int y = opening->mapTo(vlak, opening->contentsRect().center()).y();
    const QColor rand = achtergrond().pixelColor(2, y);
    const QColor rechts = achtergrond().pixelColor(vlak->width() - 3, y);
    const auto dichtbij = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <
               40;
    };
    QCOMPARE(dichtbij(rand, tafel.pixelColor(1, tafel.height() / 2)), tafereel);
    QCOMPARE(dichtbij(rechts, tafel.pixelColor(tafel.width() - 2, tafel.height() / 2)), tafereel);

    spel->cmdStart_Click();
    QCOMPARE(achtergrond().pixelColor(2, y) == rand, !tafereel);
}

// The colour of a scene's edge is the middle one of its outermost pixels, softened along
// the edge: a star at the edge does not draw a line across the band.
void tst_Ontwerpvlak::randVanEenTafereel()
{
    QImage nacht(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            nacht.setPixelColor(x, y, QColor(20, 30, 100 + y));
    // A star of 5 x 5 at the left edge, and a bright dot at the top.
    for (int y = 10; y < 15; ++y)
        for (int x = 0; x < 5; ++x)
            nacht.setPixelColor(x, y, Qt::white);
    nacht.setPixelColor(30, 0, Qt::white);
    const Achtergrondvlak::Randen randen = Achtergrondvlak::MaakRanden(nacht);
    QCOMPARE(randen.links.size(), QSize(1, 40));
    QCOMPARE(randen.rechts.size(), QSize(1, 40));
    QCOMPARE(randen.boven.size(), QSize(60, 1));
    QCOMPARE(randen.onder.size(), QSize(60, 1));
    for (int y : {0, 12, 25, 39}) {
        const QColor links = randen.links.pixelColor(0, y);
        // Within the softening's reach of the true colour, the star's row included.
        QVERIFY2(qAbs(links.blue() - (100 + y)) <= 8 && links.red() == 20,
                 qPrintable(QString("%1: %2").arg(y).arg(links.name())));
        QVERIFY(qAbs(randen.rechts.pixelColor(0, y).blue() - (100 + y)) <= 8);
    }
    QCOMPARE(randen.boven.pixelColor(30, 0).red(), 20);
    QVERIFY(randen.onder.pixelColor(30, 0).blue() >= 130);
}

void tst_Ontwerpvlak::hulpvenster()
{
    // It stands on the screen at its own place, over its game.
    frmHelp venster(1);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QVERIFY2(Ontwerp.contains(venster.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(venster.x())
                                                                  .arg(venster.y())
                                                                  .arg(venster.width())
                                                                  .arg(venster.height())));
    ControleerZichtbare(&venster, "scrolling");
}

void tst_Ontwerpvlak::splashOvereenkomstEnAfscheid()
{
    frmIntro splash;
    splash.show();
    QVERIFY(Ontwerp.contains(QRect(QPoint(), splash.size())));
    ControleerZichtbare(&splash, "shown");
    frmGebruik overeenkomst;
    overeenkomst.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&overeenkomst));
    ControleerZichtbare(&overeenkomst, "shown");
    frmEinde afscheid(QStringLiteral("Annelies-Marieke"));
    afscheid.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&afscheid));
    ControleerZichtbare(&afscheid, "shown");
}

void tst_Ontwerpvlak::berichtvenster()
{
    // The longest message of the program, as the message boxes show it.
    QMessageBox venster(QMessageBox::Information,
                        QStringLiteral("PROFICIAT ! EEN PRIMA RESULTAAT !"),
                        QStringLiteral("Je hebt alle 10 oefeningen JUIST opgelost.\n\nNog een "
                                       "keertje ? Kies in het Menu 'Opnieuw beginnen'."),
                        QMessageBox::Ok);
    venster.setTextFormat(Qt::PlainText);
    QVERIFY(venster.sizeHint().width() <= Ontwerp.width());
    QVERIFY(venster.sizeHint().height() <= Ontwerp.height());
}

QTEST_MAIN(tst_Ontwerpvlak)
#include "tst_Ontwerpvlak.moc"
