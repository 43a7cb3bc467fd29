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
