/*
 * Checks the series rules. They draw a multiplier from a fraction r and take the integer part of r
 * times a count. They also build question and solution texts, tell whether typed text is a number
 * in a locale, and judge an answer. Every rule is checked from a data table except the spread
 * test, which sweeps r evenly. The locale rows show that solution text and number recognition
 * follow QLocale, while judging compares strings exactly.
 */
#include "exercise/Reeksregels.h"

#include <QtTest>

class tst_Reeksregels : public QObject
{
    Q_OBJECT
private slots:
    void trekkingRondtHalfNaarEven_data();
    void trekkingRondtHalfNaarEven();
    void trekkingGeeftEenEnTienHalfZoVaak();
    void geheelIsHetGeheleDeel_data();
    void geheelIsHetGeheleDeel();
    void vraagtekst_data();
    void vraagtekst();
    void oplossing_data();
    void oplossing();
    void isGetal_data();
    void isGetal();
    void beoordeel_data();
    void beoordeel();
};

// The multiplier is r * m + 1 rounded to the nearest whole number, a half to the even one.
void tst_Reeksregels::trekkingRondtHalfNaarEven_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("verwacht");
    QTest::newRow("r=0 geeft 1") << 0.0 << 9 << 1;
    // Each r is (wanted - 1.0) / m, so that r * m + 1 lands on the named value: 0.5 / 9 gives 1.5,
    // which must round to 2.
    QTest::newRow("1.5 naar 2") << 0.5 / 9 << 9 << 2;
    // 2.5 goes down to the even 2, where rounding half up would give 3.
    QTest::newRow("2.5 naar 2") << 1.5 / 9 << 9 << 2;
    QTest::newRow("3.5 naar 4") << 2.5 / 9 << 9 << 4;
    QTest::newRow("1.49 naar 1") << 0.49 / 9 << 9 << 1;
    QTest::newRow("9.5 naar 10") << 8.5 / 9 << 9 << 10;
    // 9.49 / 9 lies above 1, outside a draw's range, and still rounds to 10.
    QTest::newRow("10.49 naar 10") << 9.49 / 9 << 9 << 10;
    QTest::newRow("bijna 1 geeft 10") << 0.999999 << 9 << 10;
    // 0.25 * 6 + 1 = 2.5 rounds to the even 2. These rows show that the rule holds for values of m
    // other than 9.
    QTest::newRow("m=6, 0.25 geeft 2 (2.5)") << 0.25 << 6 << 2;
    QTest::newRow("m=4, 0.625 geeft 4 (3.5)") << 0.625 << 4 << 4;
    QTest::newRow("m=2, 0.25 geeft 2 (1.5)") << 0.25 << 2 << 2;
}

void tst_Reeksregels::trekkingRondtHalfNaarEven()
{
    QFETCH(double, r);
    QFETCH(int, m);
    QFETCH(int, verwacht);
    QCOMPARE(Reeksregels::Trekking(r, m), verwacht);
}

// Over an even spread of r, 1 and 10 each come half as often as 2 .. 9, and 0 never.
void tst_Reeksregels::trekkingGeeftEenEnTienHalfZoVaak()
{
    QMap<int, int> tellingen;
    // Over r in 0..1, r * 9 + 1 spans 1..10. Each value 2..9 owns a band of width 1 out of 9,
    // which is 2000 of 18000 steps. 1 and 10 own only half a band each, which is 1000 steps.
    const int stappen = 18000;
    for (int i = 0; i < stappen; ++i)
        ++tellingen[Reeksregels::Trekking((i + 0.5) / stappen, 9)];
    QCOMPARE(tellingen.firstKey(), 1);
    QCOMPARE(tellingen.lastKey(), 10);
    // Exactly ten keys means no 0 and nothing above 10 was ever drawn.
    QCOMPARE(tellingen.size(), 10);
    QCOMPARE(tellingen[1], 1000);
    QCOMPARE(tellingen[10], 1000);
    for (int waarde = 2; waarde <= 9; ++waarde)
        QCOMPARE(tellingen[waarde], 2000);
}

