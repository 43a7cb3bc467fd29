/*
 * Tests how a run picks its one scale and which pictures it then loads. Schaal::Factor turns the
 * available screen area into a factor in whole 25ths that fits the design plus a title bar.
 * Schaal::Kies drops that factor when the user or the desktop already scales, or when no screen
 * was read. Ontwerphoek centres the design in a window's client area, and X11Scherm::XftDpi reads
 * the desktop's dpi from X resources. Plaatjes maps a factor to a picture variant, builds the @2x
 * and @3x names, loads the best usable file with a fallback to the design size, and makes empty
 * pixmaps at a given ratio.
 */
#include "basis/Plaatjes.h"
#include "basis/Schaal.h"
#include "basis/X11Scherm.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The one scale of a run: which factor a screen gets, and which picture it then loads.
class tst_Schaal : public QObject
{
    Q_OBJECT
private slots:
    void factorVoorHetBeschikbareVlak_data();
    void factorVoorHetBeschikbareVlak();
    void eigenSchaalOfEenBureauDatAlSchaaltKrijgtNiets_data();
    void eigenSchaalOfEenBureauDatAlSchaaltKrijgtNiets();
    void ontwerpStaatInHetMidden_data();
    void ontwerpStaatInHetMidden();
    void xftDpiUitDeHulpbronnen_data();
    void xftDpiUitDeHulpbronnen();
    void plaatjeVoorDeSchaal_data();
    void plaatjeVoorDeSchaal();
    void plaatjeValtTerugOpDeOntwerpmaat_data();
    void plaatjeValtTerugOpDeOntwerpmaat();
    void zachtePngGaatVoor_data();
    void zachtePngGaatVoor();
    void leegPlaatjeHoudtZijnOntwerpmaat();
};

void tst_Schaal::factorVoorHetBeschikbareVlak_data()
{
    QTest::addColumn<QSize>("beschikbaar");
    QTest::addColumn<double>("factor");
    // The height binds on every landscape screen: 580 design pixels plus a 40-pixel title
    // bar; the width (850) only on a portrait one. Steps of 1/25, rounded down.
    QTest::newRow("800x600: smaller than the design") << QSize(800, 600) << 1.0;
    QTest::newRow("850x620: the design exactly") << QSize(850, 620) << 1.0;
    // 1024 / 850 = 1.2047 gives 30/25 = 1.20, while the height, (768 - 40) / 580 = 1.255, would
    // allow 1.24.
    QTest::newRow("1024x768: width binds") << QSize(1024, 768) << 1.20;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.24;
    // (1080 - 40) / 580 = 1.793, which is 44.8 steps, rounded down to 44/25 = 1.76. The width
    // would allow 2.26.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.76;
    // (1050 - 40) / 580 = 1.741, which is 43.5 steps, so 43/25 = 1.72.
    QTest::newRow("1920x1050: a panel below") << QSize(1920, 1050) << 1.72;
    // (1200 - 40) / 580 and 1700 / 850 are both exactly 2. The row catches floating-point error
    // that would drop the result one step to 1.96.
    QTest::newRow("1700x1200: exactly 2, not 1.96") << QSize(1700, 1200) << 2.0;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 2.40;
    // (2160 - 40) / 580 = 3.655, which is 91.4 steps, so 91/25 = 3.64.
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.64;
    // On a portrait screen 1080 / 850 = 1.27, which is 31.8 steps, so 31/25 = 1.24.
    QTest::newRow("1080x1920: portrait, width binds") << QSize(1080, 1920) << 1.24;
    // With less height than the title bar, the factor stays at 1 instead of falling below it.
    QTest::newRow("no height left") << QSize(1920, 30) << 1.0;
}

void tst_Schaal::factorVoorHetBeschikbareVlak()
{
    QFETCH(QSize, beschikbaar);
    QFETCH(double, factor);
    const double s = Schaal::Factor(beschikbaar);
    QCOMPARE(s, factor);
    // It fits: the design and the title bar stay inside the area.
    if (s > 1) {
        QVERIFY(Schaal::OntwerpBreedte * s <= beschikbaar.width());
        QVERIFY(Schaal::OntwerpHoogte * s + Schaal::Titelbalk <= beschikbaar.height());
        // And it fills the binding side for at least 90 % from 1366 x 768 up.
        const double vulling = std::max(Schaal::OntwerpBreedte * s / beschikbaar.width(),
                                        Schaal::OntwerpHoogte * s / beschikbaar.height());
        if (beschikbaar.width() >= 1366 || beschikbaar.height() >= 1366)
            QVERIFY2(vulling >= 0.9, qPrintable(QString::number(vulling)));
    }
    // A factor the table gives is a whole number of 25ths: no design pixel edge falls
    // exactly halfway between two screen pixels.
    QCOMPARE(std::round(s * Schaal::Stappen), s * Schaal::Stappen);
}

