/*
 * Checks Pogingen: Pauze gives the wait for a count of wrong passwords, and Fout records each
 * wrong try's time so WachtNogMs can tell how much of the pause is left at a given time.
 */
#include "toegang/Pogingen.h"

#include <QtTest>

// The pause after wrong passwords: 1 s, doubling, at most 30 s, and nothing after a right one.
class tst_Pogingen : public QObject
{
    Q_OBJECT
private slots:
    void pauze_data();
    void pauze();
    void wachtenOpDeKlok();
};

void tst_Pogingen::pauze_data()
{
    QTest::addColumn<int>("fouten");
    QTest::addColumn<qint64>("ms");
    // Doubling from 1000 would give 32000 at six faults, so the cap of 30000 starts there; 100000
    // faults must still give the cap.
    const std::pair<int, qint64> rijen[] = {{0, 0},      {1, 1000},      {2, 2000},  {3, 4000},
                                            {4, 8000},   {5, 16000},     {6, 30000}, {7, 30000},
                                            {40, 30000}, {100000, 30000}};
    for (const auto& [fouten, ms] : rijen)
        QTest::addRow("%d fout", fouten) << fouten << ms;
}

void tst_Pogingen::pauze()
{
    QFETCH(int, fouten);
    QTEST(Pogingen::Pauze(fouten), "ms");
}

void tst_Pogingen::wachtenOpDeKlok()
{
    Pogingen pogingen;
    QCOMPARE(pogingen.WachtNogMs(0), 0);
    pogingen.Fout(10000);
    QCOMPARE(pogingen.WachtNogMs(10000), 1000);
    QCOMPARE(pogingen.WachtNogMs(10999), 1);
    QCOMPARE(pogingen.WachtNogMs(11000), 0);
    // The second fault at 11000 waits 2000, until 13000, so 1500 remain at 11500.
    pogingen.Fout(11000);
    QCOMPARE(pogingen.WachtNogMs(11500), 1500);
    pogingen.Fout(13000);
    QCOMPARE(pogingen.WachtNogMs(13000), 4000);
    // Goed clears the count, so the next fault waits 1000 again.
    pogingen.Goed();
    QCOMPARE(pogingen.Fouten(), 0);
    QCOMPARE(pogingen.WachtNogMs(13000), 0);
    pogingen.Fout(20000);
    QCOMPARE(pogingen.WachtNogMs(20000), 1000);
}

QTEST_APPLESS_MAIN(tst_Pogingen)
#include "tst_Pogingen.moc"
