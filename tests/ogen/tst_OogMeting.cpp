/*
 * Checks the eye geometry in OogMeting. Meting prepares one with a fixed layout and a given screen
 * size, and the slots read back the prepared starting places and range, then the places Pupil
 * gives for pointer positions. The data rows show the rule: each pupil moves from its starting
 * place by the range times the pointer's fraction of the screen, in x and y alike, with no clamp.
 * A zero-sized screen must still give finite places.
 */
#include "exercise/OogMeting.h"

#include <QTest>

class tst_OogMeting : public QObject
{
    Q_OBJECT

    static OogMeting Meting(float breedte, float hoogte)
    {
        // The eyes as laid out on every game screen, in twips.
        OogMeting meting;
        // Only the screen size varies between tests; the other layout values are fixed, so every
        // expected number in this file follows from them.
        meting.Voorbereiden({0, 0, 1455, 375, 375, 375, breedte, hoogte});
        return meting;
    }

private slots:
    void voorbereiding()
    {
        // The layout of the game screens gives these starting places and this range.
        const OogMeting meting = Meting(1280, 1024);
        // Halves and quarters are exact in float, so these prepared values can be compared
        // exactly.
        QCOMPARE(meting.PupilLinks[0], 92.5f);
        QCOMPARE(meting.PupilLinks[1], 760.0f);
        QCOMPARE(meting.PupilBoven, 62.5f);
        QCOMPARE(meting.PupilBereik, 227.5f);
    }

    void pupillen_data()
    {
        QTest::addColumn<QPointF>("wijzer");
        QTest::addColumn<QSizeF>("scherm");
        QTest::addColumn<double>("links0");
        QTest::addColumn<double>("links1");
        QTest::addColumn<double>("boven");

        QTest::newRow("linksboven") << QPointF(0, 0) << QSizeF(1280, 1024) << 92.5 << 760.0 << 62.5;
        QTest::newRow("rechtsonder, een pixel minder dan het hele bereik")
            << QPointF(1279, 1023) << QSizeF(1280, 1024) << 92.5 + 227.5 * 1279 / 1280
            << 760 + 227.5 * 1279 / 1280 << 62.5 + 227.5 * 1023 / 1024;
        // 960 of 1920 and 540 of 1080 are both half the screen, so each pupil moves half of 227.5,
        // that is 113.75.
        QTest::newRow("midden van een breed scherm")
            << QPointF(960, 540) << QSizeF(1920, 1080) << 92.5 + 113.75 << 760 + 113.75
            << 62.5 + 113.75;
        // -1280 on a 1280-wide screen is a fraction of -1, so x moves a whole range back: 92.5 -
        // 227.5 = -135.
        QTest::newRow("links buiten het scherm: niet begrensd")
            << QPointF(-1280, 0) << QSizeF(1280, 1024) << 92.5 - 227.5 << 760 - 227.5 << 62.5;
        QTest::newRow("rechts en onder buiten het scherm")
            << QPointF(2560, 2048) << QSizeF(1280, 1024) << 92.5 + 455 << 760 + 455.0 << 62.5 + 455;
    }
    void pupillen()
    {
        // Both pupils follow the pointer over the whole screen, unclamped.
        QFETCH(QPointF, wijzer);
        QFETCH(QSizeF, scherm);
        QFETCH(double, links0);
        QFETCH(double, links1);
        QFETCH(double, boven);
        const OogMeting meting =
            Meting(static_cast<float>(scherm.width()), static_cast<float>(scherm.height()));
        const QPointF pupil0 = meting.Pupil(0, wijzer);
        const QPointF pupil1 = meting.Pupil(1, wijzer);
        // Fractions such as 1279/1280 are not exact in binary, so x and y are checked to within
        // 1e-3 rather than compared exactly.
        QVERIFY2(qAbs(pupil0.x() - links0) < 1e-3, qPrintable(QString::number(pupil0.x())));
        QVERIFY2(qAbs(pupil1.x() - links1) < 1e-3, qPrintable(QString::number(pupil1.x())));
        QVERIFY2(qAbs(pupil0.y() - boven) < 1e-3, qPrintable(QString::number(pupil0.y())));
        // Both eyes share one height, so the second pupil's y must equal the first's exactly.
        QCOMPARE(pupil1.y(), pupil0.y());
    }

    void legeSchermmaat()
    {
        // A screen reported as 0 x 0 must not turn the pupils' places into infinities.
        OogMeting meting = Meting(0, 0);
        const QPointF pupil = meting.Pupil(0, QPointF(10, 10));
        QVERIFY(qIsFinite(pupil.x()) && qIsFinite(pupil.y()));
    }
};

QTEST_APPLESS_MAIN(tst_OogMeting)
#include "tst_OogMeting.moc"