void tst_Schaal::eigenSchaalOfEenBureauDatAlSchaaltKrijgtNiets_data()
{
    QTest::addColumn<bool>("eigenSchaal");
    QTest::addColumn<int>("xftDpi");
    QTest::addColumn<bool>("scherm");
    QTest::addColumn<double>("factor"); // 0: nothing is set
    // Xft.dpi 96 counts as an unscaled desktop and keeps the 1.76 for 1920 x 1080, while 120 and
    // 192 both mean the desktop already scales.
    QTest::newRow("nothing set: the program's factor") << false << 0 << true << 1.76;
    QTest::newRow("Xft.dpi 96: no desktop scale") << false << 96 << true << 1.76;
    QTest::newRow("QT_SCALE_FACTOR set by the user") << true << 0 << true << 0.0;
    QTest::newRow("desktop at 2x (Xft.dpi 192)") << false << 192 << true << 0.0;
    QTest::newRow("desktop at 1.25x (Xft.dpi 120)") << false << 120 << true << 0.0;
    QTest::newRow("no screen read") << false << 0 << false << 0.0;
}

void tst_Schaal::eigenSchaalOfEenBureauDatAlSchaaltKrijgtNiets()
{
    QFETCH(bool, eigenSchaal);
    QFETCH(int, xftDpi);
    QFETCH(bool, scherm);
    QFETCH(double, factor);
    Schaal::Omgeving omgeving;
    omgeving.eigenSchaal = eigenSchaal;
    omgeving.xftDpi = xftDpi;
    // Leaving beschikbaar unset is the case of no screen being read.
    if (scherm)
        omgeving.beschikbaar = QSize(1920, 1080);
    // value_or(0.0) turns an empty result into 0, so the table can write "nothing set" as 0.
    QCOMPARE(Schaal::Kies(omgeving).value_or(0.0), factor);
    // A screen as small as the design adds nothing either.
    omgeving.beschikbaar = QSize(800, 600);
    QVERIFY(!Schaal::Kies(omgeving));
}

void tst_Schaal::ontwerpStaatInHetMidden_data()
{
    QTest::addColumn<QSize>("vlak");
    QTest::addColumn<QPoint>("hoek");
    // Client areas in design pixels, as the windows have them below their menu bar.
    QTest::newRow("800x600 screen: nothing moves") << QSize(800, 531) << QPoint(0, 0);
    QTest::newRow("the design exactly") << QSize(850, 580) << QPoint(0, 0);
    QTest::newRow("one pixel more: rounds down") << QSize(851, 581) << QPoint(0, 0);
    // (1101 - 850) / 2 = 125.5 is rounded down to 125, and (581 - 580) / 2 = 0.5 gives 0.
    QTest::newRow("1366x768 at 1.24, a game") << QSize(1101, 581) << QPoint(125, 0);
    QTest::newRow("1366x768 at 1.24, the menu") << QSize(1101, 601) << QPoint(125, 10);
    QTest::newRow("1920x1080 at 1.76") << QSize(1090, 594) << QPoint(120, 7);
    QTest::newRow("wide but low: only across") << QSize(1000, 500) << QPoint(75, 0);
    // A side smaller than the design gets 0 instead of a negative offset, so (900 - 580) / 2 = 160
    // down and 0 across.
    QTest::newRow("narrow but high: only down") << QSize(600, 900) << QPoint(0, 160);
    QTest::newRow("1920x1080 at scale 1") << QSize(1920, 1030) << QPoint(535, 225);
}

void tst_Schaal::ontwerpStaatInHetMidden()
{
    QFETCH(QSize, vlak);
    QFETCH(QPoint, hoek);
    QCOMPARE(Schaal::Ontwerphoek(vlak), hoek);
}