// The other draws take the integer part of r * n: never rounded up, never n itself.
void tst_Reeksregels::geheelIsHetGeheleDeel_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("verwacht");
    QTest::newRow("r=0") << 0.0 << 5 << 0;
    // 0.1999 * 5 = 0.9995 drops to 0, and 0.2 * 5 reaches 1 exactly.
    QTest::newRow("net onder een vijfde") << 0.1999 << 5 << 0;
    QTest::newRow("een vijfde") << 0.2 << 5 << 1;
    QTest::newRow("0.7 van 5") << 0.7 << 5 << 3;
    // 0.999999 * 5 = 4.999995 still gives 4, so the result stays below n.
    QTest::newRow("bijna 1 van 5") << 0.999999 << 5 << 4;
    QTest::newRow("0.95 van 10") << 0.95 << 10 << 9;
    // 0.09 * 10 = 0.9 gives 0, where rounding would give 1.
    QTest::newRow("0.09 van 10") << 0.09 << 10 << 0;
    QTest::newRow("0.49 van 2") << 0.49 << 2 << 0;
    QTest::newRow("de helft van 2") << 0.5 << 2 << 1;
}

void tst_Reeksregels::geheelIsHetGeheleDeel()
{
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(int, verwacht);
    QCOMPARE(Reeksregels::Geheel(r, n), verwacht);
}

// A question reads number, blank, operator, blank, table.
void tst_Reeksregels::vraagtekst_data()
{
    QTest::addColumn<QString>("getal");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<QString>("tafel");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("7 x 5") << "7"
                           << "x"
                           << "5"
                           << "7 x 5";
    QTest::newRow("35 : 5") << "35"
                            << ":"
                            << "5"
                            << "35 : 5";
    // All three parts are strings, so a three-digit number is joined exactly as given.
    QTest::newRow("100 : 10") << "100"
                              << ":"
                              << "10"
                              << "100 : 10";
}

void tst_Reeksregels::vraagtekst()
{
    QFETCH(QString, getal);
    QFETCH(QString, operand);
    QFETCH(QString, tafel);
    QFETCH(QString, verwacht);
    QCOMPARE(Reeksregels::Vraagtekst(getal, operand, tafel), verwacht);
}

// Products and whole quotients are plain digits; a broken quotient follows the locale.
void tst_Reeksregels::oplossing_data()
{
    QTest::addColumn<bool>("maal");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("getal1");
    QTest::addColumn<QString>("taal");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("7 x 5") << true << 5 << 7 << "C"
                           << "35";
    QTest::newRow("10 x 10") << true << 10 << 10 << "C"
                             << "100";
    QTest::newRow("1 x 1") << true << 1 << 1 << "C"
                           << "1";
    // Division rows pass the dividend as getal1: 35 with table 5 yields "7".
    QTest::newRow("35 : 5") << false << 5 << 35 << "C"
                            << "7";
    QTest::newRow("100 : 10") << false << 10 << 100 << "C"
                              << "10";
    QTest::newRow("10 : 10") << false << 10 << 10 << "C"
                             << "1";
    // 7 / 5 = 1.4 takes the locale's decimal sign: a point under C and a comma under nl_BE.
    QTest::newRow("7 : 5 punt") << false << 5 << 7 << "C"
                                << "1.4";
    QTest::newRow("7 : 5 komma") << false << 5 << 7 << "nl_BE"
                                 << "1,4";
    // A broken quotient shows fifteen significant digits.
    QTest::newRow("1 : 3 vijftien cijfers") << false << 3 << 1 << "C"
                                            << "0.333333333333333";
    // 2 / 3 is rounded in its last digit, so it ends in 7 and is not cut off at 6.
    QTest::newRow("2 : 3 afgerond") << false << 3 << 2 << "nl_NL"
                                    << "0,666666666666667";
    // 9 / 7 = 1.2857142857142857..., so the fifteenth digit is 8, followed by 5, and it rounds up
    // to 9.
    QTest::newRow("9 : 7") << false << 7 << 9 << "C"
                           << "1.28571428571429";
}

void tst_Reeksregels::oplossing()
{
    QFETCH(bool, maal);
    QFETCH(int, tafel);
    QFETCH(int, getal1);
    QFETCH(QString, taal);
    QFETCH(QString, verwacht);
    QCOMPARE(Reeksregels::Oplossing(maal, tafel, getal1, QLocale(taal)), verwacht);
}

