/*
 * Checks the chart's axis builder in two ways. For durations it checks the exact second labels for
 * a given longest value. For date ranges it checks the tick count and the date format, and that no
 * two labels are equal. Each case goes from a data function into a test that reads it with QFETCH
 * and compares against what Asverdeling returns.
 */
#include "voortgang/Asverdeling.h"

#include <QtTest>

// The ticks of the course's chart: no two labels of an axis read the same, and the axis
// holds the highest value.
class tst_Asverdeling : public QObject
{
    Q_OBJECT
private slots:
    void seconden_data();
    void seconden();
    void tijd_data();
    void tijd();
};

void tst_Asverdeling::seconden_data()
{
    QTest::addColumn<double>("langste");
    QTest::addColumn<QStringList>("labels");
    // Zero gives the smallest axis, 0 to 1 second.
    QTest::newRow("geen mediaan") << 0.0 << QStringList{"0 s", "1 s"};
    QTest::newRow("1,4 s") << 1.4 << QStringList{"0 s", "1 s", "2 s"};
    QTest::newRow("precies 2 s") << 2.0 << QStringList{"0 s", "1 s", "2 s"};
    QTest::newRow("3,9 s") << 3.9 << QStringList{"0 s", "1 s", "2 s", "3 s", "4 s"};
    // Just past 4 s the step grows from 1 s to 2 s, so the top becomes 6 s, the first step above
    // 4.2.
    QTest::newRow("4,2 s") << 4.2 << QStringList{"0 s", "2 s", "4 s", "6 s"};
    QTest::newRow("9 s") << 9.0 << QStringList{"0 s", "5 s", "10 s"};
    QTest::newRow("37 s") << 37.0 << QStringList{"0 s", "10 s", "20 s", "30 s", "40 s"};
    QTest::newRow("100 s") << 100.0 << QStringList{"0 s", "30 s", "60 s", "90 s", "120 s"};
    QTest::newRow("een uur") << 3600.0 << QStringList{"0 s", "900 s", "1800 s", "2700 s", "3600 s"};
    // One second over 240 s adds a whole 120 s step, giving a top of 360 s.
    QTest::newRow("241 s") << 241.0 << QStringList{"0 s", "120 s", "240 s", "360 s"};
    // Infinity gets the same axis as zero.
    QTest::newRow("oneindig") << qInf() << QStringList{"0 s", "1 s"};
}

void tst_Asverdeling::seconden()
{
    QFETCH(double, langste);
    QFETCH(QStringList, labels);
    const Asverdeling::Seconden as = Asverdeling::VoorSeconden(langste);
    QCOMPARE(as.Labels(), labels);
    // The top is only checked for finite values, because no top can reach infinity.
    if (std::isfinite(langste))
        QVERIFY(as.Boven >= langste);
}

void tst_Asverdeling::tijd_data()
{
    QTest::addColumn<int>("weken");
    QTest::addColumn<int>("streepjes");
    QTest::addColumn<QString>("opmaak");
    QTest::newRow("een week") << 1 << 2 << "dd-MM";
    QTest::newRow("twee weken") << 2 << 3 << "dd-MM";
    QTest::newRow("vier weken") << 4 << 5 << "dd-MM";
    QTest::newRow("elf weken") << 11 << 5 << "dd-MM";
    QTest::newRow("een half jaar") << 26 << 5 << "dd-MM";
    // At 53 weeks the labels switch from day-month to month-year.
    QTest::newRow("een jaar en een week") << 53 << 5 << "MM-yyyy";
    QTest::newRow("vier jaar") << 209 << 5 << "MM-yyyy";
}

void tst_Asverdeling::tijd()
{
    QFETCH(int, weken);
    QFETCH(int, streepjes);
    QFETCH(QString, opmaak);
    // The chart's range: half a week before the first Monday to half a week after the last.
    const QDateTime eerste(QDate(2025, 9, 1), QTime(0, 0));
    const QDateTime van = eerste.addSecs(-7 * 24 * 3600 / 2);
    // With weken 1 the range runs from 3.5 days before the Monday to 3.5 days after it, which is
    // one week.
    const QDateTime tot = eerste.addDays(7 * (weken - 1)).addSecs(7 * 24 * 3600 / 2);
    const Asverdeling::Tijd as = Asverdeling::VoorTijd(van, tot);
    QCOMPARE(as.Streepjes, streepjes);
    QCOMPARE(as.Opmaak, opmaak);
    const QStringList labels = as.Labels(van, tot);
    QCOMPARE(labels.size(), streepjes);
    // Turning the labels into a set drops any duplicates, so a smaller size means two labels read
    // the same.
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
}

QTEST_APPLESS_MAIN(tst_Asverdeling)
#include "tst_Asverdeling.moc"
