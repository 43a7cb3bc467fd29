#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "music/OpenendeSpeler.h"
#include "music/frmMuziek.h"

#include <QtTest>

#include <functional>

class tst_OpenendeSpeler : public QObject
{
    Q_OBJECT

private slots:
    void operationsKeepTheirMeaningWhileOpening_data();
    void operationsKeepTheirMeaningWhileOpening();
    void afterTheHandoverCallsGoStraightThrough();
    void withoutARealPlayerItStaysSilent();
};

// Whatever the music holder does while the player opens, the real player ends up doing
// the same: the start sequence plays the start tune (its toggles do nothing), a chosen
// tune plays 20 times, a stopped tune stays stopped.
void tst_OpenendeSpeler::operationsKeepTheirMeaningWhileOpening_data()
{
    using Stappen = std::function<void(frmMuziek&)>;
    QTest::addColumn<Stappen>("stappen");
    QTest::addColumn<QStringList>("overdracht");
    QTest::addColumn<int>("daarna");

    QTest::newRow("startreeks") << Stappen([](frmMuziek&) {})
                                << QStringList{"bestand cooleys.mid", "speel"}
                                << int(MediaSpeler::Speelt);
    QTest::newRow("startreeks van het menu erbij")
        << Stappen([](frmMuziek& m) { m.StartReeks(); })
        << QStringList{"bestand cooleys.mid", "speel"} << int(MediaSpeler::Speelt);
    QTest::newRow("muziek aan / uit doet niets")
        << Stappen([](frmMuziek& m) { m.MuziekAanUit(); })
        << QStringList{"bestand cooleys.mid", "speel"} << int(MediaSpeler::Speelt);
    QTest::newRow("kies muziek 3") << Stappen([](frmMuziek& m) {
        m.ZetMuziek("3");
        m.KiesMuziek();
    }) << QStringList{"bestand highreel.mid", "keer 20", "speel"}
                                   << int(MediaSpeler::Speelt);
    QTest::newRow("andere muziek")
        << Stappen([](frmMuziek& m) { m.AndereMuziek(); })
        << QStringList{"bestand duits.mid", "keer 20", "speel"} << int(MediaSpeler::Speelt);
}

void tst_OpenendeSpeler::operationsKeepTheirMeaningWhileOpening()
{
    using Stappen = std::function<void(frmMuziek&)>;
    QFETCH(Stappen, stappen);
    QFETCH(QStringList, overdracht);
    QFETCH(int, daarna);
    OpenendeSpeler wachtend;
    NepSpeler echt;
    NepToeval toeval;
    toeval.Trekkingen = {0.6};
    frmMuziek muziek(wachtend, toeval);
    stappen(muziek);
    QCOMPARE(wachtend.Toestand(), int(MediaSpeler::Opent));
    QVERIFY(echt.Log.isEmpty());

    wachtend.Geopend(&echt);
    QCOMPARE(echt.Log, overdracht);
    QCOMPARE(wachtend.Toestand(), daarna);
}

// Once handed over, every call reaches the real player at once, and its state is the
// waiting player's state.
void tst_OpenendeSpeler::afterTheHandoverCallsGoStraightThrough()
{
    OpenendeSpeler wachtend;
    NepSpeler echt;
    wachtend.ZetBestand("/x/ballet.mid");
    wachtend.Speel();
    wachtend.Stop();
    wachtend.Geopend(&echt);
    QCOMPARE(echt.Log, QStringList{"bestand ballet.mid"});
    QCOMPARE(wachtend.Toestand(), int(MediaSpeler::Gestopt));
    echt.Log.clear();
    wachtend.Speel();
    wachtend.ZetAantalKeer(20);
    wachtend.Stop();
    wachtend.ZetBestand("/x/duits.mid");
    QCOMPARE(echt.Log, (QStringList{"speel", "keer 20", "stop", "bestand duits.mid"}));
    echt.VasteToestand = 3;
    QCOMPARE(wachtend.Toestand(), 3);
    // A second handover changes nothing.
    NepSpeler ander;
    wachtend.Geopend(&ander);
    wachtend.Speel();
    QVERIFY(ander.Log.isEmpty());
}

// No sound at all: the program goes on with a player that stays stopped, and the music
// holder's operations all return.
void tst_OpenendeSpeler::withoutARealPlayerItStaysSilent()
{
    for (bool gesloten : {false, true}) {
        OpenendeSpeler wachtend;
        NepToeval toeval;
        toeval.Trekkingen = {0.1, 0.5};
        frmMuziek muziek(wachtend, toeval);
        NepSpeler echt;
        if (gesloten) {
            wachtend.Geopend(&echt);
            wachtend.Gesloten();
            echt.Log.clear();
        } else {
            wachtend.Geopend(nullptr);
        }
        QCOMPARE(wachtend.Toestand(), int(MediaSpeler::Gestopt));
        muziek.MuziekAanUit();
        muziek.KiesMuziek();
        muziek.AndereMuziek();
        muziek.StartReeks();
        QCOMPARE(wachtend.Toestand(), int(MediaSpeler::Gestopt));
        QVERIFY(echt.Log.isEmpty());
    }
}

QTEST_MAIN(tst_OpenendeSpeler)
#include "tst_OpenendeSpeler.moc"
