#include "music/Geluidskaart.h"
#include "music/Klankbank.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <SDL2/SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace
{

using Klok = std::chrono::steady_clock;

// SDL names the audio device's thread "SDLAudioP<n>".
int AudioDraden()
{
    int draden = 0;
    const QDir taken(QStringLiteral("/proc/self/task"));
    for (const QString& taak : taken.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile naam(taken.filePath(taak + "/comm"));
        if (naam.open(QIODevice::ReadOnly) && naam.readAll().startsWith("SDLAudio"))
            ++draden;
    }
    return draden;
}

} // namespace

class tst_Geluidskaart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rustInStilteEnWaaktVoorEenEffect();
    void muziekHoudtHetApparaatWakker();
    void effectKomtSnelUitDeMenger();
    void effectVerlaatDeMengerZoalsGeladen();

private:
    // Milliseconds from the call to play an effect to the first buffer leaving the mixer
    // with a sample that is not silent; -1 when none comes within a second.
    double Wachttijd(Geluid::Effect effect);
    // Waits until the device has rested or has mixed `buffers` silent buffers in a row.
    bool Stil(int buffers);

    std::unique_ptr<Geluidskaart> Kaart;
    std::unique_ptr<SdlGeluid> Effecten;
    std::atomic<bool> Wacht{false};
    std::mutex OpnameSlot;
    bool Opnemen = false;
    QByteArray Opname;
    std::atomic<int> StilleBuffers{0};
    Klok::time_point Gehoord;
};

void tst_Geluidskaart::init()
{
    Kaart = std::make_unique<Geluidskaart>();
    QVERIFY(Kaart->IsOpen());
    Effecten =
        std::make_unique<SdlGeluid>(*Kaart, QCoreApplication::applicationDirPath() + "/Geluid");
    Kaart->ZetLuisteraar([this](const std::uint8_t* stroom, int lengte) {
        const auto* monsters = reinterpret_cast<const qint16*>(stroom);
        const bool stil = std::all_of(monsters, monsters + lengte / 2,
                                      [](qint16 monster) { return monster == 0; });
        StilleBuffers = stil ? StilleBuffers + 1 : 0;
        {
            std::lock_guard<std::mutex> slot(OpnameSlot);
            if (Opnemen)
                Opname.append(reinterpret_cast<const char*>(stroom), lengte);
        }
        if (!stil && Wacht) {
            Gehoord = Klok::now();
            Wacht = false;
        }
    });
}

void tst_Geluidskaart::cleanup()
{
    Effecten.reset();
    Kaart.reset();
}

double tst_Geluidskaart::Wachttijd(Geluid::Effect effect)
{
    Wacht = true;
    const auto start = Klok::now();
    Effecten->Speel(effect);
    const auto einde = start + std::chrono::seconds(1);
    while (Wacht && Klok::now() < einde)
        QTest::qSleep(1);
    if (Wacht)
        return -1;
    return std::chrono::duration<double, std::milli>(Gehoord - start).count();
}

bool tst_Geluidskaart::Stil(int buffers)
{
    const auto einde = Klok::now() + std::chrono::seconds(2);
    while (Klok::now() < einde) {
        if (Kaart->Rust() || StilleBuffers >= buffers)
            return true;
        QTest::qSleep(1);
    }
    return false;
}

// With nothing to play the device closes and SDL's audio thread ends; an effect opens it
// again and is heard, and a second after the effect it rests again.
void tst_Geluidskaart::rustInStilteEnWaaktVoorEenEffect()
{
    QCOMPARE(AudioDraden(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), Geluidskaart::RustNaMs + 2000);
    QCOMPARE(AudioDraden(), 0);

    QVERIFY(Wachttijd(Geluid::Effect::Fout) >= 0);
    QVERIFY(!Kaart->Rust());
    QCOMPARE(AudioDraden(), 1);
    // fout.wav lasts 0.8 s: the device stays open while it sounds.
    QTest::qWait(Geluidskaart::RustNaMs / 2);
    QVERIFY(!Kaart->Rust());
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), 800 + Geluidskaart::RustNaMs + 2000);
    QCOMPARE(AudioDraden(), 0);
}

