#include "Leerantwoord.h"
#include "leren/Leermodel.h"

#include <QtTest>
#include <cmath>

namespace
{

using Soort = Leermodel::Soort;
constexpr qint64 Dag = 24LL * 60 * 60 * 1000;

Antwoordrecord Antwoord(int tafel, int getal, bool juist, qint64 duurMs, bool tijdOp = false,
                        Soort soort = Soort::Maal)
{
    return Leerantwoord(soort, tafel, getal, juist, duurMs, tijdOp);
}

// A model that has seen `juist` right answers of 7 x 5 within 2 s.
Leermodel Geoefend(int juist)
{
    Leermodel model;
    for (int i = 0; i < juist; ++i)
        model.Verwerk(Antwoord(5, 7, true, 2000), i * 10000);
    return model;
}

} // namespace

class tst_Leermodel : public QObject
{
    Q_OBJECT
private slots:
    void zonderAntwoordenNeutraal();
    void eenAntwoordVerschuiftDeSchatting_data();
    void eenAntwoordVerschuiftDeSchatting();
    void snelJuistTeltMeerDanTraagJuist();
    void tijdOpIsFoutOpDeGrens();
    void anderSommenEnSoortenBlijven();
    void buitenDeTafelsVerandertNiets_data();
    void buitenDeTafelsVerandertNiets();
    void herhaaldJuistOfFoutLeidtNaarDeRand();
    void gewichtDaaltMetAntwoordenEnKeertNaAfwezigheid();
};

// Before any answer every sum of both kinds is the neutral prior: delta 0, one chance in two.
void tst_Leermodel::zonderAntwoordenNeutraal()
{
    const Leermodel model;
    for (Soort soort : {Soort::Maal, Soort::Deel})
        for (int tafel = 1; tafel <= 10; ++tafel)
            for (int getal = 1; getal <= 10; ++getal) {
                QCOMPARE(model.Schatting(soort, tafel, getal), 0.0);
                QCOMPARE(model.KansJuist(soort, tafel, getal), 0.5);
                QCOMPARE(model.Antwoorden(soort, tafel, getal), 0);
            }
    QVERIFY(std::abs(model.KansVlot(Soort::Maal, 5, 7) - 0.15) < 1e-12);
}

// From the neutral prior and after practice: right raises, wrong lowers, and an answer at the
// limit is no news at the prior (S = E(S) = 0) but lowers a sum believed known.
void tst_Leermodel::eenAntwoordVerschuiftDeSchatting_data()
{
    QTest::addColumn<int>("geoefend");
    QTest::addColumn<bool>("juist");
    QTest::addColumn<qint64>("duurMs");
    QTest::addColumn<bool>("tijdOp");
    QTest::addColumn<int>("richting");
    QTest::newRow("neutraal, juist na 1 s") << 0 << true << qint64(1000) << false << 1;
    QTest::newRow("neutraal, juist na 8 s") << 0 << true << qint64(8000) << false << 1;
    QTest::newRow("neutraal, fout na 1 s") << 0 << false << qint64(1000) << false << -1;
    QTest::newRow("neutraal, fout na 8 s") << 0 << false << qint64(8000) << false << -1;
    QTest::newRow("neutraal, tijd op") << 0 << false << qint64(10000) << true << 0;
    QTest::newRow("geoefend, juist na 1 s") << 6 << true << qint64(1000) << false << 1;
    QTest::newRow("geoefend, fout na 3 s") << 6 << false << qint64(3000) << false << -1;
    QTest::newRow("geoefend, tijd op") << 6 << false << qint64(10000) << true << -1;
    QTest::newRow("geoefend, juist maar traag") << 6 << true << qint64(7000) << false << -1;
}

void tst_Leermodel::eenAntwoordVerschuiftDeSchatting()
{
    QFETCH(int, geoefend);
    QFETCH(bool, juist);
    QFETCH(qint64, duurMs);
    QFETCH(bool, tijdOp);
    QFETCH(int, richting);
    Leermodel model = Geoefend(geoefend);
    const double voor = model.Schatting(Soort::Maal, 5, 7);
    QVERIFY(model.Verwerk(Antwoord(5, 7, juist, duurMs, tijdOp), Dag));
    const double verschil = model.Schatting(Soort::Maal, 5, 7) - voor;
    if (richting == 0)
        QVERIFY2(std::abs(verschil) < 1e-12, qPrintable(QString::number(verschil)));
    else
        QVERIFY2(verschil * richting > 1e-3, qPrintable(QString::number(verschil)));
    QCOMPARE(model.Antwoorden(Soort::Maal, 5, 7), geoefend + 1);
}

// The faster the right answer, the more the estimate rises, from the prior and after practice.
void tst_Leermodel::snelJuistTeltMeerDanTraagJuist()
{
    for (int geoefend : {0, 4}) {
        double vorige = HUGE_VAL;
        for (qint64 duur : {500, 2000, 4000, 7000, 9500}) {
            Leermodel model = Geoefend(geoefend);
            model.Verwerk(Antwoord(5, 7, true, duur), Dag);
            const double schatting = model.Schatting(Soort::Maal, 5, 7);
            QVERIFY2(schatting < vorige, qPrintable(QStringLiteral("%1 ms").arg(duur)));
            vorige = schatting;
        }
    }
}

