/*
 * Checks a countdown through the label it is bound to. After Beginwaarde the label shows the
 * rule's start value and the timer runs at one second. Each Tik lowers the shown number by one and
 * returns true only on the tick that ends the time. Toon changes visibility while Aan and Uit
 * change running, and the two do not affect each other.
 */
#include "exercise/Aftelling.h"

#include <QLabel>
#include <QtTest>

class tst_Aftelling : public QObject
{
    Q_OBJECT
private slots:
    void tijdOmOpHetJuisteTikje_data();
    void tijdOmOpHetJuisteTikje();
    void toonVolgtDeSchakelaar();
};

// Per question the time-out comes with the 11th tick at -1; per series with the 30th at 0.
void tst_Aftelling::tijdOmOpHetJuisteTikje_data()
{
    QTest::addColumn<Aftelling::Regel>("regel");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("tikjes");
    QTest::addColumn<QString>("laatste");
    QTest::newRow("per vraag") << Aftelling::Regel::PerVraag << 10 << 11 << "-1";
    QTest::newRow("per reeks") << Aftelling::Regel::PerReeks << 30 << 30 << "0";
}

void tst_Aftelling::tijdOmOpHetJuisteTikje()
{
    QFETCH(Aftelling::Regel, regel);
    QFETCH(int, start);
    QFETCH(int, tikjes);
    QFETCH(QString, laatste);
    Aftelling klok(regel);
    QLabel lblTijd;
    klok.Koppel(&lblTijd, nullptr);
    // The expected start of 10 or 30 does not follow this 3, so the checks below hold the rule,
    // not Seconden, responsible for the label's first value.
    klok.Seconden = 3;
    klok.Beginwaarde();
    QCOMPARE(lblTijd.text(), QString::number(start));
    QCOMPARE(klok.tmrTijd.interval(), 1000);
    // Ticks 1 to tikjes - 1 must each return false and show start - tik. Per question that is
    // ticks 1..10, ending on 0. Per series it is ticks 1..29, ending on 1.
    for (int tik = 1; tik < tikjes; ++tik) {
        QVERIFY2(!klok.Tik(), qPrintable(QString("tik %1").arg(tik)));
        QCOMPARE(lblTijd.text(), QString::number(start - tik));
    }
    QVERIFY(klok.Tik());
    QCOMPARE(lblTijd.text(), laatste);
}

// The label and the stopwatch show exactly when the switch says so; the timer is untouched.
void tst_Aftelling::toonVolgtDeSchakelaar()
{
    QWidget scherm;
    auto* lblTijd = new QLabel(&scherm);
    // Both widgets are children of a shown window, so isVisible follows Toon alone and no hidden
    // parent hides them.
    auto* klokbeeld = new QWidget(&scherm);
    scherm.show();
    Aftelling klok(Aftelling::Regel::PerReeks);
    klok.Koppel(lblTijd, klokbeeld);
    // Aan starts the timer before the hide and show, so the Loopt check afterwards proves Toon
    // left it running.
    klok.Aan();
    klok.Toon(false);
    QVERIFY(lblTijd->isHidden() && klokbeeld->isHidden());
    klok.Toon(true);
    QVERIFY(lblTijd->isVisible() && klokbeeld->isVisible());
    QVERIFY(klok.Loopt());
    klok.Uit();
    QVERIFY(!klok.Loopt());
}

QTEST_MAIN(tst_Aftelling)
#include "tst_Aftelling.moc"
