#include "exercise/Tussenruimte.h"

#include <QtTest>

using Stuk = Tussenruimte::Stuk;
Q_DECLARE_METATYPE(Tussenruimte::Stuk)

class tst_Tussenruimte : public QObject
{
    Q_OBJECT
private slots:
    void links_data();
    void links();
};

// Pieces keep their own places while they have room; one that comes too close moves right
// just far enough, and the pieces after it follow only as far as they must.
void tst_Tussenruimte::links_data()
{
    QTest::addColumn<std::vector<Stuk>>("stukken");
    QTest::addColumn<std::vector<int>>("links");
    // "je score :" 25..144, a count right-aligned on 194, "op" at 200, a count at 256.
    QTest::newRow("ruimte genoeg") << std::vector<Stuk>{{25, 119, 480, 32, 0},
                                                        {173, 21, 480, 44, 10},
                                                        {220, 46, 480, 44, 10},
                                                        {280, 21, 480, 44, 10}}
                                   << std::vector<int>{25, 173, 220, 280};
    QTest::newRow("twee cijfers lopen in de dubbele punt")
        << std::vector<Stuk>{{25, 119, 480, 32, 0}, {152, 42, 480, 44, 10}}
        << std::vector<int>{25, 154};
    QTest::newRow("de rest schuift mee zover als nodig")
        << std::vector<Stuk>{{25, 119, 480, 32, 0},
                             {152, 42, 480, 44, 10},
                             {200, 46, 480, 44, 10},
                             {300, 42, 480, 44, 10}}
        << std::vector<int>{25, 154, 206, 300};
    QTest::newRow("precies de ruimte")
        << std::vector<Stuk>{{0, 10, 0, 40, 0}, {20, 5, 0, 40, 10}} << std::vector<int>{0, 20};
    QTest::newRow("nooit naar links")
        << std::vector<Stuk>{{0, 10, 0, 40, 0}, {400, 5, 0, 40, 10}} << std::vector<int>{0, 400};
    // Game 6: "je score :" on the row above the counts, touching it.
    QTest::newRow("een rij erboven telt niet")
        << std::vector<Stuk>{{192, 119, 456, 32, 0}, {188, 36, 488, 37, 9}, {231, 144, 488, 37, 9}}
        << std::vector<int>{192, 188, 233};
    QTest::newRow("een rij erboven, de stukken ervoor op de rij wel")
        << std::vector<Stuk>{{0, 100, 0, 40, 0}, {50, 10, 100, 40, 10}, {60, 10, 0, 40, 10}}
        << std::vector<int>{0, 50, 110};
    QTest::newRow("geen stukken") << std::vector<Stuk>{} << std::vector<int>{};
}

void tst_Tussenruimte::links()
{
    QFETCH(std::vector<Stuk>, stukken);
    QFETCH(std::vector<int>, links);
    QCOMPARE(Tussenruimte::Links(stukken), links);
}

QTEST_APPLESS_MAIN(tst_Tussenruimte)
#include "tst_Tussenruimte.moc"
