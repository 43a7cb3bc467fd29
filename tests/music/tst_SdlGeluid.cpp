#include "music/Geluidskaart.h"
#include "music/Geluidsopstart.h"
#include "music/Klankbank.h"
#include "music/Klankmodule.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace
{

QByteArray Lengte(quint32 n)
{
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// A one-track MIDI file: piano, a C major chord and a short rising line of four notes,
// each `wacht` ticks of a 96-tick beat at 120 beats a minute (0x60: two seconds in all).
QByteArray KleineMidi(char wacht = 0x60)
{
    QByteArray spoor;
    auto gebeurtenis = [&spoor](char wacht, std::initializer_list<int> bytes) {
        spoor.append(wacht);
        for (int b : bytes)
            spoor.append(char(b));
    };
    gebeurtenis(0, {0xC0, 0});
    for (int toon : {60, 64, 67})
        gebeurtenis(0, {0x90, toon, 110});
    for (int toon : {72, 74, 76, 77}) {
        gebeurtenis(0, {0x91, toon, 110});
        gebeurtenis(wacht, {0x81, toon, 0});
    }
    for (int toon : {60, 64, 67})
        gebeurtenis(0, {0x80, toon, 0});
    gebeurtenis(0, {0xFF, 0x2F, 0});
    QByteArray midi("MThd");
    midi += Lengte(6);
    midi += QByteArray("\x00\x00\x00\x01\x00\x60", 6);
    midi += "MTrk" + Lengte(quint32(spoor.size())) + spoor;
    return midi;
}

// A quarter second of a loud 440 Hz tone, 16-bit mono.
QByteArray KleineWav()
{
    constexpr int Frequentie = 22050;
    QByteArray data;
    for (int i = 0; i < Frequentie / 4; ++i) {
        const qint16 monster = qint16(12000 * std::sin(2 * M_PI * 440 * i / Frequentie));
        data.append(reinterpret_cast<const char*>(&monster), 2);
    }
    auto klein = [](quint32 n, int bytes) {
        QByteArray b(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            b[i] = char((n >> (8 * i)) & 0xFF);
        return b;
    };
    QByteArray wav("RIFF");
    wav += klein(quint32(36 + data.size()), 4) + "WAVEfmt " + klein(16, 4) + klein(1, 2) +
           klein(1, 2) + klein(Frequentie, 4) + klein(Frequentie * 2, 4) + klein(2, 2) +
           klein(16, 2) + "data" + klein(quint32(data.size()), 4) + data;
    return wav;
}

bool Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

} // namespace

class tst_SdlGeluid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tuneAndEffectAreHeard();
    void newEffectCutsOffTheOld();
    void brokenTuneStaysSilent_data();
    void brokenTuneStaysSilent();
    void brokenEffectStaysSilent();
    void playCountIsTheMidiPlayersOwn();
    void opensOffTheUserInterfaceThread();
    void noDeviceFallsBackToSilence();

private:
    // True once the device output holds a clearly audible sample after byte `vanaf`.
    bool Hoorbaar(qint64 vanaf) const;
    // The channels sounding now; none while the device rests.
    int Klinkend() const;
    QString KlankbankPad() const { return Klankbank::Pad(QCoreApplication::applicationDirPath()); }
    qint64 Uitvoergrootte() const { return QFileInfo(Uitvoer).size(); }

    QTemporaryDir Map;
    QString Uitvoer;
    std::unique_ptr<Geluidskaart> Kaart;
};

void tst_SdlGeluid::initTestCase()
{
    QVERIFY(Map.isValid());
    QVERIFY(Schrijf(Map.filePath("deuntje.mid"), KleineMidi()));
    QVERIFY(Schrijf(Map.filePath("kort.mid"), KleineMidi(0x0C)));
    QVERIFY(Schrijf(Map.filePath("goed2.wav"), KleineWav()));
    QVERIFY(Schrijf(Map.filePath("fout.wav"), KleineWav()));
    QVERIFY(QDir().mkdir(Map.filePath("kapot")));
    const QByteArray rommel(4000, char(0xA7));
    for (const char* naam : {"kapot/deuntje.mid", "kapot/goed2.wav", "kapot/fout.wav"})
        QVERIFY(Schrijf(Map.filePath(naam), rommel));
    QVERIFY(Schrijf(Map.filePath("kapot/binnenin.mid"), KleineMidi().left(14) + rommel));

    // SDL's disk driver writes what the device would play into a file, in real time.
    Uitvoer = Map.filePath("uitvoer.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Uitvoer));
    Kaart = std::make_unique<Geluidskaart>();
    QVERIFY(Kaart->IsOpen());
    QCOMPARE(QString(SDL_GetCurrentAudioDriver()), QString("disk"));
}

void tst_SdlGeluid::cleanupTestCase()
{
    Kaart.reset();
}

int tst_SdlGeluid::Klinkend() const
{
    int klinkend = 0;
    Kaart->AlsOpen([&klinkend] { klinkend = Mix_Playing(-1); });
    return klinkend;
}

bool tst_SdlGeluid::Hoorbaar(qint64 vanaf) const
{
    QFile f(Uitvoer);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(vanaf & ~qint64(1)))
        return false;
    const QByteArray data = f.readAll();
    const auto* monsters = reinterpret_cast<const qint16*>(data.constData());
    for (qsizetype i = 0; i < data.size() / 2; ++i)
        if (std::abs(int(monsters[i])) > 1000)
            return true;
    return false;
}

// A MIDI tune and an effect both reach the device, and they play side by side.
void tst_SdlGeluid::tuneAndEffectAreHeard()
{
    SdlMediaSpeler speler(*Kaart, KlankbankPad());
    speler.ZetBestand(Map.filePath("deuntje.mid"));
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));
    qint64 vanaf = Uitvoergrootte();
    speler.Speel();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    QTRY_VERIFY_WITH_TIMEOUT(Hoorbaar(vanaf), 3000);

    SdlGeluid geluid(*Kaart, Map.path());
    geluid.Speel(Geluid::Effect::Goed);
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    QCOMPARE(Klinkend(), 1);

    speler.Stop();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));
    Kaart->AlsOpen([] { Mix_HaltChannel(-1); });
    vanaf = Uitvoergrootte();
    geluid.Speel(Geluid::Effect::Fout);
    QTRY_VERIFY_WITH_TIMEOUT(Hoorbaar(vanaf), 3000);
    Kaart->AlsOpen([] { Mix_HaltChannel(-1); });
}

