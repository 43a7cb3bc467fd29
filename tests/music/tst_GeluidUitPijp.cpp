#include "fakes/Pijp.h"
#include "music/Geluidskaart.h"
#include "music/Klankbank.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

#include <SDL2/SDL_mixer.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// Named pipes in place of the tunes and the effects count as missing files: the player
// stays silent and stopped, and nothing waits for a writer that never comes.
class tst_GeluidUitPijp : public QObject
{
    Q_OBJECT
private slots:
    void pijpenBlijvenStil();
};

void tst_GeluidUitPijp::pijpenBlijvenStil()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    Geluidskaart kaart;
    std::vector<std::unique_ptr<Pijp>> pijpen;
    for (const char* naam : {"goed2.wav", "fout.wav", "applaus2.wav", "pipeswed.mid"}) {
        pijpen.push_back(std::make_unique<Pijp>(map.filePath(QString::fromLatin1(naam))));
        QVERIFY(pijpen.back()->Gemaakt);
    }
    QElapsedTimer klok;
    klok.start();
    SdlGeluid geluid(kaart, map.path());
    for (auto effect : {Geluid::Effect::Goed, Geluid::Effect::Fout, Geluid::Effect::Applaus})
        geluid.Speel(effect);
    SdlMediaSpeler speler(kaart, Klankbank::Pad(QCoreApplication::applicationDirPath()));
    speler.ZetBestand(map.filePath("pipeswed.mid"));
    speler.Speel();
    QVERIFY2(klok.elapsed() < 1000, qPrintable(QString::number(klok.elapsed())));
    int klinkend = 0;
    kaart.AlsOpen([&klinkend] { klinkend = Mix_Playing(-1); });
    QCOMPARE(klinkend, 0);
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));
}

QTEST_GUILESS_MAIN(tst_GeluidUitPijp)
#include "tst_GeluidUitPijp.moc"