// A playing tune keeps the device open past the rest time, from rest and through its pauses;
// once stopped, the device rests.
void tst_Geluidskaart::muziekHoudtHetApparaatWakker()
{
    SdlMediaSpeler speler(*Kaart, Klankbank::Pad(QCoreApplication::applicationDirPath()));
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), Geluidskaart::RustNaMs + 2000);
    speler.ZetBestand(QCoreApplication::applicationDirPath() + "/Geluid/furelise2.mid");
    StilleBuffers = 0;
    Wacht = true;
    speler.Speel();
    QVERIFY(!Kaart->Rust());
    QTRY_VERIFY_WITH_TIMEOUT(!Wacht, 2000);
    QTest::qWait(Geluidskaart::RustNaMs * 3 / 2);
    QVERIFY(!Kaart->Rust());
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    speler.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), Geluidskaart::RustNaMs + 2000);
}

// From the call to play an effect to its first sound leaving the mixer, with the device
// resting and with it running: under 60 ms either way (the median of five; the answer
// sound's aim of 30 ms is measured in the whole program by bench/meet.sh).
void tst_Geluidskaart::effectKomtSnelUitDeMenger()
{
    QList<double> rustend, lopend;
    for (int keer = 0; keer < 5; ++keer) {
        QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), Geluidskaart::RustNaMs + 2000);
        rustend << Wachttijd(Geluid::Effect::Goed);
        // Open and silent: cut the effect off and play the next one at any moment of a buffer.
        Kaart->AlsOpen([] { Mix_HaltChannel(-1); });
        StilleBuffers = 0;
        QVERIFY(Stil(2));
        QVERIFY(!Kaart->Rust());
        QTest::qSleep(int(QRandomGenerator::global()->bounded(20)));
        lopend << Wachttijd(Geluid::Effect::Fout);
        Kaart->AlsOpen([] { Mix_HaltChannel(-1); });
    }
    QVERIFY(!rustend.contains(-1) && !lopend.contains(-1));
    std::sort(rustend.begin(), rustend.end());
    std::sort(lopend.begin(), lopend.end());
    QString tekst;
    QDebug(&tekst).nospace() << "ms tot het eerste geluid, rustend " << rustend << ", lopend "
                             << lopend << " (buffer " << Kaart->Buffer() << " beelden bij "
                             << Kaart->Frequentie() << " Hz)";
    qInfo().noquote() << tekst;
    QVERIFY2(rustend[2] < 60, qPrintable(tekst));
    QVERIFY2(lopend[2] < 60, qPrintable(tekst));
}

// The effect leaves the mixer sample for sample as SDL_mixer loads it from its file, from its
// first sound to its end: nothing cut off, nothing changed by keeping it in a smaller buffer.
void tst_Geluidskaart::effectVerlaatDeMengerZoalsGeladen()
{
    const QString pad = QCoreApplication::applicationDirPath() + "/Geluid/fout.wav";
    QByteArray verwacht;
    QVERIFY(Kaart->Wek([&verwacht, &pad] {
        Mix_Chunk* stuk = Mix_LoadWAV(QFile::encodeName(pad).constData());
        if (stuk)
            verwacht = QByteArray(reinterpret_cast<const char*>(stuk->abuf), int(stuk->alen));
        Mix_FreeChunk(stuk);
    }));
    QVERIFY(verwacht.size() > 22050);
    {
        std::lock_guard<std::mutex> slot(OpnameSlot);
        Opnemen = true;
    }
    Effecten->Speel(Geluid::Effect::Fout);
    QTRY_VERIFY_WITH_TIMEOUT(Kaart->Rust(), 800 + Geluidskaart::RustNaMs + 2000);
    std::lock_guard<std::mutex> slot(OpnameSlot);
    Opnemen = false;
    // Both from their first sound on (whole stereo frames of 16-bit samples).
    auto vanafGeluid = [](const QByteArray& data) {
        const auto* monsters = reinterpret_cast<const qint16*>(data.constData());
        qsizetype eerste = 0;
        while (eerste < data.size() / 2 && monsters[eerste] == 0)
            ++eerste;
        return data.mid(eerste / 2 * 4);
    };
    const QByteArray gehoord = vanafGeluid(Opname);
    verwacht = vanafGeluid(verwacht);
    QVERIFY2(gehoord.size() >= verwacht.size(),
             qPrintable(QString("%1 < %2").arg(gehoord.size()).arg(verwacht.size())));
    QVERIFY(gehoord.left(verwacht.size()) == verwacht);
    QVERIFY(gehoord.mid(verwacht.size()).count('\0') == gehoord.size() - verwacht.size());
}

QTEST_GUILESS_MAIN(tst_Geluidskaart)
#include "tst_Geluidskaart.moc"
