#include "Leerantwoord.h"
#include "leren/Leerstand.h"

#include "fakes/NepToeval.h"

#include <QElapsedTimer>
#include <QtTest>

namespace
{

using Soort = Leermodel::Soort;

Antwoordrecord Som(Soort soort, int tafel, int getal, bool juist)
{
    return Leerantwoord(soort, tafel, getal, juist, juist ? 1500 : 4000);
}

} // namespace

// One child's record: the model and the chooser's state fed by every judged answer, and
// rebuilt from stored answers as if they had come one by one.
class tst_Leerstand : public QObject
{
    Q_OBJECT
private slots:
    void elkAntwoordVoedtModelEnKeuze();
    void gekozenVraagTeltEenKeer();
    void herbouwIsAlsOpnieuwGevoerd();
    void ongeldigAntwoordVerandertNiets_data();
    void ongeldigAntwoordVerandertNiets();
    void eenSchooljaarIsSnelHerbouwd();
};

// An answer to a question of the plain draw counts as a choice and an answer: a wrong one
// puts the sum in the re-ask queue of its own table and kind, and only there.
void tst_Leerstand::elkAntwoordVoedtModelEnKeuze()
{
    Leerstand stand;
    stand.Verwerk(Som(Soort::Maal, 7, 8, false), 1000);
    stand.Verwerk(Som(Soort::Maal, 7, 3, true), 2000);
    QCOMPARE(stand.Model().Antwoorden(Soort::Maal, 7, 8), 1);
    QVERIFY(stand.Model().Schatting(Soort::Maal, 7, 8) < 0);
    QVERIFY(stand.Model().Schatting(Soort::Maal, 7, 3) > 0);
    const Keuzestaat staat = stand.Staat(Soort::Maal, 7);
    QCOMPARE(staat.Teller(), 2);
    QVERIFY(staat.HerhalingVan(8));
    QCOMPARE(staat.HerhalingVan(8)->Vroegst, 1 + Keuzestaat::TussenMinstens);
    QVERIFY(!stand.Staat(Soort::Deel, 7).HerhalingVan(8));
    QCOMPARE(stand.Staat(Soort::Maal, 6).Teller(), 0);
}

// A question the chooser handed out is one choice, counted when it is chosen; its answer
// does not count it again. A question never answered is forgotten by the next choice.
void tst_Leerstand::gekozenVraagTeltEenKeer()
{
    Leerstand stand;
    NepToeval toeval;
    toeval.Trekkingen = {0.5, 0.5, 0.5, 0.5};
    const int eerste = stand.Kies(Soort::Maal, 4, toeval);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 1);
    // Left unanswered; the next one is answered.
    const int tweede = stand.Kies(Soort::Maal, 4, toeval);
    QVERIFY(tweede != eerste);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 2);
    stand.Verwerk(Som(Soort::Maal, 4, tweede, false), 1000);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 2);
    QVERIFY(stand.Staat(Soort::Maal, 4).HerhalingVan(tweede));
    // The first was never answered: an answer to it now is a choice of its own.
    stand.Verwerk(Som(Soort::Maal, 4, eerste, true), 2000);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 3);

    const QVector<int> set = stand.KiesSet(Soort::Maal, 4, 5, 1, toeval);
    QCOMPARE(set.size(), 5);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 8);
    for (int getal : set)
        stand.Verwerk(Som(Soort::Maal, 4, getal, true), 3000);
    QCOMPARE(stand.Staat(Soort::Maal, 4).Teller(), 8);
}

// Rebuilt from a list of answers, the record is the one fed those answers in order, whatever
// it held before.
void tst_Leerstand::herbouwIsAlsOpnieuwGevoerd()
{
    QVector<Leerstand::Gedateerd> antwoorden;
    for (int i = 0; i < 30; ++i)
        antwoorden.append(
            {1000LL * i, Som(i % 3 ? Soort::Maal : Soort::Deel, 7, i % 10 + 1, i % 4 != 1)});
    Leerstand gevoerd;
    for (const auto& a : antwoorden)
        gevoerd.Verwerk(a.Antwoord, a.MomentMs);

    Leerstand herbouwd;
    herbouwd.Verwerk(Som(Soort::Maal, 7, 2, false), 5);
    herbouwd.Herbouw(antwoorden);
    for (Soort soort : {Soort::Maal, Soort::Deel}) {
        QCOMPARE(herbouwd.Staat(soort, 7), gevoerd.Staat(soort, 7));
        for (int getal = 1; getal <= 10; ++getal) {
            QCOMPARE(herbouwd.Model().Schatting(soort, 7, getal),
                     gevoerd.Model().Schatting(soort, 7, getal));
            QCOMPARE(herbouwd.Model().Antwoorden(soort, 7, getal),
                     gevoerd.Model().Antwoorden(soort, 7, getal));
        }
    }
}

// An answer outside the tables (a damaged row of a store) changes nothing.
void tst_Leerstand::ongeldigAntwoordVerandertNiets_data()
{
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("getal");
    QTest::newRow("tafel 0") << 0 << 3;
    QTest::newRow("tafel 11") << 11 << 3;
    QTest::newRow("getal 0") << 5 << 0;
    QTest::newRow("getal 11") << 5 << 11;
}

void tst_Leerstand::ongeldigAntwoordVerandertNiets()
{
    QFETCH(int, tafel);
    QFETCH(int, getal);
    Leerstand stand;
    stand.Verwerk(Som(Soort::Maal, tafel, getal, false), 1000);
    for (int t = 1; t <= 10; ++t)
        QCOMPARE(stand.Staat(Soort::Maal, t), Keuzestaat());
}

// A school year of one child, 20,000 answers over every table and kind, is replayed in a
// moment on the reading thread: well under the time a game takes to open.
void tst_Leerstand::eenSchooljaarIsSnelHerbouwd()
{
    QVector<Leerstand::Gedateerd> antwoorden;
    for (int i = 0; i < 20000; ++i)
        antwoorden.append({60000LL * i, Som(i % 7 ? Soort::Maal : Soort::Deel, i / 2000 + 1,
                                            (i * 7) % 10 + 1, i % 5 != 0)});
    Leerstand stand;
    QElapsedTimer klok;
    klok.start();
    stand.Herbouw(antwoorden);
    const qint64 ms = klok.elapsed();
    qInfo("20000 answers replayed in %lld ms", ms);
    QVERIFY2(ms < 500, qPrintable(QString::number(ms)));
    QCOMPARE(stand.Staat(Soort::Maal, 1).Teller() + stand.Staat(Soort::Deel, 1).Teller(), 2000);
}

QTEST_GUILESS_MAIN(tst_Leerstand)
#include "tst_Leerstand.moc"
