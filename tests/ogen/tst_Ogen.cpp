#include "exercise/Ogen.h"

#include <QApplication>
#include <QTest>

class tst_Ogen : public QObject
{
    Q_OBJECT

    static QWidget* Pupil(const Ogen& ogen, int index)
    {
        return ogen.findChild<QWidget*>(QStringLiteral("Pupil(%1)").arg(index));
    }

    // Light grey eye white or red eyelid at pixel (x, y) of Picture1 as drawn now.
    static QColor Kleur(Ogen& ogen, int x, int y) { return ogen.grab().toImage().pixelColor(x, y); }

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void plaatsEnTimers()
    {
        // Picture1 sits at 3840,120 twips, ignores the mouse, and both timers run.
        QWidget scherm;
        Ogen ogen(&scherm);
        QCOMPARE(ogen.objectName(), QStringLiteral("Picture1"));
        QCOMPARE(ogen.geometry(), QRect(256, 8, 97, 49));
        QVERIFY(!ogen.isEnabled());
        QVERIFY(ogen.tmrOgen1.isActive());
        QCOMPARE(ogen.tmrOgen1.interval(), 100);
        QVERIFY(ogen.tmrOgen2.isActive());
        QCOMPARE(ogen.tmrOgen2.interval(), 3000);
        QCOMPARE(Pupil(ogen, 0)->geometry(), QRect(8, 16, 25, 25));
        QCOMPARE(Pupil(ogen, 1)->geometry(), QRect(56, 16, 25, 25));
    }

    void volgtDeWijzer_data()
    {
        QTest::addColumn<QPoint>("wijzer");
        QTest::addColumn<QPoint>("pupil0"); // pixels inside Picture1
        QTest::addColumn<QPoint>("pupil1");

        // 92.5 / 15 = 6.17, 62.5 / 15 = 4.17, 760 / 15 = 50.67
        QTest::newRow("linksboven") << QPoint(0, 0) << QPoint(6, 4) << QPoint(51, 4);
        // 319.82 / 15 = 21.32, 289.78 / 15 = 19.32, 987.32 / 15 = 65.82
        QTest::newRow("rechtsonder") << QPoint(1279, 1023) << QPoint(21, 19) << QPoint(66, 19);
        // -21.25 / 15 = -1.42, 646.25 / 15 = 43.08: a monitor left of the main one
        QTest::newRow("links buiten het scherm")
            << QPoint(-640, 0) << QPoint(-1, 4) << QPoint(43, 4);
    }
    void volgtDeWijzer()
    {
        // A tick of tmrOgen1 moves both pupils to the pointer's place, rounded to pixels.
        QFETCH(QPoint, wijzer);
        QFETCH(QPoint, pupil0);
        QFETCH(QPoint, pupil1);
        QWidget scherm;
        Ogen ogen(&scherm);
        ogen.Wijzer = [wijzer] { return wijzer; };
        ogen.Schermmaat = [] { return QSize(1280, 1024); };
        ogen.Voorbereiden();
        ogen.tmrOgen1_Timer();
        QCOMPARE(Pupil(ogen, 0)->pos(), pupil0);
        QCOMPARE(Pupil(ogen, 1)->pos(), pupil1);
        QCOMPARE(Pupil(ogen, 0)->size(), QSize(25, 25));
    }

    void bewaartBreuken()
    {
        // The places keep their fractions of a twip; only the placing rounds.
        QWidget scherm;
        Ogen ogen(&scherm);
        ogen.Wijzer = [] { return QPoint(0, 0); };
        ogen.Voorbereiden();
        ogen.tmrOgen1_Timer();
        QCOMPARE(ogen.PupilPlaats(0), QPointF(92.5, 62.5));
        QCOMPARE(ogen.PupilPlaats(1), QPointF(760, 62.5));
    }

    void knipperen()
    {
        // A blink closes the eyelids over the eye whites and sets the next interval.
        QWidget scherm;
        Ogen ogen(&scherm);
        const QColor open = Kleur(ogen, 5, 25);
        QVERIFY2(open.red() > 150 && qAbs(open.red() - open.green()) < 20, "oogwit");
        const int intervallen[] = {100, 100, 100, 100, 100, 3000};
        for (int stap = 0; stap < 3; ++stap) {
            ogen.tmrOgen2_Timer();
            QCOMPARE(ogen.tmrOgen2.interval(), intervallen[stap]);
        }
        QCOMPARE(ogen.Knipper().Knipperbeeld, 3);
        const QColor dicht = Kleur(ogen, 5, 25);
        QVERIFY2(dicht.red() > dicht.green() + 60, "ooglid");
        for (int stap = 3; stap < 6; ++stap) {
            ogen.tmrOgen2_Timer();
            QCOMPARE(ogen.tmrOgen2.interval(), intervallen[stap]);
        }
        QCOMPARE(Kleur(ogen, 5, 25), open);
    }

    void pupillenBovenDeOogleden()
    {
        // The pupils are drawn over the eyelids, also while the eyes are closed.
        QWidget scherm;
        Ogen ogen(&scherm);
        const QObjectList kinderen = ogen.children();
        const auto imgOgen = kinderen.indexOf(ogen.findChild<QWidget*>("imgOgen"));
        QVERIFY(imgOgen >= 0);
        QVERIFY(kinderen.indexOf(Pupil(ogen, 0)) > imgOgen);
        QVERIFY(kinderen.indexOf(Pupil(ogen, 1)) > kinderen.indexOf(Pupil(ogen, 0)));

        for (int stap = 0; stap < 3; ++stap)
            ogen.tmrOgen2_Timer();
        // Near the middle of pupil 0 (design place 8,16, size 25), below its highlight.
        const QColor pupil = Kleur(ogen, 8 + 14, 16 + 16);
        QVERIFY2(pupil.red() < 120 && qAbs(pupil.red() - pupil.green()) < 20,
                 qPrintable(pupil.name()));
    }

    void resetHoudtHetBeeld()
    {
        // A reset during the opening half turns the eyes closing again.
        QWidget scherm;
        Ogen ogen(&scherm);
        for (int stap = 0; stap < 4; ++stap)
            ogen.tmrOgen2_Timer();
        QCOMPARE(ogen.Knipper().Knipperbeeld, 2);
        ogen.Voorbereiden();
        ogen.tmrOgen2_Timer();
        QCOMPARE(ogen.Knipper().Knipperbeeld, 3);
    }
};

QTEST_MAIN(tst_Ogen)
#include "tst_Ogen.moc"