// One fixed channel: a new effect replaces the one still sounding.
void tst_SdlGeluid::newEffectCutsOffTheOld()
{
    SdlGeluid geluid(*Kaart, Map.path());
    geluid.Speel(Geluid::Effect::Fout);
    geluid.Speel(Geluid::Effect::Goed);
    geluid.Speel(Geluid::Effect::Fout);
    QCOMPARE(Klinkend(), 1);
    Kaart->AlsOpen([] { Mix_HaltChannel(-1); });
}

// A missing or garbled tune leaves the player stopped, and every call returns at once.
void tst_SdlGeluid::brokenTuneStaysSilent_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<bool>("meteenGestopt");
    QTest::newRow("ontbreekt") << "weg/deuntje.mid" << true;
    QTest::newRow("rommel") << "kapot/deuntje.mid" << true;
    QTest::newRow("kop zonder inhoud") << "kapot/binnenin.mid" << false;
}

void tst_SdlGeluid::brokenTuneStaysSilent()
{
    QFETCH(QString, bestand);
    QFETCH(bool, meteenGestopt);
    QElapsedTimer klok;
    klok.start();
    SdlMediaSpeler speler(*Kaart, KlankbankPad());
    speler.ZetBestand(Map.filePath(bestand));
    speler.ZetAantalKeer(20);
    speler.Speel();
    QVERIFY2(klok.elapsed() < 1000, qPrintable(QString::number(klok.elapsed())));
    if (meteenGestopt)
        QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));
    // A file with a MIDI header and a broken body is found out only while it plays,
    // each of the 20 plays failing at once.
    QTRY_COMPARE_WITH_TIMEOUT(speler.Toestand(), int(MediaSpeler::Gestopt), 4000);
    speler.Stop();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));

    // A good file afterwards plays as usual.
    speler.ZetBestand(Map.filePath("deuntje.mid"));
    speler.Speel();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    speler.Stop();
}

