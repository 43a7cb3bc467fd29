#include "Leerantwoord.h"
#include "leren/Oefenadvies.h"

#include <QtTest>
#include <algorithm>

namespace
{

using Soort = Leermodel::Soort;

void Geef(Leermodel& model, Soort soort, int tafel, int getal, bool juist, int keer)
{
    static qint64 moment = 0;
    for (int i = 0; i < keer; ++i)
        model.Verwerk(Leerantwoord(soort, tafel, getal, juist, juist ? 1200 : 4000), ++moment);
}

} // namespace

// The sums to practise next: those met and not known yet, the weakest first, a few at most.
class tst_Oefenadvies : public QObject
{
    Q_OBJECT
private slots:
    void zwaksteEerstGekendeEnNooitGevraagdeNiet();
    void hoogstens_data();
    void hoogstens();
    void eerstWatHetKindToonde_data();
    void eerstWatHetKindToonde();
};

void tst_Oefenadvies::zwaksteEerstGekendeEnNooitGevraagdeNiet()
{
    Leermodel model;
    Geef(model, Soort::Maal, 7, 8, false, 3);
    Geef(model, Soort::Deel, 6, 4, false, 1);
    Geef(model, Soort::Maal, 2, 3, true, 30);
    const QVector<Oefenadvies::Som> lijst = Oefenadvies::Volgende(model);
    QCOMPARE(lijst.size(), 2);
    QCOMPARE(lijst[0].Vraag(), QString("8 x 7"));
    QCOMPARE(lijst[1].Vraag(), QString("24 : 6"));
    QVERIFY(lijst[0].Kans < lijst[1].Kans);
    QCOMPARE(lijst[0].Kans, model.KansJuist(Soort::Maal, 7, 8));
    QVERIFY(model.KansJuist(Soort::Maal, 2, 3) >= Oefenadvies::Gekend);
    QVERIFY(Oefenadvies::Volgende(Leermodel()).isEmpty());
}

void tst_Oefenadvies::hoogstens_data()
{
    QTest::addColumn<int>("hoogstens");
    QTest::addColumn<int>("lengte");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("meer dan er zijn") << 20 << 8;
}

void tst_Oefenadvies::hoogstens()
{
    QFETCH(int, hoogstens);
    QFETCH(int, lengte);
    Leermodel model;
    for (int getal = 1; getal <= 8; ++getal)
        Geef(model, Soort::Maal, 9, getal, false, getal);
    const QVector<Oefenadvies::Som> lijst = Oefenadvies::Volgende(model, hoogstens);
    QCOMPARE(lijst.size(), lengte);
    // The weakest first, and none left out that is weaker than one listed.
    QList<double> kansen;
    for (int getal = 1; getal <= 8; ++getal)
        kansen << model.KansJuist(Soort::Maal, 9, getal);
    std::sort(kansen.begin(), kansen.end());
    for (int i = 0; i < lijst.size(); ++i) {
        QCOMPARE(lijst[i].Tafel, 9);
        QCOMPARE(lijst[i].Kans, kansen[i]);
    }
}

// Ordered by what the child showed in its last answers: the smallest share right first, the
// model's order among equals; a sum right five times in five comes after any sum answered
// wrong, whatever the model reads.
void tst_Oefenadvies::eerstWatHetKindToonde_data()
{
    QTest::addColumn<QList<int>>("juist"); // per multiplier 1 .. 4, of 5 last answers
    QTest::newRow("alle gelijk: zoals het model") << QList<int>{0, 0, 0, 0};
    QTest::newRow("5 van 5 juist") << QList<int>{5, 0, 0, 0};
    QTest::newRow("elk een ander aandeel") << QList<int>{5, 1, 4, 2};
    QTest::newRow("twee keer 5 van 5") << QList<int>{5, 3, 5, 3};
}

void tst_Oefenadvies::eerstWatHetKindToonde()
{
    QFETCH(QList<int>, juist);
    Leermodel model;
    for (int getal = 1; getal <= 4; ++getal)
        Geef(model, Soort::Maal, 7, getal, false, 2);
    const auto getoond = [&juist](Soort soort, int tafel, int getal) {
        Oefenadvies::Getoond g;
        if (soort == Soort::Maal && tafel == 7 && getal >= 1 && getal <= 4)
            g = {juist[getal - 1], 5};
        return g;
    };
    const QVector<Oefenadvies::Som> modelvolgorde = Oefenadvies::Volgende(model);
    const QVector<Oefenadvies::Som> uit = Oefenadvies::Volgende(model, getoond);
    QCOMPARE(uit.size(), 4);
    QCOMPARE(modelvolgorde.size(), 4);
    for (int i = 1; i < uit.size(); ++i) {
        const int vorige = juist[uit[i - 1].Getal - 1], deze = juist[uit[i].Getal - 1];
        // Never more right before less right; among equals, the model's order.
        QVERIFY(vorige <= deze);
        if (vorige == deze) {
            const auto plaats = [&](const Oefenadvies::Som& som) {
                return std::find_if(
                           modelvolgorde.begin(), modelvolgorde.end(),
                           [&](const Oefenadvies::Som& m) { return m.Getal == som.Getal; }) -
                       modelvolgorde.begin();
            };
            QVERIFY(plaats(uit[i - 1]) < plaats(uit[i]));
        }
    }
}

QTEST_GUILESS_MAIN(tst_Oefenadvies)
#include "tst_Oefenadvies.moc"
