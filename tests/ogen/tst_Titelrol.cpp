/*
 * Checks Titelrol, which turns a caption left one character per Stap. Voorbereiden sets the text
 * that turns, and Titel returns the same text as the last Stap; the rows trace the caption through
 * steps and a reset in mid-loop.
 */
#include "exercise/Titelrol.h"

#include <QTest>

class tst_Titelrol : public QObject
{
    Q_OBJECT

    static QString Blanco(int aantal) { return QString(aantal, QLatin1Char(' ')); }

private slots:
    void rol_data()
    {
        QTest::addColumn<int>("voorReset"); // steps before a reset; -1: no reset
        QTest::addColumn<int>("stappen");
        QTest::addColumn<QString>("verwacht");

        // Voorbereiden puts 30 blanks before the 10-character caption, a loop of 40; one step
        // moves the first blank to the end, leaving 31 blanks in front.
        QTest::newRow("eerste stap") << -1 << 1 << Blanco(31) + "ZORUDUZU ";
        QTest::newRow("tweede stap") << -1 << 2 << Blanco(30) + "ZORUDUZU  ";
        QTest::newRow("40 stappen: weer het begin") << -1 << 40 << Blanco(30) + "  ZORUDUZU";
        QTest::newRow("reset voor de eerste stap: de lus blijft 40")
            << 0 << 40 << Blanco(30) + "  ZORUDUZU";
        // After 35 steps the text is UDUZU, 32 blanks and ZOR; the reset puts 30 blanks in front,
        // a loop of 70, so 70 steps bring that text back.
        QTest::newRow("reset midden in de lus, 70 stappen rond")
            << 35 << 70 << Blanco(30) + "UDUZU" + Blanco(30) + "  ZOR";
        QTest::newRow("reset midden in de lus, eerste stap")
            << 35 << 1 << Blanco(29) + "UDUZU" + Blanco(30) + "  ZOR ";
    }
    void rol()
    {
        // The caption turns one character left per step; a reset puts 30 blanks in front
        // of the caption of that moment.
        QFETCH(int, voorReset);
        QFETCH(int, stappen);
        QFETCH(QString, verwacht);
        Titelrol rol;
        rol.Voorbereiden(QStringLiteral("  ZORUDUZU"));
        // Starts as the prepared caption so that a reset with voorReset 0 prepares the same text
        // again and the loop stays 40.
        QString bijschrift = QStringLiteral("  ZORUDUZU");
        if (voorReset >= 0) {
            for (int i = 0; i < voorReset; ++i)
                bijschrift = rol.Stap();
            rol.Voorbereiden(bijschrift);
        }
        for (int i = 0; i < stappen; ++i)
            bijschrift = rol.Stap();
        QCOMPARE(bijschrift, verwacht);
        QCOMPARE(rol.Titel(), verwacht);
    }

    void lusNaReset()
    {
        // One reset makes a loop of 70 characters: 62 blanks and the 8 letters.
        Titelrol rol;
        rol.Voorbereiden(QStringLiteral("  ZORUDUZU"));
        QString bijschrift;
        for (int i = 0; i < 13; ++i)
            bijschrift = rol.Stap();
        rol.Voorbereiden(bijschrift);
        QCOMPARE(rol.Titel().size(), 70);
        QCOMPARE(rol.Titel().count(QLatin1Char(' ')), 62);
        // Doubling the text finds the letters even where the turn has split them across the end.
        QVERIFY((rol.Titel() + rol.Titel()).contains(QStringLiteral("ZORUDUZU")));
    }
};

QTEST_APPLESS_MAIN(tst_Titelrol)
#include "tst_Titelrol.moc"
