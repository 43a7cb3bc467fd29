#include "fakes/NepGeluid.h"
#include "fakes/NepSpeler.h"
#include "music/Geluidsopstart.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

namespace
{

// What a test's helper thread "opens": a scripted player and effects. It notes the thread
// it was made on, and its end.
class NepKlank : public Geluidsopstart::Klank
{
public:
    explicit NepKlank(std::atomic<bool>* weg) : Weg(weg) { Draad = std::this_thread::get_id(); }
    ~NepKlank() override { *Weg = true; }
    MediaSpeler& Speler() override { return Spelertje; }
    Geluid& Effecten() override { return Effectjes; }

    NepSpeler Spelertje;
    NepGeluid Effectjes;
    std::thread::id Draad;
    std::atomic<bool>* Weg;
};

} // namespace

class tst_Geluidsopstart : public QObject
{
    Q_OBJECT

private slots:
    void opensOnAHelperThreadAndHandsOver();
    void nothingToOpenLeavesSilence();
    void endingWhileStillOpeningWaitsAndCloses();
};

// The user-interface thread goes on while the helper opens; the handover runs on the
// user-interface thread and starts what was asked meanwhile; effects are heard only after it.
void tst_Geluidsopstart::opensOnAHelperThreadAndHandsOver()
{
    std::promise<void> los;
    std::atomic<bool> weg{false};
    NepKlank* klank = nullptr;
    auto opstart =
        std::make_unique<Geluidsopstart>([&weg, &klank, wacht = los.get_future().share()] {
            wacht.wait();
            auto nieuw = std::make_unique<NepKlank>(&weg);
            klank = nieuw.get();
            return std::unique_ptr<Geluidsopstart::Klank>(std::move(nieuw));
        });
    QSignalSpy geopend(opstart.get(), &Geluidsopstart::Geopend);
    MediaSpeler& speler = opstart->Speler();
    speler.ZetBestand("/Geluid/cooleys.mid");
    speler.Speel();
    opstart->Speel(Geluid::Effect::Goed);
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Opent));
    QCoreApplication::processEvents();
    QCOMPARE(geopend.count(), 0);

    los.set_value();
    QVERIFY(geopend.wait(5000));
    QVERIFY(klank);
    QVERIFY(klank->Draad != std::this_thread::get_id());
    QCOMPARE(klank->Spelertje.Log, (QStringList{"bestand cooleys.mid", "speel"}));
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    QVERIFY(klank->Effectjes.Gespeeld.isEmpty());
    opstart->Speel(Geluid::Effect::Fout);
    QCOMPARE(klank->Effectjes.Gespeeld, QList<Geluid::Effect>{Geluid::Effect::Fout});

    opstart.reset();
    QVERIFY(weg);
}

// No sound card at all: the player stays stopped, effects silent, and the program goes on.
void tst_Geluidsopstart::nothingToOpenLeavesSilence()
{
    Geluidsopstart opstart([] { return std::unique_ptr<Geluidsopstart::Klank>(); });
    QSignalSpy geopend(&opstart, &Geluidsopstart::Geopend);
    opstart.Speler().ZetBestand("/Geluid/cooleys.mid");
    opstart.Speler().Speel();
    QVERIFY(geopend.wait(5000));
    QCOMPARE(opstart.Speler().Toestand(), int(MediaSpeler::Gestopt));
    opstart.Speler().Speel();
    opstart.Speel(Geluid::Effect::Applaus);
    QCOMPARE(opstart.Speler().Toestand(), int(MediaSpeler::Gestopt));
}

// The program may end before the sound is open: the end waits for the helper, closes what
// it opened, and leaves a silent player behind.
void tst_Geluidsopstart::endingWhileStillOpeningWaitsAndCloses()
{
    std::atomic<bool> weg{false};
    std::promise<void> los;
    auto opstart = std::make_unique<Geluidsopstart>([&weg, wacht = los.get_future().share()] {
        wacht.wait();
        return std::unique_ptr<Geluidsopstart::Klank>(std::make_unique<NepKlank>(&weg));
    });
    std::thread laat([&los] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        los.set_value();
    });
    opstart.reset();
    laat.join();
    QVERIFY(weg);
    // The queued handover never runs for the object that is gone.
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(tst_Geluidsopstart)
#include "tst_Geluidsopstart.moc"
