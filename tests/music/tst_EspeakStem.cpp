#include "music/EspeakStem.h"
#include "music/Geluidskaart.h"
#include "spraak/Uitspraak.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

// The real voice: espeak-ng's Dutch voice renders the words and they leave the program's own
// mixer as sound. SDL's disk driver stands for the sound card (a file, written a little
// faster than real time), so the test hears what a child would without a card.
class tst_EspeakStem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eenVraagKlinktEnMeldtZijnEinde();
    void naDeRustVanHetApparaatWeerTeHoren();
    void muziekGaatZachterTijdensHetSpreken();
    void zonderGeluidskaartNietBeschikbaar();

private:
    // Waits for the voice to report the end of an utterance, at most `ms`.
    bool WachtOpEinde(int ms);

    QTemporaryDir Map;
    std::unique_ptr<Geluidskaart> Kaart;
    std::mutex Slot;
    std::condition_variable Sein;
    QList<int> Einden;
    std::atomic<int> Luidst{0};
    // The first sample of the last buffer out of the mixer.
    std::atomic<int> Laatste{-1};
    // Waits until a buffer leaves the mixer beginning with `waarde`, at most five seconds.
    bool WachtOpMonster(int waarde);
};

void tst_EspeakStem::initTestCase()
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Map.filePath("geluid.raw")));
    // One millisecond for every buffer of 23 ms: the speech is over in a tenth of its time.
    qputenv("SDL_DISKAUDIODELAY", "1");
}

void tst_EspeakStem::init()
{
    Kaart = std::make_unique<Geluidskaart>();
    QVERIFY(Kaart->IsOpen());
    Luidst = 0;
    Laatste = -1;
    Einden.clear();
    Kaart->ZetLuisteraar([this](const std::uint8_t* stroom, int lengte) {
        const auto* monsters = reinterpret_cast<const std::int16_t*>(stroom);
        int luidst = 0;
        for (int i = 0; i < lengte / 2; ++i)
            luidst = std::max(luidst, std::abs(int(monsters[i])));
        if (luidst > Luidst)
            Luidst = luidst;
        std::lock_guard<std::mutex> slot(Slot);
        Laatste = lengte >= 2 ? monsters[0] : 0;
        Sein.notify_all();
    });
}

void tst_EspeakStem::cleanup()
{
    Kaart.reset();
}

bool tst_EspeakStem::WachtOpMonster(int waarde)
{
    std::unique_lock<std::mutex> slot(Slot);
    return Sein.wait_for(slot, std::chrono::seconds(5),
                         [this, waarde] { return Laatste == waarde; });
}

bool tst_EspeakStem::WachtOpEinde(int ms)
{
    std::unique_lock<std::mutex> slot(Slot);
    return Sein.wait_for(slot, std::chrono::milliseconds(ms), [this] { return !Einden.isEmpty(); });
}

// A question in words sounds, loud enough to hear, and its end is reported with its number.
void tst_EspeakStem::eenVraagKlinktEnMeldtZijnEinde()
{
    EspeakStem stem(*Kaart);
    QVERIFY(!Kaart->Stil());
    QVERIFY(stem.Beschikbaar());
    stem.ZetEinde([this](int nummer) {
        std::lock_guard<std::mutex> slot(Slot);
        Einden << nummer;
        Sein.notify_all();
    });
    stem.Spreek(7, Uitspraak::Tekst("hoeveel is 7 x 8"));
    QVERIFY(WachtOpEinde(20000));
    QCOMPARE(Einden, QList<int>{7});
    QVERIFY2(Luidst > 2000, qPrintable(QString::number(Luidst)));
    stem.ZetEinde({});
}

// After the device has rested (nothing sounded for a second), the voice wakes it, sounds and
// reports its end again.
void tst_EspeakStem::naDeRustVanHetApparaatWeerTeHoren()
{
    EspeakStem stem(*Kaart);
    stem.ZetEinde([this](int nummer) {
        std::lock_guard<std::mutex> slot(Slot);
        Einden << nummer;
        Sein.notify_all();
    });
    stem.Spreek(1, QStringLiteral("goed zo"));
    QVERIFY(WachtOpEinde(20000));
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), Geluidskaart::RustNaMs + 5000);
    {
        std::lock_guard<std::mutex> slot(Slot);
        Einden.clear();
        Luidst = 0;
    }
    stem.Spreek(2, Uitspraak::Tekst("56 : 7"));
    QVERIFY(WachtOpEinde(20000));
    QCOMPARE(Einden, QList<int>{2});
    QVERIFY(Luidst > 2000);
    stem.ZetEinde({});
}

// While the voice speaks, the music is a quarter as loud; after, as loud as before.
void tst_EspeakStem::muziekGaatZachterTijdensHetSpreken()
{
    struct Vast : Geluidskaart::Muziekbron {
        bool Vul(std::uint8_t* stroom, int lengte) override
        {
            auto* monsters = reinterpret_cast<std::int16_t*>(stroom);
            std::fill(monsters, monsters + lengte / 2, std::int16_t(8000));
            return true;
        }
    } muziek;
    Kaart->ZetMuziekDemping(true);
    Kaart->ZetMuziek(&muziek);
    QVERIFY(WachtOpMonster(2000));
    Kaart->ZetMuziekDemping(false);
    QVERIFY(WachtOpMonster(8000));
    Kaart->ZetMuziek(nullptr);
}

// On SDL's silent driver nothing would be heard: the voice is not available, and a clock
// that asks it need not wait.
void tst_EspeakStem::zonderGeluidskaartNietBeschikbaar()
{
    Kaart.reset();
    qputenv("SDL_AUDIODRIVER", "dummy");
    Kaart = std::make_unique<Geluidskaart>();
    EspeakStem stem(*Kaart);
    QVERIFY(Kaart->Stil());
    QVERIFY(!stem.Beschikbaar());
    qputenv("SDL_AUDIODRIVER", "disk");
}

QTEST_GUILESS_MAIN(tst_EspeakStem)
#include "tst_EspeakStem.moc"