void tst_Schaal::xftDpiUitDeHulpbronnen_data()
{
    QTest::addColumn<QByteArray>("hulpbronnen");
    QTest::addColumn<int>("dpi");
    QTest::newRow("as xrdb writes it") << QByteArray("Xft.antialias:\t1\nXft.dpi:\t96\n") << 96;
    QTest::newRow("scaled desktop") << QByteArray("Xft.dpi: 192\nXcursor.size: 48\n") << 192;
    // A fractional value is accepted and comes out as the whole number 144.
    QTest::newRow("fraction") << QByteArray("Xft.dpi:\t144.0\n") << 144;
    QTest::newRow("other resources only") << QByteArray("Xft.hinting:\t1\n") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not a number") << QByteArray("Xft.dpi: groot\n") << 0;
    // A value too large for an int, or infinite, gives 0 instead of an out-of-range conversion.
    QTest::newRow("beyond a whole number") << QByteArray("Xft.dpi: 5e39\n") << 0;
    QTest::newRow("infinite") << QByteArray("Xft.dpi: inf\n") << 0;
}

void tst_Schaal::xftDpiUitDeHulpbronnen()
{
    QFETCH(QByteArray, hulpbronnen);
    QFETCH(int, dpi);
    QCOMPARE(X11Scherm::XftDpi(hulpbronnen), dpi);
}

void tst_Schaal::plaatjeVoorDeSchaal_data()
{
    QTest::addColumn<double>("schaal");
    QTest::addColumn<int>("variant");
    QTest::newRow("1") << 1.0 << 1;
    // In these rows 1 maps to variant 1, every scale from 1.24 to 2 maps to variant 2, and 2.4 and
    // up map to 3.
    QTest::newRow("1.24") << 1.24 << 2;
    QTest::newRow("1.76") << 1.76 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.4") << 2.4 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("3.64: the largest there is") << 3.64 << 3;
}

void tst_Schaal::plaatjeVoorDeSchaal()
{
    QFETCH(double, schaal);
    QFETCH(int, variant);
    QCOMPARE(Plaatjes::Variant(schaal), variant);
    // Variants 2 and 3 put @2x or @3x before the extension, and variant 1 leaves the name as it
    // is. The soft name puts .png in place of the .gif.
    QCOMPARE(Plaatjes::VariantNaam("/x/Beeld/leraar.gif", 2), QString("/x/Beeld/leraar@2x.gif"));
    QCOMPARE(Plaatjes::VariantNaam("/x/Beeld/dieren3.jpg", 3), QString("/x/Beeld/dieren3@3x.jpg"));
    QCOMPARE(Plaatjes::VariantNaam("/x/Beeld/dieren3.jpg", 1), QString("/x/Beeld/dieren3.jpg"));
    QCOMPARE(Plaatjes::ZachteVariantNaam("/x/Beeld/leraar.gif", 3),
             QString("/x/Beeld/leraar@3x.png"));
}

namespace
{

// Writes a solid-colour PNG of the given size, so the colour read back shows which file the loader
// took.
void Schrijf(const QString& pad, QSize maat, QColor kleur)
{
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QVERIFY(beeld.save(pad, "PNG"));
}

} // namespace

void tst_Schaal::plaatjeValtTerugOpDeOntwerpmaat_data()
{
    QTest::addColumn<QString>("groot"); // what stands at kaart@2x.png
    QTest::addColumn<bool>("ontwerp");  // kaart.png is there
    QTest::addColumn<double>("schaal");
    QTest::addColumn<int>("ratio"); // of the picture loaded; 0: empty
    QTest::newRow("2x at 1.76") << "goed" << true << 1.76 << 2;
    QTest::newRow("design size at 1") << "goed" << true << 1.0 << 1;
    QTest::newRow("2x missing") << "" << true << 1.76 << 1;
    QTest::newRow("2x broken") << "kapot" << true << 1.76 << 1;
    // 12 x 9 is not twice 6 x 4, so a @2x file of that size is passed over for the design-size
    // file.
    QTest::newRow("2x of the wrong size") << "scheef" << true << 1.76 << 1;
    // At 2.4 variant 3 is wanted, and with no @3x file the loader goes to the design size, not to
    // the @2x file that is present.
    QTest::newRow("3x missing at 2.4: the design size") << "goed" << true << 2.4 << 1;
    QTest::newRow("design file missing") << "goed" << false << 1.76 << 0;
}

