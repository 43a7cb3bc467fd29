/*
 * Tests for Keuzestaat, which counts the choices of a series, remembers when each sum 1 to 10 was
 * last chosen, and keeps a queue of sums to ask again after wrong answers. Choices go in through
 * NoteerKeuze and answers through NoteerAntwoord. The queue window is read back relative to
 * Teller. The state is written to JSON and read back, and damaged JSON must still give a state
 * that stays inside the table.
 */
#include "leren/Keuzestaat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using Herhaling = Keuzestaat::Herhaling;

class tst_Keuzestaat : public QObject
{
    Q_OBJECT
private slots:
    void foutZetInDeRijTotTweeKeerJuist_data();
    void foutZetInDeRijTotTweeKeerJuist();
    void keuzesTellen();
    void jsonHeenEnTerug();
    void beschadigdeJsonWordtGeenRaarStaat_data();
    void beschadigdeJsonWordtGeenRaarStaat();
};

// A wrong answer queues the sum for two right answers, each after two to four other
// questions; a new wrong answer starts again at two; a right answer of a sum not queued
// changes nothing. The queue after each step, for sum 7, with 5 questions chosen before.
void tst_Keuzestaat::foutZetInDeRijTotTweeKeerJuist_data()
{
    QTest::addColumn<QList<bool>>("antwoorden");
    QTest::addColumn<QList<int>>("tussenKeuzes");
    QTest::addColumn<QList<int>>("nogJuist"); // 0: not queued
    QTest::newRow("juist zonder rij") << QList<bool>{true} << QList<int>{0} << QList<int>{0};
    QTest::newRow("fout, juist, juist")
        << QList<bool>{false, true, true} << QList<int>{0, 3, 3} << QList<int>{2, 1, 0};
    QTest::newRow("fout, juist, fout, juist, juist")
        << QList<bool>{false, true, false, true, true} << QList<int>{0, 2, 4, 3, 2}
        << QList<int>{2, 1, 2, 1, 0};
    QTest::newRow("fout, fout") << QList<bool>{false, false} << QList<int>{0, 1}
                                << QList<int>{2, 2};
}

void tst_Keuzestaat::foutZetInDeRijTotTweeKeerJuist()
{
    QFETCH(QList<bool>, antwoorden);
    QFETCH(QList<int>, tussenKeuzes);
    QFETCH(QList<int>, nogJuist);
    Keuzestaat staat;
    // Five choices come first, so Teller is 5 before any answer and sum 7 has been chosen once.
    for (int getal : {1, 2, 3, 4, 7})
        staat.NoteerKeuze(getal);
    for (int i = 0; i < antwoorden.size(); ++i) {
        // The in-between picks cycle through 1 to 5 and never pick 7, so they move the counter
        // without touching the queued sum.
        for (int k = 0; k < tussenKeuzes[i]; ++k)
            staat.NoteerKeuze(1 + k % 5);
        staat.NoteerAntwoord(7, antwoorden[i]);
        const Herhaling* h = staat.HerhalingVan(7);
        if (nogJuist[i] == 0) {
            QVERIFY2(!h, qPrintable(QStringLiteral("stap %1").arg(i)));
            continue;
        }
        QVERIFY2(h, qPrintable(QStringLiteral("stap %1").arg(i)));
        QCOMPARE(h->NogJuist, nogJuist[i]);
        // The window is always measured from the current counter. In "fout, juist, juist" the
        // wrong answer at Teller 5 gives 7 to 9. After three more choices Teller is 8, and the
        // right answer moves the window to 10 to 12.
        QCOMPARE(h->Vroegst, staat.Teller() + 2);
        QCOMPARE(h->Uiterlijk, staat.Teller() + 4);
    }
    // Only sum 7 is ever answered, so the queue can hold at most that one entry.
    QCOMPARE(staat.Herhalingen().size(), nogJuist.last() ? 1 : 0);
}

// The count, the sum chosen last and when each was last chosen.
void tst_Keuzestaat::keuzesTellen()
{
    Keuzestaat staat;
    QCOMPARE(staat.Teller(), 0);
    QCOMPARE(staat.Vorige(), 0);
    for (int getal = 1; getal <= 10; ++getal)
        QCOMPARE(staat.LaatstGekozen(getal), -1);
    for (int getal : {3, 8, 3, 5})
        staat.NoteerKeuze(getal);
    staat.NoteerKeuze(11); // not a sum of a table: ignored
    QCOMPARE(staat.Teller(), 4);
    QCOMPARE(staat.Vorige(), 5);
    // LaatstGekozen gives the zero-based position of the last choice. The order 3, 8, 3, 5 takes
    // positions 0 to 3, so sum 3 is at 2, sum 8 is at 1, and a sum never chosen gives -1.
    QCOMPARE(staat.LaatstGekozen(3), 2);
    QCOMPARE(staat.LaatstGekozen(8), 1);
    QCOMPARE(staat.LaatstGekozen(1), -1);
}

