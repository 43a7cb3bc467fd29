/*
 * Checks Regelkleur::VoorHoogte, which turns a line's y in the help box into its colour, at rows
 * on either side of each bend: the white clamp, the fade, and the cut to black.
 */
#include "help/Regelkleur.h"

#include <QTest>

class tst_Regelkleur : public QObject
{
    Q_OBJECT
private slots:
    void kleur_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("kleur");

        QTest::newRow("onder in beeld") << 276 << QColor(255, 255, 255);
        QTest::newRow("245: nog wit") << 245 << QColor(255, 255, 255);
        QTest::newRow("244: 265 begrensd tot 255") << 244 << QColor(255, 255, 255);
        QTest::newRow("235") << 235 << QColor(255, 255, 255);
        // Row names give the unclamped value: 253.9 rounds to 254 for red and green, while blue
        // stays 255.
        QTest::newRow("234: 253.9") << 234 << QColor(254, 254, 255);
        QTest::newRow("118: 128.04") << 118 << QColor(128, 128, 255);
        QTest::newRow("31: 33.6, bijna de achtergrond") << 31 << QColor(34, 34, 255);
        // From 30 upwards to the top the line is plain black, not a dark blue.
        QTest::newRow("30: zwart") << 30 << QColor(0, 0, 0);
        QTest::newRow("0") << 0 << QColor(0, 0, 0);
        QTest::newRow("-26: boven de rand") << -26 << QColor(0, 0, 0);
    }
    void kleur()
    {
        // White at the bottom, light blue fading as the line rises, black at the top.
        QFETCH(int, y);
        QFETCH(QColor, kleur);
        QCOMPARE(Regelkleur::VoorHoogte(y), kleur);
    }
};

QTEST_APPLESS_MAIN(tst_Regelkleur)
#include "tst_Regelkleur.moc"
