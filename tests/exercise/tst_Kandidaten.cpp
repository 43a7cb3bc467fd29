#include "exercise/Kandidaten.h"
#include "exercise/Reeksregels.h"

#include <QtTest>
#include <cmath>

// The largest r that a draw from [0, 1) can give.
static const double BijnaEen = std::nextafter(1.0, 0.0);

class tst_Kandidaten : public QObject
{
    Q_OBJECT
private slots:
    void foutBlijftTussenEenEnDeGrens_data();
    void foutBlijftTussenEenEnDeGrens();
    void plaatsIsHetGeheleDeel_data();
    void plaatsIsHetGeheleDeel();
    void verdeel_data();
    void verdeel();
};

// The wrong numbers run from 1 (r = 0) to the bound of the kind and table (r just below 1).
void tst_Kandidaten::foutBlijftTussenEenEnDeGrens_data()
{
    QTest::addColumn<bool>("maal");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("grens");
    for (int tafel : {1, 5, 10})
        QTest::addRow("deeltafel van %d", tafel) << false << tafel << 9;
    const int grenzen[] = {19, 29, 39, 49, 59, 69, 79, 89, 99, 99};
    for (int tafel = 1; tafel <= 10; ++tafel)
        QTest::addRow("maaltafel van %d", tafel) << true << tafel << grenzen[tafel - 1];
}

void tst_Kandidaten::foutBlijftTussenEenEnDeGrens()
{
    QFETCH(bool, maal);
    QFETCH(int, tafel);
    QFETCH(int, grens);
    QCOMPARE(Kandidaten::Bovengrens(maal, tafel), grens);
    QCOMPARE(Kandidaten::Fout(0.0, grens), 1);
    QCOMPARE(Kandidaten::Fout(BijnaEen, grens), grens);
    // The integer part, not the nearest number: 7.5 gives 7.
    QCOMPARE(Kandidaten::Fout(6.5 / grens, grens), 7);
}

// The right place is the integer part of r x places, never rounded up.
void tst_Kandidaten::plaatsIsHetGeheleDeel_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("plaatsen");
    QTest::addColumn<int>("plaats");
    QTest::newRow("0 van 5") << 0.0 << 5 << 0;
    QTest::newRow("0.39 van 5") << 0.39 << 5 << 1;
    QTest::newRow("0.4 van 5") << 0.4 << 5 << 2;
    QTest::newRow("0.79 van 5") << 0.79 << 5 << 3;
    QTest::newRow("bijna 1 van 5") << BijnaEen << 5 << 4;
    QTest::newRow("0.49 van 4") << 0.49 << 4 << 1;
    QTest::newRow("0.5 van 4") << 0.5 << 4 << 2;
    QTest::newRow("bijna 1 van 4") << BijnaEen << 4 << 3;
}

void tst_Kandidaten::plaatsIsHetGeheleDeel()
{
    QFETCH(double, r);
    QFETCH(int, plaatsen);
    QFETCH(int, plaats);
    QCOMPARE(Reeksregels::Geheel(r, plaatsen), plaats);
}

// The solution takes its place; the wrong numbers fill the others in increasing order.
void tst_Kandidaten::verdeel_data()
{
    QTest::addColumn<int>("juistePlaats");
    QTest::addColumn<int>("plaatsen");
    QTest::addColumn<QStringList>("verwacht");
    QTest::newRow("plaats 2 van 5") << 2 << 5 << QStringList{"11", "12", "35", "13", "14"};
    QTest::newRow("plaats 0 van 5") << 0 << 5 << QStringList{"35", "11", "12", "13", "14"};
    QTest::newRow("plaats 4 van 5") << 4 << 5 << QStringList{"11", "12", "13", "14", "35"};
    QTest::newRow("plaats 1 van 4") << 1 << 4 << QStringList{"11", "35", "12", "13"};
    QTest::newRow("plaats 3 van 4") << 3 << 4 << QStringList{"11", "12", "13", "35"};
}

void tst_Kandidaten::verdeel()
{
    QFETCH(int, juistePlaats);
    QFETCH(int, plaatsen);
    QFETCH(QStringList, verwacht);
    std::vector<qint16> fouten;
    for (int i = 1; i < plaatsen; ++i)
        fouten.push_back(static_cast<qint16>(10 + i));
    QCOMPARE(Kandidaten::Verdeel("35", juistePlaats, fouten), verwacht);
}

QTEST_APPLESS_MAIN(tst_Kandidaten)
#include "tst_Kandidaten.moc"
