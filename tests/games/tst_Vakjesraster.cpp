#include "games/spel3/Vakjesraster.h"

#include <QtTest>
#include <algorithm>

class tst_Vakjesraster : public QObject
{
    Q_OBJECT
private slots:
    void volgordeIsEenVerwisselingVanEenTotTien_data();
    void volgordeIsEenVerwisselingVanEenTotTien();
    void vakjesLiggenInHunCel_data();
    void vakjesLiggenInHunCel();
    void rasterDektDePrentZonderGat();
    void getalVanEenVakje_data();
    void getalVanEenVakje();
};

// The five fixed orders, tile by tile; each gives every multiplier 1 .. 10 exactly once.
void tst_Vakjesraster::volgordeIsEenVerwisselingVanEenTotTien_data()
{
    QTest::addColumn<int>("volgorde");
    QTest::addColumn<QList<int>>("vermenigvuldigers");
    QTest::newRow("volgorde 0") << 0 << QList<int>{10, 7, 2, 5, 9, 4, 1, 3, 6, 8};
    QTest::newRow("volgorde 1") << 1 << QList<int>{3, 8, 4, 10, 2, 5, 9, 6, 1, 7};
    QTest::newRow("volgorde 2") << 2 << QList<int>{6, 3, 9, 7, 4, 10, 5, 1, 8, 2};
    QTest::newRow("volgorde 3") << 3 << QList<int>{8, 4, 1, 6, 3, 7, 2, 10, 5, 9};
    QTest::newRow("volgorde 4") << 4 << QList<int>{4, 10, 8, 1, 7, 2, 6, 9, 3, 5};
}

void tst_Vakjesraster::volgordeIsEenVerwisselingVanEenTotTien()
{
    QFETCH(int, volgorde);
    QFETCH(QList<int>, vermenigvuldigers);
    QList<int> gevonden;
    for (int vakje = 0; vakje < Vakjesraster::AantalVakjes; ++vakje)
        gevonden << Vakjesraster::Vermenigvuldiger(volgorde, vakje);
    QCOMPARE(gevonden, vermenigvuldigers);
    std::sort(gevonden.begin(), gevonden.end());
    QCOMPARE(gevonden, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Tile i in row i div 3, column i mod 3; tile 9 in the centre cell with tile 4; the
// question stands further right on tile 4.
void tst_Vakjesraster::vakjesLiggenInHunCel_data()
{
    QTest::addColumn<int>("vakje");
    QTest::addColumn<QPoint>("plaats");
    QTest::addColumn<int>("vraagLinks");
    const QList<QPoint> plaatsen{{360, 1080},  {2760, 1080}, {5160, 1080}, {360, 3360},
                                 {2760, 3360}, {5160, 3360}, {360, 5640},  {2760, 5640},
                                 {5160, 5640}, {2760, 3360}};
    for (int i = 0; i < plaatsen.size(); ++i)
        QTest::addRow("vakje %d", i) << i << plaatsen[i] << (i == 4 ? 360 : 240);
}

void tst_Vakjesraster::vakjesLiggenInHunCel()
{
    QFETCH(int, vakje);
    QFETCH(QPoint, plaats);
    QFETCH(int, vraagLinks);
    QCOMPARE(Vakjesraster::Plaats(vakje), plaats);
    QCOMPARE(Vakjesraster::VraagLinks(vakje), vraagLinks);
}

// Neighbouring tiles overlap by 15 twips and the nine cells end where the hidden picture
// ends (7575, 7935), so no part of the animal peeps through.
void tst_Vakjesraster::rasterDektDePrentZonderGat()
{
    QCOMPARE(Vakjesraster::Plaats(8) + QPoint(Vakjesraster::Breedte, Vakjesraster::Hoogte),
             QPoint(7575, 7935));
    QCOMPARE(Vakjesraster::Plaats(1).x() - Vakjesraster::Plaats(0).x(), Vakjesraster::Breedte - 15);
    QCOMPARE(Vakjesraster::Plaats(3).y() - Vakjesraster::Plaats(0).y(), Vakjesraster::Hoogte - 15);
}

// A tile keeps its multiplier for "maaltafel" and the product to divide for "deeltafel".
void tst_Vakjesraster::getalVanEenVakje_data()
{
    QTest::addColumn<bool>("maal");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("volgorde");
    QTest::addColumn<int>("vakje");
    QTest::addColumn<int>("getal");
    QTest::newRow("maal, 7 x 5") << true << 5 << 0 << 1 << 7;
    QTest::newRow("maal, 10 x 9") << true << 9 << 4 << 1 << 10;
    QTest::newRow("deel, 35 : 5") << false << 5 << 0 << 1 << 35;
    QTest::newRow("deel, 100 : 10") << false << 10 << 1 << 3 << 100;
    QTest::newRow("deel, 1 : 1") << false << 1 << 2 << 7 << 1;
}

void tst_Vakjesraster::getalVanEenVakje()
{
    QFETCH(bool, maal);
    QFETCH(int, tafel);
    QFETCH(int, volgorde);
    QFETCH(int, vakje);
    QFETCH(int, getal);
    QCOMPARE(Vakjesraster::Getal(maal, tafel, volgorde, vakje), getal);
}

QTEST_APPLESS_MAIN(tst_Vakjesraster)
#include "tst_Vakjesraster.moc"