// The clock running out is a wrong answer at the limit, whatever the record says of right.
void tst_Leermodel::tijdOpIsFoutOpDeGrens()
{
    for (int geoefend : {0, 5}) {
        Leermodel tijdOp = Geoefend(geoefend), fout = Geoefend(geoefend),
                  juistMaarOp = Geoefend(geoefend);
        tijdOp.Verwerk(Antwoord(5, 7, false, 3000, true), Dag);
        fout.Verwerk(Antwoord(5, 7, false, 10000), Dag);
        juistMaarOp.Verwerk(Antwoord(5, 7, true, 4000, true), Dag);
        QCOMPARE(tijdOp.Schatting(Soort::Maal, 5, 7), fout.Schatting(Soort::Maal, 5, 7));
        QCOMPARE(juistMaarOp.Schatting(Soort::Maal, 5, 7), fout.Schatting(Soort::Maal, 5, 7));
    }
}

// An answer moves its own sum most, the other sums of its table a little (through the
// table's ability), and nothing of another table or of the other kind.
void tst_Leermodel::anderSommenEnSoortenBlijven()
{
    Leermodel model;
    model.Verwerk(Antwoord(5, 7, true, 1000), 0);
    const double eigen = model.Schatting(Soort::Maal, 5, 7);
    const double buur = model.Schatting(Soort::Maal, 5, 6);
    QVERIFY(eigen > buur);
    QVERIFY(buur > 0);
    QCOMPARE(model.Moeilijkheid(Soort::Maal, 5, 6), 0.0);
    QCOMPARE(model.Schatting(Soort::Deel, 5, 7), 0.0);
    QCOMPARE(model.Schatting(Soort::Maal, 7, 5), 0.0);
    QCOMPARE(model.Antwoorden(Soort::Maal, 5, 6), 0);
}

// A record outside the tables (a fault elsewhere, a damaged store) is refused whole.
void tst_Leermodel::buitenDeTafelsVerandertNiets_data()
{
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("getal");
    QTest::newRow("tafel 0") << 0 << 7;
    QTest::newRow("tafel 11") << 11 << 7;
    QTest::newRow("getal 0") << 5 << 0;
    QTest::newRow("getal 11") << 5 << 11;
    QTest::newRow("negatief") << -5 << -7;
}

void tst_Leermodel::buitenDeTafelsVerandertNiets()
{
    QFETCH(int, tafel);
    QFETCH(int, getal);
    Leermodel model;
    QVERIFY(!model.Verwerk(Antwoord(tafel, getal, true, 1000), 0));
    for (int t = 1; t <= 10; ++t)
        QCOMPARE(model.Vaardigheid(Soort::Maal, t), 0.0);
    QCOMPARE(model.Schatting(Soort::Maal, tafel, getal), 0.0);
    QCOMPARE(model.KansJuist(Soort::Maal, tafel, getal), 0.5);
}

// Many fast right answers make a sum near certain and fast; many wrong ones near hopeless.
void tst_Leermodel::herhaaldJuistOfFoutLeidtNaarDeRand()
{
    Leermodel model;
    for (int i = 0; i < 40; ++i) {
        model.Verwerk(Antwoord(8, 7, true, 1500), i * 20000);
        model.Verwerk(Antwoord(8, 6, false, 2000), i * 20000 + 10000);
    }
    QVERIFY(model.KansJuist(Soort::Maal, 8, 7) > 0.98);
    QVERIFY(model.KansVlot(Soort::Maal, 8, 7) > 0.7);
    QVERIFY(model.KansJuist(Soort::Maal, 8, 6) < 0.03);
    QVERIFY(model.KansVlot(Soort::Maal, 8, 6) < 0.01);
}

// K(n) = alpha / (1 + beta n) falls with the answers, never under its floor, and the answers
// count half after a week away.
void tst_Leermodel::gewichtDaaltMetAntwoordenEnKeertNaAfwezigheid()
{
    for (bool vaardigheid : {false, true}) {
        double vorige = HUGE_VAL;
        for (double n : {0.0, 1.0, 5.0, 20.0}) {
            QVERIFY(Leermodel::Gewicht(n, vaardigheid) < vorige);
            vorige = Leermodel::Gewicht(n, vaardigheid);
        }
        QVERIFY(Leermodel::Gewicht(1e6, vaardigheid) > 0);
        QCOMPARE(Leermodel::Gewicht(1e6, vaardigheid), Leermodel::Gewicht(1e7, vaardigheid));
    }
    QCOMPARE(Leermodel::Vervallen(20, 7), 10.0);
    QCOMPARE(Leermodel::Vervallen(20, 0), 20.0);
    QCOMPARE(Leermodel::Vervallen(20, -3), 20.0);

    // After weeks away the same answer moves the estimate further than the next day.
    Leermodel volgendeDag = Geoefend(10), naVakantie = Geoefend(10);
    const double voor = volgendeDag.Schatting(Soort::Maal, 5, 7);
    volgendeDag.Verwerk(Antwoord(5, 7, false, 2000), Dag);
    naVakantie.Verwerk(Antwoord(5, 7, false, 2000), 21 * Dag);
    QVERIFY(voor - naVakantie.Schatting(Soort::Maal, 5, 7) >
            voor - volgendeDag.Schatting(Soort::Maal, 5, 7));
}

QTEST_APPLESS_MAIN(tst_Leermodel)
#include "tst_Leermodel.moc"
