#include "basis/Handwijzer.h"
#include "basis/Vorm.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"

#include <QApplication>
#include <QImage>
#include <QtTest>
#include <cmath>

// Run with QT_SCALE_FACTOR=1.76, as the program sets it on a 1920 x 1080 screen: every
// control lands at twips x 1.76 / 15 device pixels, its border on whole device pixels.
class tst_Geschaald : public QObject
{
    Q_OBJECT
private slots:
    void deSchaalIsDieVanDeOmgeving();
    void menuvakjeLigtOpTwipsMaalSchaal();
    void handwijzerIsScherpEnGeschaald();
};

namespace
{

constexpr double S = 1.76;

int Apparaat(double twips)
{
    return static_cast<int>(std::lround(twips / 15 * S));
}

} // namespace

void tst_Geschaald::deSchaalIsDieVanDeOmgeving()
{
    // Qt reads the factor as a float.
    QVERIFY(qAbs(qApp->devicePixelRatio() - S) < 1e-5);
}

void tst_Geschaald::menuvakjeLigtOpTwipsMaalSchaal()
{
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    frmMenu menu(muziek);
    menu.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The green square of tile 0: at 360,1200 twips, 1575 square, a red border of 2 pixels.
    auto* vakje = menu.findChild<Vorm*>("shp01(0)");
    QCOMPARE(vakje->mapTo(&menu, QPoint()), QPoint(360 / 15, 1200 / 15));
    const QImage beeld = menu.grab().toImage();
    QVERIFY(qAbs(beeld.devicePixelRatio() - S) < 1e-5);
    const QColor rood(255, 0, 0), groen(0, 255, 0);
    const int links = Apparaat(360), rechts = Apparaat(360 + 1575);
    const int rand = static_cast<int>(std::lround(2 * S));
    // A row between the top border and the tile's picture.
    const int y = Apparaat(1200 + 2 * 15) + 1;
    QVERIFY(beeld.pixelColor(links - 1, y) != rood);
    for (int x = links; x < links + rand; ++x)
        QCOMPARE(beeld.pixelColor(x, y), rood);
    QCOMPARE(beeld.pixelColor(links + rand, y), groen);
    QCOMPARE(beeld.pixelColor(rechts - rand - 1, y), groen);
    for (int x = rechts - rand; x < rechts; ++x)
        QCOMPARE(beeld.pixelColor(x, y), rood);
    QVERIFY(beeld.pixelColor(rechts, y) != rood);
}

void tst_Geschaald::handwijzerIsScherpEnGeschaald()
{
    // Drawn at the screen's own resolution, not a 32-pixel picture blown up.
    const QCursor wijzer = Handwijzer::Wijzer(qApp->devicePixelRatio());
    QVERIFY(qAbs(wijzer.pixmap().devicePixelRatio() - S) < 1e-5);
    QCOMPARE(wijzer.pixmap().width(), static_cast<int>(std::ceil(32 * S)));
    // The finger tip, in the picture's own pixels: X11 takes the hot spot in those.
    QCOMPARE(wijzer.hotSpot(), QPoint(21, 2));
}

QTEST_MAIN(tst_Geschaald)
#include "tst_Geschaald.moc"
