#include "games/spel2/Ballonvlucht.h"

#include <QtTest>

class tst_Ballonvlucht : public QObject
{
    Q_OBJECT
private slots:
    void vierennegentigStappenTotHetEinde();
    void naVierentwintigStappenBovenDeDekking();
    void naarStartBegintOpnieuw();
    void getekendInHetVenster_data();
    void getekendInHetVenster();
};

// From 8400 the balloons reach -2880 exactly at the 94th step (28.2 s), and not before;
// their lower edge then lies just above the window.
void tst_Ballonvlucht::vierennegentigStappenTotHetEinde()
{
    Ballonvlucht vlucht;
    QCOMPARE(vlucht.Top(), 8400);
    int stappen = 0;
    while (!vlucht.Stap()) {
        ++stappen;
        QVERIFY2(stappen < 200, "the end test is never met");
    }
    ++stappen;
    QCOMPARE(stappen, 94);
    QCOMPARE(stappen * Ballonvlucht::IntervalMs, 28200);
    QCOMPARE(vlucht.Top(), -2880);
    QCOMPARE(vlucht.Top() + Ballonvlucht::Hoogte, -105);
}

// A balloon is wholly out of the cover after 24 steps (7.2 s), not after 23.
void tst_Ballonvlucht::naVierentwintigStappenBovenDeDekking()
{
    Ballonvlucht vlucht;
    QVERIFY(!vlucht.BovenDeDekking());
    for (int i = 0; i < 23; ++i)
        vlucht.Stap();
    QVERIFY(!vlucht.BovenDeDekking());
    vlucht.Stap();
    QVERIFY(vlucht.BovenDeDekking());
    QCOMPARE(vlucht.Top(), 5520);
}

// Back behind the cover, a new flight again needs its 94 steps.
void tst_Ballonvlucht::naarStartBegintOpnieuw()
{
    Ballonvlucht vlucht;
    for (int i = 0; i < 50; ++i)
        vlucht.Stap();
    vlucht.NaarStart();
    QCOMPARE(vlucht.Top(), 8400);
    int stappen = 1;
    while (!vlucht.Stap())
        ++stappen;
    QCOMPARE(stappen, 94);
}

// The flight as a window shows it, the design in its middle: from its lower edge (or the
// design's cover, where that lies lower) to above its top, in the counted steps.
void tst_Ballonvlucht::getekendInHetVenster_data()
{
    QTest::addColumn<int>("boven");
    QTest::addColumn<int>("onder");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("eind");
    QTest::newRow("het ontwerp vult het venster") << 0 << 8400 << 8400 << -2880;
    QTest::newRow("venster lager dan het ontwerp") << 0 << 8100 << 8400 << -2880;
    QTest::newRow("38 px meer onderaan") << 0 << 8970 << 8970 << -2880;
    QTest::newRow("ook een rand bovenaan") << -1500 << 9900 << 9900 << -4380;
}

void tst_Ballonvlucht::getekendInHetVenster()
{
    QFETCH(int, boven);
    QFETCH(int, onder);
    QFETCH(int, begin);
    QFETCH(int, eind);
    Ballonvlucht vlucht;
    QCOMPARE(Ballonvlucht::Getekend(vlucht.Top(), boven, onder), begin);
    QCOMPARE(Ballonvlucht::Dekking(onder), begin);
    int vorige = begin;
    bool klaar = false;
    while (!klaar) {
        klaar = vlucht.Stap();
        const int nu = Ballonvlucht::Getekend(vlucht.Top(), boven, onder);
        QVERIFY(vorige - nu >= Ballonvlucht::StapTwips - 1);
        vorige = nu;
    }
    QCOMPARE(vorige, eind);
    QVERIFY(eind + Ballonvlucht::Hoogte < boven);
}

QTEST_APPLESS_MAIN(tst_Ballonvlucht)
#include "tst_Ballonvlucht.moc"
