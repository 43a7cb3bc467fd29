#include "games/spel6/Sleepplek.h"

#include <QtTest>

// Where game 6's dragged card stands: beside the answer card it is over, else where the
// pointer holds it but never over an answer card.
class tst_Sleepplek : public QObject
{
    Q_OBJECT
private slots:
    void plaats_data();
    void plaats();
};

namespace
{

// Game 6's answer column at design size: yellow cards, the second one green and wider.
std::vector<QRect> Kolom()
{
    std::vector<QRect> kaarten;
    for (int j = 0; j < 10; ++j)
        kaarten.emplace_back(j == 1 ? QRect(570, 56 + 48 * j, 204, 41)
                                    : QRect(632, 56 + 48 * j, 140, 41));
    return kaarten;
}

} // namespace

void tst_Sleepplek::plaats_data()
{
    QTest::addColumn<QRect>("bijWijzer");
    QTest::addColumn<int>("doel");
    QTest::addColumn<QPoint>("plaats");
    const QSize kaart(165, 41);
    QTest::newRow("vrij, links van de kolom")
        << QRect(QPoint(300, 300), kaart) << -1 << QPoint(300, 300);
    QTest::newRow("vrij, raakt net niet")
        << QRect(QPoint(632 - 165, 56), kaart) << -1 << QPoint(632 - 165, 56);
    QTest::newRow("vrij, over een gele kaart")
        << QRect(QPoint(600, 200), kaart) << -1 << QPoint(632 - 4 - 165, 200);
    QTest::newRow("vrij, over een gele en de groene eronder")
        << QRect(QPoint(600, 90), kaart) << -1 << QPoint(570 - 4 - 165, 90);
    QTest::newRow("vrij, rechts van de kolom")
        << QRect(QPoint(780, 300), kaart) << -1 << QPoint(780, 300);
    QTest::newRow("vrij, in een kier tussen twee rijen")
        << QRect(QPoint(700, 97), QSize(165, 7)) << -1 << QPoint(700, 97);
    QTest::newRow("gedokt bij een gele kaart")
        << QRect(QPoint(640, 60), kaart) << 4 << QPoint(632 - 4 - 165, 56 + 48 * 4);
    QTest::newRow("gedokt bij de groene kaart")
        << QRect(QPoint(10, 10), kaart) << 1 << QPoint(570 - 4 - 165, 56 + 48);
    QTest::newRow("lager kaartje, in het midden gedokt")
        << QRect(QPoint(0, 0), QSize(165, 21)) << 0 << QPoint(632 - 4 - 165, 56 + 10);
    QTest::newRow("doel buiten de kolom: vrij")
        << QRect(QPoint(300, 300), kaart) << 10 << QPoint(300, 300);
}

void tst_Sleepplek::plaats()
{
    QFETCH(QRect, bijWijzer);
    QFETCH(int, doel);
    QFETCH(QPoint, plaats);
    const std::vector<QRect> kolom = Kolom();
    const QPoint berekend = Sleepplek::Plaats(bijWijzer, kolom, doel);
    QCOMPARE(berekend, plaats);
    const QRect plek(berekend, bijWijzer.size());
    for (const QRect& antwoord : kolom)
        QVERIFY(!plek.intersects(antwoord));
}

QTEST_APPLESS_MAIN(tst_Sleepplek)
#include "tst_Sleepplek.moc"
