#include "Leerantwoord.h"
#include "leren/Antwoordtijd.h"
#include "leren/Leermodel.h"
#include "leren/Scoringsregel.h"

#include <QtTest>
#include <cmath>

// Which answer times count as a recall time, and what the model makes of the others.
class tst_Antwoordtijd : public QObject
{
    Q_OBJECT
private slots:
    void herinneringstijd_data();
    void herinneringstijd();
    void verwachteScoreBijJuistOfFout_data();
    void verwachteScoreBijJuistOfFout();
    void modelNegeertTijdZonderHerinnering_data();
    void modelNegeertTijdZonderHerinnering();
};

void tst_Antwoordtijd::herinneringstijd_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<bool>("tijdOp");
    QTest::addColumn<qint64>("verwacht"); // -1: no recall time
    QTest::newRow("1 intikken") << 1 << false << qint64(2400);
    QTest::newRow("1 tijd op") << 1 << true << qint64(-1);
    QTest::newRow("2 ballonnen") << 2 << false << qint64(-1);
    QTest::newRow("3 tegels") << 3 << false << qint64(2400);
    QTest::newRow("4 hoeden") << 4 << false << qint64(-1);
    QTest::newRow("5 geheugen") << 5 << false << qint64(-1);
    QTest::newRow("6 slepen") << 6 << false << qint64(-1);
    QTest::newRow("7 diploma") << 7 << false << qint64(2400);
    QTest::newRow("8 door elkaar") << 8 << false << qint64(2400);
    QTest::newRow("8 tijd op") << 8 << true << qint64(-1);
    QTest::newRow("onbekend spel") << 0 << false << qint64(-1);
}

void tst_Antwoordtijd::herinneringstijd()
{
    QFETCH(int, spel);
    QFETCH(bool, tijdOp);
    QFETCH(qint64, verwacht);
    Antwoordrecord a = Leerantwoord(Leermodel::Soort::Maal, 7, 5, true, 2400, tijdOp);
    a.Spel = spel;
    QCOMPARE(Antwoordtijd::Herinneringstijd(a).value_or(-1), verwacht);
    QCOMPARE(Antwoordtijd::IsHerinnering(spel), spel == 1 || spel == 3 || spel == 7 || spel == 8);
}

// E(S | x) against a numeric integration of the density exp(delta S), and E(S) as the two
// weighed by the chance of a right answer.
void tst_Antwoordtijd::verwachteScoreBijJuistOfFout_data()
{
    QTest::addColumn<double>("delta");
    for (double delta : {-3.0, -0.4, 0.0, 1e-8, 0.7, 4.0})
        QTest::newRow(qPrintable(QString::number(delta))) << delta;
}

void tst_Antwoordtijd::verwachteScoreBijJuistOfFout()
{
    QFETCH(double, delta);
    const double ad = 1.0;
    double gewicht[2] = {0, 0}, som[2] = {0, 0};
    constexpr int Stappen = 200000;
    for (int i = 0; i < Stappen; ++i) {
        const double s = (i + 0.5) / Stappen * ad;
        for (int juist = 0; juist < 2; ++juist) {
            const double score = juist ? s : -s;
            const double d = std::exp(delta * score);
            gewicht[juist] += d;
            som[juist] += d * score;
        }
    }
    for (int juist = 0; juist < 2; ++juist)
        QVERIFY(std::abs(Scoringsregel::VerwachteScoreBij(juist, delta, ad) -
                         som[juist] / gewicht[juist]) < 1e-6);
    const double p = Scoringsregel::KansJuist(delta, ad);
    QVERIFY(std::abs(p * Scoringsregel::VerwachteScoreBij(true, delta, ad) +
                     (1 - p) * Scoringsregel::VerwachteScoreBij(false, delta, ad) -
                     Scoringsregel::VerwachteScore(delta, ad)) < 1e-9);
}

// In a game without recall times the model hears right and wrong, not the time: quick and
// slow answers leave the same estimate. In game 1 the time counts.
void tst_Antwoordtijd::modelNegeertTijdZonderHerinnering_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<bool>("tijdTelt");
    QTest::newRow("spel 1") << 1 << true;
    QTest::newRow("spel 5") << 5 << false;
    QTest::newRow("spel 6") << 6 << false;
}

void tst_Antwoordtijd::modelNegeertTijdZonderHerinnering()
{
    QFETCH(int, spel);
    QFETCH(bool, tijdTelt);
    Leermodel vlug, traag, fout;
    for (int i = 0; i < 6; ++i) {
        const qint64 moment = 1000 + i * 60000;
        for (auto [model, juist, duur] :
             {std::tuple{&vlug, true, 800}, {&traag, true, 8000}, {&fout, false, 800}}) {
            Antwoordrecord a = Leerantwoord(Leermodel::Soort::Maal, 7, 5, juist, duur);
            a.Spel = spel;
            model->Verwerk(a, moment);
        }
    }
    const auto kans = [](const Leermodel& m) { return m.KansJuist(Leermodel::Soort::Maal, 7, 5); };
    QCOMPARE(std::abs(kans(vlug) - kans(traag)) > 1e-6, tijdTelt);
    // Right still counts: above the start and above wrong answers.
    QVERIFY(kans(traag) > 0.5);
    QVERIFY(kans(fout) < 0.5);
}

QTEST_APPLESS_MAIN(tst_Antwoordtijd)
#include "tst_Antwoordtijd.moc"
