#include "app/Toepassing.h"
#include "app/frmIntro.h"
#include "exercise/frmOefening.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepOpslag.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "games/Spellen.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <malloc.h>
#include <memory>

namespace
{

// Heap in use, large blocks included. With the threshold below, every block of 128 KiB or
// more (a screen's pictures) is mapped on its own and leaves the figure the moment it is
// freed, instead of lingering as free room inside the heap.
qint64 InGebruik()
{
    const struct mallinfo2 stand = mallinfo2();
    return static_cast<qint64>(stand.uordblks + stand.hblkhd);
}

// Also hands out what the window system has queued meanwhile (showing, hiding, painting):
// a queue that never empties would itself be a heap that grows.
void RuimAllesOp()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rounds that fill what a round may fill once (glyphs, layouts, the allocator's own stock of
// freed blocks), and the rounds that are measured.
constexpr int Opwarmen = 2;
constexpr int Rondes = 10;
// What the measured rounds together may leave. A game screen that leaves the pictures of its
// drawn controls in Qt's cache loses more than that in 2 rounds, a help window in 4. (That
// cache also trims itself every half minute: the rounds stay quick, so it shows all.)
constexpr qint64 Grens = 40 * 1024;

} // namespace

// Every game screen and help window, made anew for each opening, gives back what it took when
// it closes, also what Qt kept for it on the side: over many rounds of open, play and close,
// the heap stays level.
class tst_Schermgeheugen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void schermLaatNietsAchter_data();
    void schermLaatNietsAchter();

private:
    // One round of opening, using and closing a screen from the menu.
    void Spelronde(int spel);
    void Hulpronde();

    NepSpeler Speler;
    NepToeval Toeval;
    NepMeldingen Meldingen;
    NepGeluid Geluid;
    NepOpslag Opslag;
    std::unique_ptr<Toepassing> App;
};

void tst_Schermgeheugen::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator keeps freed blocks aside and glibc's heap figures do not "
          "see it: there is no heap to measure");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer's allocator keeps freed blocks aside and glibc's heap figures do not "
          "see it: there is no heap to measure");
#endif
#endif
    QVERIFY(mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1);
    QApplication::setStyle(QStringLiteral("Fusion"));
    App = std::make_unique<Toepassing>(
        Speler, Toeval, Meldingen, Geluid, Opslag, [] {}, MaakSpel);
    App->Start();
    App->Intro()->Timer1_Timer();
    RuimAllesOp();
    QVERIFY(App->Menu());
    // Whatever the first screens of a run fill once, filled before anything is measured.
    for (int ronde = 0; ronde < Opwarmen; ++ronde) {
        for (int spel = 1; spel <= 6; ++spel)
            Spelronde(spel);
        Hulpronde();
    }
}

void tst_Schermgeheugen::cleanupTestCase()
{
    App.reset();
    RuimAllesOp();
}

void tst_Schermgeheugen::Spelronde(int spel)
{
    frmMenu* menu = App->Menu();
    menu->img01_Click(spel - 1);
    QPointer<frmOefening> scherm = App->Spel();
    QVERIFY(scherm);
    // grab() draws every control as the screen would show it.
    scherm->grab();
    scherm->cmdStart_Click();
    scherm->grab();
    scherm->mnuInstellen_Click();
    scherm->grab();
    scherm->mnuAfsluiten_Click();
    RuimAllesOp();
    QVERIFY(!scherm);
    menu->grab();
}

void tst_Schermgeheugen::Hulpronde()
{
    QPointer<frmHelp> hulp = frmHelp::Open(1, App->Menu());
    for (int tik = 0; tik < 10; ++tik)
        hulp->tmrVeld_Timer();
    hulp->grab();
    // "Sluiten" drawn as it shows after a whole pass, without scrolling through one.
    hulp->findChild<QPushButton*>(QStringLiteral("cmdEinde"))->grab();
    hulp->close();
    RuimAllesOp();
    QVERIFY(!hulp);
    App->Menu()->grab();
}

void tst_Schermgeheugen::schermLaatNietsAchter_data()
{
    QTest::addColumn<int>("spel"); // 0: a help window
    for (int spel = 1; spel <= 6; ++spel)
        QTest::addRow("spel %d", spel) << spel;
    QTest::newRow("hulp") << 0;
}

void tst_Schermgeheugen::schermLaatNietsAchter()
{
    QFETCH(int, spel);
    const auto ronde = [this, spel] {
        if (spel > 0)
            Spelronde(spel);
        else
            Hulpronde();
    };
    for (int i = 0; i < Opwarmen; ++i)
        ronde();
    const qint64 voor = InGebruik();
    for (int i = 0; i < Rondes; ++i) {
        ronde();
        if (QTest::currentTestFailed())
            return;
    }
    const qint64 groei = InGebruik() - voor;
    QVERIFY2(groei < Grens, qPrintable(QStringLiteral("%1 rounds left %2 KiB behind")
                                           .arg(Rondes)
                                           .arg(groei / 1024.0, 0, 'f', 1)));
}

QTEST_MAIN(tst_Schermgeheugen)
#include "tst_Schermgeheugen.moc"
