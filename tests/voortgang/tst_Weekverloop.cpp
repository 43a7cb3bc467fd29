#include "voortgang/Weekverloop.h"

#include <QDateTime>
#include <QtTest>
#include <ctime>

// A table's course: weeks from Monday to Sunday in local time, a share right and the
// median of the right ones per week.
class tst_Weekverloop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wekenVanMaandagTotZondag();
    void geenJuisteGeenMediaan();
};

namespace
{

qint64 Om(int jaar, int maand, int dag, int uur, int minuut = 0)
{
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut)).toMSecsSinceEpoch();
}

} // namespace

void tst_Weekverloop::initTestCase()
{
    // Brussels: the summer time ends on Sunday 26 October 2025, within the test's weeks.
    qputenv("TZ", "Europe/Brussels");
    tzset();
}

void tst_Weekverloop::wekenVanMaandagTotZondag()
{
    const std::vector<Weekverloop::Antwoord> antwoorden{
        {Om(2025, 10, 20, 0, 0), true, 2000},   // Monday, the first minute of the week
        {Om(2025, 10, 26, 23, 59), false, 900}, // Sunday, its last minute, 25 hours long
        {Om(2025, 10, 26, 12, 0), true, 4000},
        {Om(2025, 10, 27, 0, 0), true, 1500}, // the next Monday
        {Om(2025, 11, 12, 9, 0), true, 1000}, // two weeks on; the week between has nothing
        {Om(2025, 11, 12, 9, 5), true, 3000},
    };
    const QList<Weekverloop::Week> weken = Weekverloop::Bereken(antwoorden);
    QCOMPARE(weken.size(), 3);
    QCOMPARE(weken[0].Maandag, QDate(2025, 10, 20));
    QCOMPARE(weken[0].Aantal, 3);
    QCOMPARE(weken[0].Juist, 2);
    QCOMPARE(weken[0].MediaanMs.value_or(-1), 4000); // of 2000 and 4000: the higher
    QCOMPARE(weken[1].Maandag, QDate(2025, 10, 27));
    QCOMPARE(weken[1].Aantal, 1);
    QCOMPARE(weken[2].Maandag, QDate(2025, 11, 10));
    QCOMPARE(weken[2].DeelJuist(), 1.0);
    QCOMPARE(weken[2].MediaanMs.value_or(-1), 3000);
}

void tst_Weekverloop::geenJuisteGeenMediaan()
{
    const QList<Weekverloop::Week> weken = Weekverloop::Bereken(
        {{Om(2026, 1, 5, 10), false, 10000}, {Om(2026, 1, 6, 10), false, 500}});
    QCOMPARE(weken.size(), 1);
    QCOMPARE(weken[0].DeelJuist(), 0.0);
    QVERIFY(!weken[0].MediaanMs);
    QVERIFY(Weekverloop::Bereken({}).isEmpty());
}

QTEST_APPLESS_MAIN(tst_Weekverloop)
#include "tst_Weekverloop.moc"
