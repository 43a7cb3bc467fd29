#include "basis/Randlijn.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtTest>
#include <cmath>
#include <qdrawutil.h>

// Borders at fractional scales: every line of a kind as wide as the next, on whole device
// pixels from the control's edge, and the tiles' one-pixel overlap the same at every seam.
// The scales are those the program chooses, whole 25ths (see Schaal).
class tst_Randlijn : public QObject
{
    Q_OBJECT
private slots:
    void vasteRandOpHeleApparaatpixels_data();
    void vasteRandOpHeleApparaatpixels();
    void naadTussenVerdiepteTegelsIsOveralGelijk_data();
    void naadTussenVerdiepteTegelsIsOveralGelijk();
    void bijRatioEenAlsQtsEigenRanden();
};

namespace
{

int Apparaat(double logisch, double s)
{
    return static_cast<int>(std::lround(logisch * s));
}

// The colours along row `y` from `van` to `tot`, as runs of (colour, length).
QList<QPair<QRgb, int>> Stroken(const QImage& beeld, int y, int van, int tot)
{
    QList<QPair<QRgb, int>> stroken;
    for (int x = van; x < tot; ++x) {
        const QRgb kleur = beeld.pixel(x, y);
        if (!stroken.isEmpty() && stroken.last().first == kleur)
            ++stroken.last().second;
        else
            stroken.append({kleur, 1});
    }
    return stroken;
}

QImage Doek(double s)
{
    // 600 x 100 design pixels.
    QImage doek(QSize(static_cast<int>(600 * s), static_cast<int>(100 * s)), QImage::Format_RGB32);
    doek.setDevicePixelRatio(s);
    doek.fill(Qt::white);
    return doek;
}

} // namespace

void tst_Randlijn::vasteRandOpHeleApparaatpixels_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<int>("dikte");
    for (double s : {1.0, 1.24, 1.72, 1.76, 2.44, 3.64})
        for (int dikte : {1, 2})
            QTest::addRow("%.2f, %d pixel(s)", s, dikte) << s << dikte;
}

void tst_Randlijn::vasteRandOpHeleApparaatpixels()
{
    QFETCH(double, s);
    QFETCH(int, dikte);
    const int verwacht = std::max(1, static_cast<int>(std::lround(dikte * s)));
    QImage doek = Doek(s);
    {
        QPainter schilder(&doek);
        // Boxes at every offset, as controls stand all over a screen.
        for (int i = 0; i < 12; ++i) {
            schilder.save();
            schilder.translate(3 + 17 * i, 7);
            Randlijn::Vast(schilder, QRect(0, 0, 13, 20), dikte, Qt::black);
            schilder.restore();
        }
    }
    const int y = Apparaat(17, s);
    for (int i = 0; i < 12; ++i) {
        const int links = Apparaat(3 + 17 * i, s), rechts = Apparaat(3 + 17 * i + 13, s);
        const auto stroken = Stroken(doek, y, links - 1, rechts + 1);
        QCOMPARE(stroken.size(), 5); // white, line, inside, line, white
        QCOMPARE(stroken[1].first, QColor(Qt::black).rgb());
        QCOMPARE(stroken[1].second, verwacht);
        QCOMPARE(stroken[3].second, verwacht);
        QCOMPARE(stroken[4].second, 1); // the line ends at the box's own edge
    }
}

void tst_Randlijn::naadTussenVerdiepteTegelsIsOveralGelijk_data()
{
    QTest::addColumn<double>("s");
    for (double s : {1.0, 1.24, 1.72, 1.76, 2.44, 3.64})
        QTest::addRow("%.2f", s) << s;
}

void tst_Randlijn::naadTussenVerdiepteTegelsIsOveralGelijk()
{
    QFETCH(double, s);
    QPalette palet;
    palet.setColor(QPalette::Dark, Qt::darkGray);
    palet.setColor(QPalette::Light, Qt::white);
    palet.setColor(QPalette::Shadow, Qt::black);
    palet.setColor(QPalette::Midlight, Qt::lightGray);
    const QColor blauw(0, 0, 192);
    // A row of tiles, each one pixel over the next, the left one on top: drawn right to
    // left, as Qt paints the lower one first.
    constexpr int Breedte = 41, Aantal = 12;
    QImage doek = Doek(s);
    {
        QPainter schilder(&doek);
        for (int i = Aantal; i-- > 0;) {
            const QRect vak(5 + i * (Breedte - 1), 10, Breedte, 30);
            schilder.fillRect(vak, blauw);
            schilder.save();
            schilder.translate(vak.topLeft());
            Randlijn::Verdiept(schilder, QRect(QPoint(), vak.size()), palet);
            schilder.restore();
        }
    }
    const int d = std::max(1, static_cast<int>(std::lround(s)));
    const int y = Apparaat(25, s);
    for (int i = 1; i < Aantal; ++i) {
        const int naad = Apparaat(5 + i * (Breedte - 1) + 1, s); // where the left tile ends
        const auto stroken = Stroken(doek, y, naad - 3 * d - 1, naad + d + 1);
        const QList<QPair<QRgb, int>> verwacht{{blauw.rgb(), 1},
                                               {QColor(Qt::lightGray).rgb(), d},
                                               {QColor(Qt::white).rgb(), d},
                                               {QColor(Qt::black).rgb(), d},
                                               {blauw.rgb(), 1}};
        QVERIFY2(stroken.mid(1) == verwacht.mid(1) && stroken[0].first == blauw.rgb(),
                 qPrintable(QString("seam %1").arg(i)));
    }
}

void tst_Randlijn::bijRatioEenAlsQtsEigenRanden()
{
    // At ratio 1 the sunken border is Qt's own WinPanel, pixel for pixel.
    QPalette palet;
    QImage eigen(QSize(30, 20), QImage::Format_RGB32), qt(eigen.size(), eigen.format());
    eigen.fill(Qt::blue);
    qt.fill(Qt::blue);
    {
        QPainter schilder(&eigen);
        Randlijn::Verdiept(schilder, eigen.rect(), palet);
    }
    {
        QPainter schilder(&qt);
        qDrawWinPanel(&schilder, qt.rect(), palet, true);
    }
    QCOMPARE(eigen, qt);
}

QTEST_MAIN(tst_Randlijn)
#include "tst_Randlijn.moc"
