/*
 * Checks the guard that decides whether a press or key counts after a control has appeared.
 * Verschenen stores the moment of appearing and the double-click interval. Telt compares a later
 * moment in milliseconds with that window and turns down auto-repeated keys. The guard keeps its
 * state between calls, so a later Verschenen replaces the earlier window.
 */
#include "exercise/Klikwacht.h"

#include <QtTest>

class tst_Klikwacht : public QObject
{
    Q_OBJECT
private slots:
    void telt_data();
    void telt();
    void opnieuwVerschenenWachtOpnieuw();
};

// A press or a key counts from the double-click interval after the control appeared on,
// as the desktop stops counting a double-click there; a held key's repeat never counts.
void tst_Klikwacht::telt_data()
{
    QTest::addColumn<int>("tussentijd");
    QTest::addColumn<bool>("verschenen");
    QTest::addColumn<qint64>("moment");
    QTest::addColumn<bool>("herhaald");
    QTest::addColumn<bool>("telt");
    // Appeared at 10000 ms.
    QTest::newRow("nog nooit verschenen") << 400 << false << qint64(0) << false << true;
    QTest::newRow("op het moment zelf") << 400 << true << qint64(10000) << false << false;
    QTest::newRow("1 ms na het verschijnen") << 400 << true << qint64(10001) << false << false;
    QTest::newRow("1 ms voor het einde") << 400 << true << qint64(10399) << false << false;
    // The window is half-open: moments 10000 to 10399 are dropped, and from 10000 + 400 = 10400
    // presses count.
    QTest::newRow("precies de tussentijd") << 400 << true << qint64(10400) << false << true;
    QTest::newRow("1 ms erna") << 400 << true << qint64(10401) << false << true;
    // With a 900 ms interval the border moves to 10900, so the window length comes from the
    // argument, not a fixed value.
    QTest::newRow("een andere tussentijd, nog binnen")
        << 900 << true << qint64(10899) << false << false;
    QTest::newRow("een andere tussentijd, erna") << 900 << true << qint64(10900) << false << true;
    QTest::newRow("een herhaalde toets, lang erna")
        << 400 << true << qint64(70000) << true << false;
    // A repeat is refused even when nothing ever appeared, so the repeat test stands apart from
    // the window.
    QTest::newRow("een herhaalde toets, nooit verschenen")
        << 400 << false << qint64(0) << true << false;
    // An interval of 0 leaves an empty window, so even a press at the moment of appearing counts.
    QTest::newRow("tussentijd 0") << 0 << true << qint64(10000) << false << true;
}

void tst_Klikwacht::telt()
{
    QFETCH(int, tussentijd);
    QFETCH(bool, verschenen);
    QFETCH(qint64, moment);
    QFETCH(bool, herhaald);
    QFETCH(bool, telt);
    Klikwacht wacht;
    if (verschenen)
        wacht.Verschenen(10000, tussentijd);
    QCOMPARE(wacht.Telt(moment, herhaald), telt);
}

// Every appearing starts the interval again.
void tst_Klikwacht::opnieuwVerschenenWachtOpnieuw()
{
    Klikwacht wacht;
    wacht.Verschenen(0, 400);
    QVERIFY(wacht.Telt(1000));
    // Appearing again at 1000 moves the window to 1000..1399: 1200 falls inside it, and 1400 is
    // the first moment that counts.
    wacht.Verschenen(1000, 400);
    QVERIFY(!wacht.Telt(1200));
    QVERIFY(wacht.Telt(1400));
}

QTEST_APPLESS_MAIN(tst_Klikwacht)
#include "tst_Klikwacht.moc"
