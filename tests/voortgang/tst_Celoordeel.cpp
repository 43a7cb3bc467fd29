#include "voortgang/Celoordeel.h"

#include <QtTest>

using T = Celoordeel::Toestand;

// How a sum stands from its last answers, and which sums are the weakest.
class tst_Celoordeel : public QObject
{
    Q_OBJECT
private slots:
    void oordeel_data();
    void oordeel();
    void mediaan_data();
    void mediaan();
    void zwaksteEerst();
};

void tst_Celoordeel::oordeel_data()
{
    QTest::addColumn<QList<qint64>>("laatste"); // newest first; -1 wrong
    QTest::addColumn<T>("verwacht");
    QTest::newRow("nooit gevraagd") << QList<qint64>{} << T::NietGevraagd;
    QTest::newRow("een keer fout") << QList<qint64>{-1} << T::VaakFout;
    QTest::newRow("een keer juist en vlug") << QList<qint64>{2999} << T::Vlug;
    QTest::newRow("een keer juist, precies 3 s") << QList<qint64>{3000} << T::Traag;
    QTest::newRow("4 van 5 juist is genoeg")
        << QList<qint64>{-1, 1000, 1000, 1000, 1000} << T::Vlug;
    QTest::newRow("3 van 5 juist is vaak fout")
        << QList<qint64>{1000, -1, 1000, -1, 1000} << T::VaakFout;
    QTest::newRow("1 van 2 juist is vaak fout") << QList<qint64>{1000, -1} << T::VaakFout;
    QTest::newRow("3 van 3 juist, 2 traag") << QList<qint64>{5000, 1000, 4000} << T::Traag;
    QTest::newRow("3 van 3 juist, 2 vlug") << QList<qint64>{5000, 1000, 2000} << T::Vlug;
    // Even: the higher middle one, so half quick is not enough.
    QTest::newRow("2 vlug, 2 traag") << QList<qint64>{1000, 1000, 9000, 9000} << T::Traag;
    QTest::newRow("3 vlug, 1 traag") << QList<qint64>{1000, 1000, 1000, 9000} << T::Vlug;
    QTest::newRow("de klas: 8 van 10 juist")
        << QList<qint64>{1, 1, 1, 1, 1, 1, 1, 1, -1, -1} << T::Vlug;
    QTest::newRow("de klas: 7 van 10 juist")
        << QList<qint64>{1, 1, 1, 1, 1, 1, 1, -1, -1, -1} << T::VaakFout;
    // -2: right in a game whose time is no recall time. Right counts, the time does not.
    QTest::newRow("5 juist zonder tijd: niet vlug")
        << QList<qint64>{-2, -2, -2, -2, -2} << T::Traag;
    QTest::newRow("juist zonder tijd telt als juist")
        << QList<qint64>{-2, -2, -2, 1000, -1} << T::Vlug;
    QTest::newRow("alleen de tijden met herinnering maken de mediaan")
        << QList<qint64>{-2, -2, 4000, 1000, 1000} << T::Vlug;
    QTest::newRow("zonder tijd vult geen fout aan")
        << QList<qint64>{-2, -1, -2, -1, 1000} << T::VaakFout;
}

void tst_Celoordeel::oordeel()
{
    QFETCH(QList<qint64>, laatste);
    QFETCH(T, verwacht);
    QCOMPARE(Celoordeel::Oordeel(laatste), verwacht);
}

void tst_Celoordeel::mediaan_data()
{
    QTest::addColumn<QList<qint64>>("tijden");
    QTest::addColumn<qint64>("verwacht"); // -1: none
    QTest::newRow("geen") << QList<qint64>{} << qint64(-1);
    QTest::newRow("een") << QList<qint64>{700} << qint64(700);
    QTest::newRow("oneven, ongesorteerd") << QList<qint64>{9, 1, 5} << qint64(5);
    QTest::newRow("even: de hoogste van het midden") << QList<qint64>{4, 1, 3, 2} << qint64(3);
}

void tst_Celoordeel::mediaan()
{
    QFETCH(QList<qint64>, tijden);
    QFETCH(qint64, verwacht);
    QCOMPARE(Celoordeel::Mediaan(tijden).value_or(-1), verwacht);
}

// Only sums with a wrong or slow answer among their last ones; fewest right first, then the
// slowest (none with a time counts slowest), then the most asked; sums never asked, and sums
// only right and quick or right without a recall time, are left out, and no more than asked
// for come back.
void tst_Celoordeel::zwaksteEerst()
{
    const auto som = [](int tafel, int getal, qint64 aantal, QList<qint64> laatste) {
        Somstand s;
        s.Tafel = tafel;
        s.Getal = getal;
        s.Aantal = aantal;
        s.Laatste = laatste;
        return s;
    };
    const QList<Somstand> sommen{
        som(1, 1, 5, {1000, 1000, 1000, 1000, 1000}),
        som(2, 2, 5, {-1, -1, 4000, 5000, 1000}),
        som(3, 3, 0, {}),
        som(4, 4, 2, {-1, -1}),
        som(5, 5, 3, {-1, -1, 9000}),
        som(6, 6, 9, {-1, -1}),
        som(7, 7, 5, {-1, -1, 4500, 5000, 1000}),
        som(8, 8, 5, {-2, -2, -2, -2, -2}),
        som(9, 9, 5, {-2, -2, -2, 3000, 1000}),
    };
    QList<int> volgorde;
    for (const Somstand& s : Celoordeel::Zwakste(sommen, 5))
        volgorde << s.Tafel;
    QCOMPARE(volgorde, (QList<int>{6, 4, 5, 7, 2}));
    volgorde.clear();
    for (const Somstand& s : Celoordeel::Zwakste(sommen))
        volgorde << s.Tafel;
    QCOMPARE(volgorde, (QList<int>{6, 4, 5, 7, 2, 9}));
}

QTEST_APPLESS_MAIN(tst_Celoordeel)
#include "tst_Celoordeel.moc"
