/*
 * Checks how Uitspraak turns numbers and on-screen text into Dutch words for speech.
 * getallenTotHonderd rebuilds each word from 0 to 100 by the spoken rule and compares it, getal
 * checks hand-written words for awkward and larger numbers, and tekst checks whole strings in
 * which sums, signs, capitals and line breaks are rewritten.
 */
#include "spraak/Uitspraak.h"

#include <QtTest>

class tst_Uitspraak : public QObject
{
    Q_OBJECT
private slots:
    void getallenTotHonderd();
    void getal_data();
    void getal();
    void tekst_data();
    void tekst();
};

// Every number a table can ask or answer, 0 to 100, built from its parts as a Dutch child
// says it: the unit, "en" (or "ën" after an e), the tens.
void tst_Uitspraak::getallenTotHonderd()
{
    // Units as used inside a compound: one is een here, while on its own it is één in
    // onderTwintig.
    const QStringList eenheden{"",     "een", "twee",  "drie", "vier",
                               "vijf", "zes", "zeven", "acht", "negen"};
    const QStringList tientallen{"",        "",       "twintig",  "dertig",  "veertig",
                                 "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
    const QStringList onderTwintig{"nul",      "één",     "twee",      "drie",     "vier",
                                   "vijf",     "zes",     "zeven",     "acht",     "negen",
                                   "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                   "vijftien", "zestien", "zeventien", "achttien", "negentien"};
    for (int getal = 0; getal <= 100; ++getal) {
        QString verwacht;
        if (getal < 20)
            verwacht = onderTwintig[getal];
        else if (getal == 100)
            verwacht = QStringLiteral("honderd");
        else if (getal % 10 == 0)
            verwacht = tientallen[getal / 10];
        else {
            const QString eenheid = eenheden[getal % 10];
            // The joining word takes a diaeresis after a unit ending in e: 23 gives drie + ën +
            // twintig = drieëntwintig, while 21 gives een + en + twintig = eenentwintig.
            verwacht = eenheid +
                       (eenheid.endsWith('e') ? QStringLiteral("ën") : QStringLiteral("en")) +
                       tientallen[getal / 10];
        }
        QCOMPARE(Uitspraak::Getal(getal), verwacht);
    }
}

// The hand-written words for the numbers whose spelling is easiest to get wrong, and for the
// numbers beyond the tables that a wrong candidate or a score may show.
void tst_Uitspraak::getal_data()
{
    QTest::addColumn<qint64>("getal");
    QTest::addColumn<QString>("woorden");
    QTest::newRow("1") << qint64(1) << "één";
    QTest::newRow("18") << qint64(18) << "achttien";
    QTest::newRow("21") << qint64(21) << "eenentwintig";
    QTest::newRow("22") << qint64(22) << "tweeëntwintig";
    QTest::newRow("56") << qint64(56) << "zesenvijftig";
    QTest::newRow("80") << qint64(80) << "tachtig";
    QTest::newRow("83") << qint64(83) << "drieëntachtig";
    QTest::newRow("99") << qint64(99) << "negenennegentig";
    // Beyond the tables the parts join straight onto honderd and duizend, with one unaccented, as
    // in honderdeen.
    QTest::newRow("101") << qint64(101) << "honderdeen";
    QTest::newRow("120") << qint64(120) << "honderdtwintig";
    QTest::newRow("256") << qint64(256) << "tweehonderdzesenvijftig";
    QTest::newRow("1000") << qint64(1000) << "duizend";
    QTest::newRow("2023") << qint64(2023) << "tweeduizenddrieëntwintig";
    // -3 gets min before its words, while 1234567 is read digit by digit with spaces, one as één.
    QTest::newRow("-3") << qint64(-3) << "min drie";
    QTest::newRow("1234567") << qint64(1234567) << "één twee drie vier vijf zes zeven";
}

void tst_Uitspraak::getal()
{
    QFETCH(qint64, getal);
    QFETCH(QString, woorden);
    QCOMPARE(Uitspraak::Getal(getal), woorden);
}

// Sums of both kinds as the games show them, the signs, and the texts around them.
void tst_Uitspraak::tekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("woorden");
    // An x between two numbers is read as keer, with or without spaces around it; a colon between
    // numbers becomes gedeeld door, and = becomes is.
    QTest::newRow("maal") << "7 x 8"
                          << "zeven keer acht";
    QTest::newRow("maal zonder spaties") << "7x8"
                                         << "zeven keer acht";
    QTest::newRow("deel") << "56 : 7"
                          << "zesenvijftig gedeeld door zeven";
    QTest::newRow("maal met uitkomst") << "3 x 5 = 15"
                                       << "drie keer vijf is vijftien";
    QTest::newRow("deel met uitkomst") << "100 : 10 = 10"
                                       << "honderd gedeeld door tien is tien";
    QTest::newRow("uitkomst alleen") << "= 35"
                                     << "is vijfendertig";
    QTest::newRow("vraag") << "hoeveel is 1 x 1"
                           << "hoeveel is één keer één";
    // The signs are only read between numbers: a colon after a word and the x inside extra stay as
    // written.
    QTest::newRow("dubbelpunt na een woord blijft") << "je score : 3 op 4"
                                                    << "je score : drie op vier";
    QTest::newRow("x in een woord blijft") << "extra 2 x 2"
                                           << "extra twee keer twee";
    // Words in capitals are lowered, as JUIST to juist, while a word with only its first letter
    // capital, such as Je, stays.
    QTest::newRow("hoofdletters") << "Je hebt alle 10 oefeningen JUIST opgelost."
                                  << "Je hebt alle tien oefeningen juist opgelost.";
    // The line breaks, including the blank line between them, become one space: EINDE, two breaks
    // and Nog give einde Nog.
    QTest::newRow("regels worden spaties") << "EINDE\n\nNog een keertje ?"
                                           << "einde Nog een keertje ?";
    // Empty text gives empty words, with nothing added.
    QTest::newRow("leeg") << ""
                          << "";
}

void tst_Uitspraak::tekst()
{
    QFETCH(QString, tekst);
    QFETCH(QString, woorden);
    QCOMPARE(Uitspraak::Tekst(tekst), woorden);
}

QTEST_APPLESS_MAIN(tst_Uitspraak)
#include "tst_Uitspraak.moc"