// The number test that decides between judging and a "cijfers" message.
void tst_Reeksregels::isGetal_data()
{
    QTest::addColumn<QString>("taal");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("getal");
    // The locale is named per row, so the same check covers C, nl_BE and sv_SE.
    QTest::newRow("35") << "C"
                        << "35" << true;
    // A blank before or after is accepted, while a blank inside, as in "3 5", is not.
    QTest::newRow("spatie ervoor") << "C"
                                   << " 35" << true;
    QTest::newRow("spatie erna") << "C"
                                 << "35 " << true;
    QTest::newRow("voorloopnul") << "C"
                                 << "035" << true;
    QTest::newRow("min") << "C"
                         << "-3" << true;
    QTest::newRow("plus") << "C"
                          << "+35" << true;
    // One sign is accepted in front of the digits or behind them, but not in both places.
    QTest::newRow("teken erachter") << "C"
                                    << "3-" << true;
    QTest::newRow("twee tekens") << "C"
                                 << "-3-" << false;
    QTest::newRow("decimaal punt") << "C"
                                   << "3.5" << true;
    QTest::newRow("alleen decimalen") << "C"
                                      << ".5" << true;
    // Under C the comma is a group separator, so "1,000" and even "35,0" pass as numbers.
    QTest::newRow("groepen") << "C"
                             << "1,000" << true;
    QTest::newRow("35,0 als groep") << "C"
                                    << "35,0" << true;
    QTest::newRow("twee punten") << "C"
                                 << "3.5.1" << false;
    QTest::newRow("exponent") << "C"
                              << "1E2" << true;
    QTest::newRow("exponent met teken") << "C"
                                        << "1.5e-3" << true;
    // An exponent marker needs digits after it.
    QTest::newRow("exponent zonder cijfers") << "C"
                                             << "1E" << false;
    QTest::newRow("leeg") << "C"
                          << "" << false;
    QTest::newRow("spatie") << "C"
                            << " " << false;
    QTest::newRow("abc") << "C"
                         << "abc" << false;
    QTest::newRow("3a") << "C"
                        << "3a" << false;
    QTest::newRow("spatie middenin") << "C"
                                     << "3 5" << false;
    QTest::newRow("alleen teken") << "C"
                                  << "-" << false;
    // nl_BE swaps the roles: the comma is the decimal sign and the point groups, so a second comma
    // fails.
    QTest::newRow("komma decimaal") << "nl_BE"
                                    << "3,5" << true;
    QTest::newRow("punt groep") << "nl_BE"
                                << "1.000" << true;
    QTest::newRow("twee komma's") << "nl_BE"
                                  << "3,5,1" << false;
    // U+2212 MINUS SIGN, the Swedish minus, before the number and in its exponent.
    QTest::newRow("eigen minteken") << "sv_SE" << QStringLiteral("\u22123") << true;
    QTest::newRow("eigen minteken in exponent") << "sv_SE" << QStringLiteral("1E\u22125") << true;
    // An exponent takes one sign only, so the ASCII minus followed by the locale's minus fails.
    QTest::newRow("exponent met twee tekens") << "sv_SE" << QStringLiteral("1E-\u22125") << false;
}

void tst_Reeksregels::isGetal()
{
    QFETCH(QString, taal);
    QFETCH(QString, tekst);
    QFETCH(bool, getal);
    QCOMPARE(Reeksregels::IsGetal(tekst, QLocale(taal)), getal);
}

// Judging compares texts exactly: no trimming, no number conversion.
void tst_Reeksregels::beoordeel_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("score");
    // Only the exact text "35" scores "1". Texts such as "035", "+35" and " 35" pass IsGetal
    // above, yet they score "0" here.
    QTest::newRow("35") << "35"
                        << "1";
    QTest::newRow("035") << "035"
                         << "0";
    QTest::newRow("spatie ervoor") << " 35"
                                   << "0";
    QTest::newRow("spatie erna") << "35 "
                                 << "0";
    QTest::newRow("+35") << "+35"
                         << "0";
    QTest::newRow("35,0") << "35,0"
                          << "0";
    QTest::newRow("35.0") << "35.0"
                          << "0";
    QTest::newRow("leeg") << ""
                          << "0";
}

void tst_Reeksregels::beoordeel()
{
    QFETCH(QString, antwoord);
    QFETCH(QString, score);
    // Beoordeel gives the score as text and IsJuist gives the same verdict as a bool, and the two
    // must agree on every row.
    QCOMPARE(Reeksregels::Beoordeel("35", antwoord), score);
    QCOMPARE(Reeksregels::IsJuist("35", antwoord), score == "1");
}

QTEST_APPLESS_MAIN(tst_Reeksregels)
#include "tst_Reeksregels.moc"
