/*
 * Checks how one CSV field, the header line, the game names and a joined line are written. A field
 * is quoted when it holds a comma, a quote, a line break or blanks at its edge. Typed text that
 * starts like a formula gets a leading apostrophe.
 */
#include "voortgang/Csvregel.h"

#include <QtTest>

// A field of the export as a spreadsheet and a script read it.
class tst_Csvregel : public QObject
{
    Q_OBJECT
private slots:
    void veld_data();
    void veld();
    void kopEnRegel();
};

void tst_Csvregel::veld_data()
{
    QTest::addColumn<QString>("waarde");
    QTest::addColumn<bool>("getypt");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("gewoon") << "Piet" << true << "Piet";
    QTest::newRow("leeg") << "" << true << "";
    // Text the program made itself, not typed by a user, is left as it stands.
    QTest::newRow("blanco binnenin") << "7 x 5" << false << "7 x 5";
    QTest::newRow("komma") << "Jan, Piet" << true << "\"Jan, Piet\"";
    QTest::newRow("aanhalingsteken") << "de \"baas\"" << true << "\"de \"\"baas\"\"\"";
    QTest::newRow("regeleinde") << "a\nb" << true << "\"a\nb\"";
    QTest::newRow("blanco aan de rand") << " Piet" << true << "\" Piet\"";
    QTest::newRow("formule =") << "=SUM(A1)" << true << "'=SUM(A1)";
    // First the apostrophe goes in front of the plus sign; the comma then makes the whole field
    // quoted.
    QTest::newRow("formule + met komma") << "+1,2" << true << "\"'+1,2\"";
    QTest::newRow("formule -") << "-5" << true << "'-5";
    QTest::newRow("formule @") << "@piet" << true << "'@piet";
    QTest::newRow("tab vooraan") << "\tx" << true << "'\tx";
    QTest::newRow("= binnenin mag") << "a=b" << true << "a=b";
    // A lone minus sign that is not typed gets no apostrophe.
    QTest::newRow("gemaakte tekst blijft") << "-" << false << "-";
    QTest::newRow("emoji") << "Zoë 🦊" << true << "Zoë 🦊";
}

void tst_Csvregel::veld()
{
    QFETCH(QString, waarde);
    QFETCH(bool, getypt);
    QFETCH(QString, verwacht);
    QCOMPARE(Csvregel::Veld(waarde, getypt), verwacht);
}

void tst_Csvregel::kopEnRegel()
{
    QCOMPARE(
        Csvregel::Kop(),
        QStringLiteral("naam,tijdstip,spel,soort,tafel,getal,vraag,antwoord,juist,duur_ms,tijd_op,"
                       "spelnaam\n"));
    // The game's name, for every game that is, and a number for one this version does not know.
    const QStringList namen{"intikken",        "ballonnen", "prent ontdekken", "goochelhoeden",
                            "geheugenblokjes", "slepen",    "diploma",         "door elkaar"};
    // Games 1 to 8 map onto the list in order, so game 1 is "intikken".
    for (int spel = 1; spel <= 8; ++spel)
        QCOMPARE(Csvregel::Spelnaam(spel), namen[spel - 1]);
    // A number past the known games falls back to "spel" followed by that number.
    QCOMPARE(Csvregel::Spelnaam(9), QStringLiteral("spel 9"));
    // Regel joins the fields with commas and ends with a newline. An already quoted field passes
    // through unchanged, and an empty one leaves two commas side by side.
    QCOMPARE(Csvregel::Regel({QStringLiteral("a"), QString(), QStringLiteral("\"b,c\"")}),
             QStringLiteral("a,,\"b,c\"\n"));
}

QTEST_APPLESS_MAIN(tst_Csvregel)
#include "tst_Csvregel.moc"