// Missing or garbled effect files stay silent and do not stop the program.
void tst_SdlGeluid::brokenEffectStaysSilent()
{
    for (const char* map : {"weg", "kapot"}) {
        SdlGeluid geluid(*Kaart, Map.filePath(map));
        for (auto effect : {Geluid::Effect::Goed, Geluid::Effect::Fout, Geluid::Effect::Applaus})
            geluid.Speel(effect);
        QCOMPARE(Klinkend(), 0);
    }
}

// The play count is the MIDI player's own: each play more of the quarter-second tune adds a
// quarter second before the player stops by itself (after the last notes have died away).
// Played again, the tune starts from the top and counts anew.
void tst_SdlGeluid::playCountIsTheMidiPlayersOwn()
{
    SdlMediaSpeler speler(*Kaart, KlankbankPad());
    speler.ZetBestand(Map.filePath("kort.mid"));
    QList<qint64> duur;
    for (int keer : {1, 4}) {
        speler.ZetAantalKeer(keer);
        QElapsedTimer klok;
        klok.start();
        speler.Speel();
        QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
        QTRY_COMPARE_WITH_TIMEOUT(speler.Toestand(), int(MediaSpeler::Gestopt), 10000);
        duur << klok.elapsed();
    }
    QVERIFY2(duur[1] - duur[0] >= 500, qPrintable(QString("%1 %2").arg(duur[0]).arg(duur[1])));
}

// The whole sound side opens on a helper thread, through the sound library beside the
// program: the player reports "opening" until the user-interface thread takes the
// handover, then the tune asked for meanwhile is heard, and the effects beside it.
void tst_SdlGeluid::opensOffTheUserInterfaceThread()
{
    Kaart.reset();
    QCOMPARE(Klankmodule::ProgrammaMap(), QCoreApplication::applicationDirPath());
    Geluidsopstart opstart(&Klankmodule::Open);
    QSignalSpy geopend(&opstart, &Geluidsopstart::Geopend);
    opstart.Speler().ZetBestand(Map.filePath("deuntje.mid"));
    opstart.Speler().Speel();
    QCOMPARE(opstart.Speler().Toestand(), int(MediaSpeler::Opent));
    QVERIFY(geopend.wait(5000));
    QCOMPARE(QString(SDL_GetCurrentAudioDriver()), QString("disk"));
    QCOMPARE(opstart.Speler().Toestand(), int(MediaSpeler::Speelt));
    QTRY_VERIFY_WITH_TIMEOUT(Hoorbaar(0), 3000);
    opstart.Speel(Geluid::Effect::Goed);
    // The device has just woken for the effect, so its channels are there.
    QCOMPARE(Mix_Playing(-1), 1);
}

// Without a usable sound card the program still opens a (silent) device.
void tst_SdlGeluid::noDeviceFallsBackToSilence()
{
    Kaart.reset();
    qputenv("SDL_AUDIODRIVER", "geen_geluidskaart");
    Geluidskaart kaart;
    QVERIFY(kaart.IsOpen());
    QCOMPARE(QString(SDL_GetCurrentAudioDriver()), QString("dummy"));
    SdlMediaSpeler speler(kaart, KlankbankPad());
    speler.ZetBestand(Map.filePath("deuntje.mid"));
    speler.Speel();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
    speler.Stop();
}

QTEST_GUILESS_MAIN(tst_SdlGeluid)
#include "tst_SdlGeluid.moc"