// What outlives a series comes back whole from its JSON, through the text a file would hold.
void tst_Keuzestaat::jsonHeenEnTerug()
{
    Keuzestaat staat;
    for (int getal : {4, 9, 2, 6, 9, 1})
        staat.NoteerKeuze(getal, getal / 10.0);
    // Wrong answers to 6 and 2 queue both sums. The choice of 3 comes next, then one right answer
    // to 2. That leaves two entries, with 2 needing one more right answer.
    staat.NoteerAntwoord(6, false);
    staat.NoteerAntwoord(2, false);
    staat.NoteerKeuze(3);
    staat.NoteerAntwoord(2, true);
    // The state is turned into JSON text and parsed again, so the test checks the stored form and
    // not just a copied object.
    const QByteArray tekst = QJsonDocument(staat.NaarJson()).toJson();
    const Keuzestaat terug = Keuzestaat::UitJson(QJsonDocument::fromJson(tekst).object());
    QVERIFY(terug == staat);
    QCOMPARE(terug.Herhalingen().size(), 2);
    QCOMPARE(terug.HerhalingVan(2)->NogJuist, 1);
    QCOMPARE(terug.Vorige(), 3);
    QVERIFY(terug.Verwacht() < 0.75);
    QCOMPARE(terug.Verwacht(), staat.Verwacht());
    // An empty object must give exactly the default state.
    QVERIFY(Keuzestaat::UitJson(QJsonObject()) == Keuzestaat());
}

// A damaged or hand-edited file never leads the chooser outside the table.
void tst_Keuzestaat::beschadigdeJsonWordtGeenRaarStaat_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("teller");
    QTest::addColumn<int>("vorige");
    QTest::addColumn<int>("herhalingen");
    QTest::newRow("leeg") << QByteArray("{}") << 0 << 0 << 0;
    QTest::newRow("negatieve teller, vorige 12")
        << QByteArray(R"({"gekozen":-4,"vorige":12})") << 0 << 0 << 0;
    // The bad rows are sum 0 or 11, zero right answers still needed, an earliest step after the
    // latest, and seven answers needed. Sum 7 also appears twice. Only one row may survive.
    QTest::newRow("herhalingen buiten de tafel, dubbel of zonder doel")
        << QByteArray(R"({"gekozen":9,"vorige":3,"herhalingen":[
               {"getal":0,"vroegst":9,"uiterlijk":11,"nogJuist":2},
               {"getal":11,"vroegst":9,"uiterlijk":11,"nogJuist":2},
               {"getal":4,"vroegst":9,"uiterlijk":11,"nogJuist":0},
               {"getal":5,"vroegst":12,"uiterlijk":10,"nogJuist":1},
               {"getal":6,"vroegst":9,"uiterlijk":11,"nogJuist":7},
               {"getal":7,"vroegst":9,"uiterlijk":11,"nogJuist":2},
               {"getal":7,"vroegst":10,"uiterlijk":12,"nogJuist":1}]})")
        << 9 << 3 << 1;
    // A string where an array is expected gives the default state.
    QTest::newRow("geen object maar tekst")
        << QByteArray(R"({"herhalingen":"veel"})") << 0 << 0 << 0;
}

void tst_Keuzestaat::beschadigdeJsonWordtGeenRaarStaat()
{
    QFETCH(QByteArray, json);
    QFETCH(int, teller);
    QFETCH(int, vorige);
    QFETCH(int, herhalingen);
    const Keuzestaat staat = Keuzestaat::UitJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(staat.Teller(), teller);
    QCOMPARE(staat.Vorige(), vorige);
    QCOMPARE(staat.Herhalingen().size(), herhalingen);
    for (int getal = 1; getal <= 10; ++getal)
        QVERIFY(staat.LaatstGekozen(getal) < staat.Teller());
}

QTEST_APPLESS_MAIN(tst_Keuzestaat)
#include "tst_Keuzestaat.moc"