void tst_Schaal::plaatjeValtTerugOpDeOntwerpmaat()
{
    QFETCH(QString, groot);
    QFETCH(bool, ontwerp);
    QFETCH(double, schaal);
    QFETCH(int, ratio);
    QTemporaryDir map;
    const QString pad = map.filePath("kaart.png");
    if (ontwerp)
        Schrijf(pad, QSize(6, 4), Qt::red);
    const QString pad2 = map.filePath("kaart@2x.png");
    if (groot == "goed")
        Schrijf(pad2, QSize(12, 8), Qt::blue);
    else if (groot == "scheef")
        Schrijf(pad2, QSize(12, 9), Qt::blue);
    else if (groot == "kapot") {
        QFile f(pad2);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("geen plaatje");
    }
    const QPixmap plaatje = Plaatjes::Laad(pad, schaal);
    if (ratio == 0) {
        QVERIFY(plaatje.isNull());
        return;
    }
    // The ratio shows which file was taken, and deviceIndependentSize shows that the @2x picture
    // still takes the design's 6 x 4 on screen.
    QCOMPARE(plaatje.devicePixelRatio(), double(ratio));
    // Whichever is loaded, it takes the design size on the screen.
    QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(6, 4));
    QCOMPARE(plaatje.toImage().pixelColor(0, 0), ratio == 2 ? QColor(Qt::blue) : QColor(Qt::red));
}

// A larger drawing with soft edges (kaart@2x.png beside kaart.bmp) goes before one of the
// design-size file's kind; whichever is broken or of the wrong size is passed over.
void tst_Schaal::zachtePngGaatVoor_data()
{
    QTest::addColumn<QString>("png");   // what stands at kaart@2x.png
    QTest::addColumn<QString>("eigen"); // what stands at kaart@2x.bmp
    QTest::addColumn<QColor>("kleur");  // of the picture loaded
    QTest::addColumn<int>("ratio");
    QTest::newRow("both: the PNG") << "goed"
                                   << "goed" << QColor(Qt::green) << 2;
    QTest::newRow("PNG only") << "goed"
                              << "" << QColor(Qt::green) << 2;
    QTest::newRow("PNG broken: its own kind") << "kapot"
                                              << "goed" << QColor(Qt::blue) << 2;
    QTest::newRow("PNG of the wrong size: its own kind") << "scheef"
                                                         << "goed" << QColor(Qt::blue) << 2;
    QTest::newRow("PNG broken, no other: the design size") << "kapot"
                                                           << "" << QColor(Qt::red) << 1;
}

void tst_Schaal::zachtePngGaatVoor()
{
    QFETCH(QString, png);
    QFETCH(QString, eigen);
    QFETCH(QColor, kleur);
    QFETCH(int, ratio);
    QTemporaryDir map;
    const QString pad = map.filePath("kaart.bmp");
    QImage rood(QSize(6, 4), QImage::Format_RGB32);
    rood.fill(Qt::red);
    QVERIFY(rood.save(pad, "BMP"));
    const auto zet = [&map](const QString& naam, const QString& wat, const QColor& kleur,
                            const char* soort) {
        const QString doel = map.filePath(naam);
        if (wat == "kapot") {
            QFile f(doel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("geen plaatje");
        } else if (!wat.isEmpty()) {
            // "scheef" again makes 12 x 9, which is not twice the 6 x 4 design file.
            QImage beeld(wat == "scheef" ? QSize(12, 9) : QSize(12, 8), QImage::Format_ARGB32);
            beeld.fill(kleur);
            QVERIFY(beeld.save(doel, soort));
        }
    };
    zet("kaart@2x.png", png, Qt::green, "PNG");
    zet("kaart@2x.bmp", eigen, Qt::blue, "BMP");
    // 1.76 asks for variant 2, so both @2x files are candidates.
    const QPixmap plaatje = Plaatjes::Laad(pad, 1.76);
    QCOMPARE(plaatje.devicePixelRatio(), double(ratio));
    QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(6, 4));
    QCOMPARE(plaatje.toImage().pixelColor(0, 0), kleur);
}

void tst_Schaal::leegPlaatjeHoudtZijnOntwerpmaat()
{
    for (double s : {1.0, 1.24, 1.76, 2.4, 3.64}) {
        const QPixmap p = Plaatjes::Leeg(QSize(42, 42), s);
        QCOMPARE(p.devicePixelRatio(), s);
        // The pixel width is 42 times the scale, rounded up: 42 * 1.24 = 52.08 gives 53, and 42 *
        // 1.76 = 73.92 gives 74. The 1e-6 keeps a product meant to be whole from being pushed up
        // one pixel by floating-point error.
        QCOMPARE(p.width(), int(std::ceil(42 * s - 1e-6)));
        // Divided back by the ratio, the width stays within one design pixel of 42.
        QVERIFY(std::abs(p.deviceIndependentSize().width() - 42) < 1);
    }
}

QTEST_MAIN(tst_Schaal)
#include "tst_Schaal.moc"
