#include "leren/Scoringsregel.h"

#include <QtTest>
#include <cmath>

namespace
{

// The answer's density is proportional to exp(delta * S) over right and wrong and t in
// [0, d]; these integrate it numerically, independent of the closed forms under test.
struct Integralen {
    double Totaal = 0, Juist = 0, JuistBinnen = 0, Score = 0;
};

Integralen Integreer(double delta, double a, double d, double binnen)
{
    Integralen i;
    const int stappen = 20000;
    const double h = d / stappen;
    for (int k = 0; k < stappen; ++k) {
        const double t = (k + 0.5) * h;
        const double sJuist = a * (d - t), sFout = -a * (d - t);
        const double pJuist = std::exp(delta * sJuist) * h, pFout = std::exp(delta * sFout) * h;
        i.Totaal += pJuist + pFout;
        i.Juist += pJuist;
        if (t <= binnen)
            i.JuistBinnen += pJuist;
        i.Score += sJuist * pJuist + sFout * pFout;
    }
    return i;
}

} // namespace

class tst_Scoringsregel : public QObject
{
    Q_OBJECT
private slots:
    void score_data();
    void score();
    void gesloten_vormen_volgen_uit_de_dichtheid_data();
    void gesloten_vormen_volgen_uit_de_dichtheid();
    void verwachteScoreIsNulInHetMiddenEnGaatNaarAd();
};

// S = (2x - 1)(a d - a t): fast counts most, at or after the limit nothing, right or wrong.
void tst_Scoringsregel::score_data()
{
    QTest::addColumn<bool>("juist");
    QTest::addColumn<double>("seconden");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("juist na 1 s") << true << 1.0 << 0.9;
    QTest::newRow("juist na 7 s") << true << 7.0 << 0.3;
    QTest::newRow("fout na 1 s") << false << 1.0 << -0.9;
    QTest::newRow("fout na 7 s") << false << 7.0 << -0.3;
    QTest::newRow("juist op de grens") << true << 10.0 << 0.0;
    QTest::newRow("fout na de grens") << false << 25.0 << 0.0;
    QTest::newRow("juist na de grens") << true << 12.0 << 0.0;
    QTest::newRow("een tijd onder 0 telt als 0") << true << -3.0 << 1.0;
}

void tst_Scoringsregel::score()
{
    QFETCH(bool, juist);
    QFETCH(double, seconden);
    QFETCH(double, verwacht);
    const double score = Scoringsregel::Score(juist, seconden, 10.0, 0.1);
    QVERIFY2(std::abs(score - verwacht) < 1e-12, qPrintable(QString::number(score)));
}

// P(right), E(S) and P(right within a share of the limit) as the density gives them, with
// a d = 1 as the program uses it and with another a and d.
void tst_Scoringsregel::gesloten_vormen_volgen_uit_de_dichtheid_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("d");
    for (double delta : {-4.0, -1.0, -0.2, 1e-6, 0.5, 2.0, 6.0})
        QTest::addRow("delta %g, a d = 1", delta) << delta << 0.1 << 10.0;
    QTest::newRow("delta 1.5, a 0.5, d 4") << 1.5 << 0.5 << 4.0;
    QTest::newRow("delta -0.7, a 0.25, d 20") << -0.7 << 0.25 << 20.0;
}

void tst_Scoringsregel::gesloten_vormen_volgen_uit_de_dichtheid()
{
    QFETCH(double, delta);
    QFETCH(double, a);
    QFETCH(double, d);
    const Integralen i = Integreer(delta, a, d, 0.3 * d);
    const double ad = a * d;
    QVERIFY(std::abs(Scoringsregel::KansJuist(delta, ad) - i.Juist / i.Totaal) < 1e-6);
    QVERIFY(std::abs(Scoringsregel::VerwachteScore(delta, ad) - i.Score / i.Totaal) < 1e-6);
    QVERIFY(std::abs(Scoringsregel::KansJuistBinnen(delta, ad, 0.3) - i.JuistBinnen / i.Totaal) <
            1e-3);
    QVERIFY(std::abs(Scoringsregel::KansJuistBinnen(delta, ad, 1.0) -
                     Scoringsregel::KansJuist(delta, ad)) < 1e-12);
}

// No step at delta = 0 (where both terms of E(S) run off to infinity), odd around it, and
// tending to a d far away.
void tst_Scoringsregel::verwachteScoreIsNulInHetMiddenEnGaatNaarAd()
{
    QCOMPARE(Scoringsregel::VerwachteScore(0.0, 1.0), 0.0);
    for (double delta : {1e-9, 1e-5, 1e-4, 2e-4, 1e-3})
        QVERIFY2(std::abs(Scoringsregel::VerwachteScore(delta, 1.0) - delta / 3) < 1e-9,
                 qPrintable(QString::number(delta)));
    for (double delta : {0.3, 2.0, 9.0})
        QVERIFY(std::abs(Scoringsregel::VerwachteScore(delta, 1.0) +
                         Scoringsregel::VerwachteScore(-delta, 1.0)) < 1e-12);
    QVERIFY(std::abs(Scoringsregel::VerwachteScore(500.0, 1.0) - (1.0 - 1.0 / 500)) < 1e-9);
    QVERIFY(std::abs(Scoringsregel::VerwachteScore(-500.0, 2.0) - (-2.0 + 1.0 / 500)) < 1e-9);
    QCOMPARE(Scoringsregel::KansJuist(0.0, 1.0), 0.5);
    QVERIFY(std::abs(Scoringsregel::KansJuistBinnen(0.0, 1.0, 0.3) - 0.15) < 1e-12);
}

QTEST_APPLESS_MAIN(tst_Scoringsregel)
#include "tst_Scoringsregel.moc"
