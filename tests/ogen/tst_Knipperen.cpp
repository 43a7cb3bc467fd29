#include "exercise/Knipperen.h"

#include <QTest>

class tst_Knipperen : public QObject
{
    Q_OBJECT
private slots:
    void reeks_data()
    {
        QTest::addColumn<int>("voorReset"); // blink steps before a reset; -1: no reset
        QTest::addColumn<QList<int>>("beelden");

        QTest::newRow("twee hele cycli") << -1 << QList<int>{1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
        QTest::newRow("reset terwijl de ogen open zijn") << 0 << QList<int>{1, 2, 3, 2, 1, 0};
        QTest::newRow("reset tijdens het sluiten") << 2 << QList<int>{3, 2, 1, 0, 1};
        QTest::newRow("reset bij beeld 2 op de terugweg: eerst weer dicht")
            << 4 << QList<int>{3, 2, 1, 0};
        QTest::newRow("reset bij beeld 1 op de terugweg") << 5 << QList<int>{2, 3, 2, 1, 0};
    }
    void reeks()
    {
        // The eyelid frames and how long each stays, also when a reset comes mid-blink.
        QFETCH(int, voorReset);
        QFETCH(QList<int>, beelden);
        Knipperen knipper;
        for (int i = 0; i < voorReset; ++i)
            knipper.Stap();
        if (voorReset >= 0)
            knipper.Voorbereiden();
        for (int verwacht : beelden) {
            QCOMPARE(knipper.Stap(), verwacht);
            QCOMPARE(knipper.Knipperbeeld, verwacht);
            QCOMPARE(knipper.Interval(), verwacht == 0 ? 3000 : 100);
        }
    }

    void resetLaatBeeldStaan()
    {
        // A reset turns the eyes closing again but does not change the frame shown.
        Knipperen knipper;
        for (int i = 0; i < 4; ++i)
            knipper.Stap();
        QCOMPARE(knipper.Knipperbeeld, 2);
        QCOMPARE(knipper.Knipperstap, -1);
        knipper.Voorbereiden();
        QCOMPARE(knipper.Knipperbeeld, 2);
        QCOMPARE(knipper.Knipperstap, 1);
    }
};

QTEST_APPLESS_MAIN(tst_Knipperen)
#include "tst_Knipperen.moc"
