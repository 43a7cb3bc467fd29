/*
 * Checks Bewaartermijn. Verlopen decides, from the last play time in ms since the epoch, a term in
 * months and the current time, whether a child is past the term; UitTekst reads a term typed as
 * text.
 */
#include "toegang/Bewaartermijn.h"

#include <QtTest>

// Which children are past the teacher's retention period, in calendar months.
class tst_Bewaartermijn : public QObject
{
    Q_OBJECT
private slots:
    void verlopen_data();
    void verlopen();
    void uitTekst_data();
    void uitTekst();
};

void tst_Bewaartermijn::verlopen_data()
{
    QTest::addColumn<QDateTime>("laatst");
    QTest::addColumn<int>("maanden");
    QTest::addColumn<bool>("verlopen");
    const QDateTime nu(QDate(2026, 3, 31), QTime(12, 0));
    // A term of 0 means no term: nothing expires, however old.
    QTest::newRow("geen termijn, jaren oud") << nu.addYears(-10) << 0 << false;
    QTest::newRow("vandaag gespeeld") << nu << 6 << false;
    QTest::newRow("net binnen 6 maanden") << nu.addMonths(-6).addSecs(1) << 6 << false;
    // Exactly six months before now is still within the term; one millisecond earlier is past it.
    QTest::newRow("precies 6 maanden") << nu.addMonths(-6) << 6 << false;
    QTest::newRow("net buiten 6 maanden") << nu.addMonths(-6).addMSecs(-1) << 6 << true;
    // 31 March less one month is 28 February (2026 is no leap year).
    QTest::newRow("maand korter dan de dag")
        << QDateTime(QDate(2026, 2, 27), QTime(23, 59)) << 1 << true;
    QTest::newRow("maand korter, binnen")
        << QDateTime(QDate(2026, 2, 28), QTime(12, 0)) << 1 << false;
    // Epoch 0 counts as a last play long ago, so even a one-month term has passed.
    QTest::newRow("nooit gespeeld") << QDateTime::fromMSecsSinceEpoch(0) << 1 << true;
}

void tst_Bewaartermijn::verlopen()
{
    QFETCH(QDateTime, laatst);
    QFETCH(int, maanden);
    // Must be the same moment as in verlopen_data, whose rows are derived from it.
    const QDateTime nu(QDate(2026, 3, 31), QTime(12, 0));
    QTEST(Bewaartermijn::Verlopen(laatst.toMSecsSinceEpoch(), maanden, nu), "verlopen");
}

void tst_Bewaartermijn::uitTekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("maanden");
    QTest::newRow("leeg") << "" << 0;
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("spaties") << " 6 " << 6;
    QTest::newRow("nul") << "0" << 0;
    // Anything but a whole number in range gives 0, the no-term value: negatives, 121 and words
    // alike; blanks around a number are ignored.
    QTest::newRow("negatief") << "-3" << 0;
    QTest::newRow("te lang") << "121" << 0;
    QTest::newRow("tekst") << "zes" << 0;
}

void tst_Bewaartermijn::uitTekst()
{
    QFETCH(QString, tekst);
    QTEST(Bewaartermijn::UitTekst(tekst), "maanden");
}

QTEST_APPLESS_MAIN(tst_Bewaartermijn)
#include "tst_Bewaartermijn.moc"
