/*
 * Checks the card rules. They build a question and answer pair for multiplying or dividing by a
 * table, strip a card's question back to the plain sum, and fix the five arrangements of cards
 * over two rows. They also set the wording of the score line. Each rule has a data slot that feeds
 * rows into its check. The arrangement tables reach the data rows as pointers to the vectors
 * Kaartregels returns.
 */
#include "exercise/Kaartregels.h"

#include <QtTest>
#include <algorithm>

using Schikking = Kaartregels::Schikking;
// QTest can carry the pointer to an arrangement vector as a data column only once that type is
// registered here.
Q_DECLARE_METATYPE(const std::vector<Schikking>*)

class tst_Kaartregels : public QObject
{
    Q_OBJECT
private slots:
    void paar_data();
    void paar();
    void schikkingenZijnVerwisselingen_data();
    void schikkingenZijnVerwisselingen();
    void scoreregel_data();
    void scoreregel();
};

// The two cards of a pair, for both kinds, the ends of the table of 10 included.
void tst_Kaartregels::paar_data()
{
    QTest::addColumn<bool>("maal");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("antwoord");
    QTest::newRow("4 x 5") << true << 5 << 4 << "4 x 5 ="
                           << "20";
    // For division k is the answer and k x tafel the dividend: k 4 with table 5 gives "20 : 5 ="
    // with answer "4".
    QTest::newRow("20 : 5") << false << 5 << 4 << "20 : 5 ="
                            << "4";
    QTest::newRow("1 x 10") << true << 10 << 1 << "1 x 10 ="
                            << "10";
    QTest::newRow("10 x 10") << true << 10 << 10 << "10 x 10 ="
                             << "100";
    QTest::newRow("10 : 10") << false << 10 << 1 << "10 : 10 ="
                             << "1";
    QTest::newRow("100 : 10") << false << 10 << 10 << "100 : 10 ="
                              << "10";
    QTest::newRow("1 x 1") << true << 1 << 1 << "1 x 1 ="
                           << "1";
}

void tst_Kaartregels::paar()
{
    QFETCH(bool, maal);
    QFETCH(int, tafel);
    QFETCH(int, k);
    QFETCH(QString, vraag);
    QFETCH(QString, antwoord);
    // The operator sign is passed in separately, so the card shows whichever sign the caller
    // gives; x for multiplying, : for dividing here.
    const auto paar = Kaartregels::MaakPaar(maal, tafel, k, maal ? "x" : ":");
    QCOMPARE(paar.vraag, vraag);
    QCOMPARE(paar.antwoord, antwoord);
    // The question as the other games show it, without the card's " =".
    const QString som = vraag.chopped(2);
    QCOMPARE(Kaartregels::Vraag(paar.vraag), som);
    // Vraag must leave a text that already lacks the " =" unchanged, so it may be applied to a
    // bare sum.
    QCOMPARE(Kaartregels::Vraag(som), som);
}

// The integer part, never rounded up.
// Each of the five arrangements of a game lays every card once in each row; the first
// arrangement puts the cards the screens' descriptions name in the corners.
void tst_Kaartregels::schikkingenZijnVerwisselingen_data()
{
    QTest::addColumn<const std::vector<Schikking>*>("schikkingen");
    QTest::addColumn<int>("kaarten");
    QTest::addColumn<int>("eersteBoven");
    QTest::addColumn<int>("eersteOnder");
    QTest::newRow("blokjes") << &Kaartregels::SchikkingenBlokjes() << 5 << 1 << 2;
    QTest::newRow("slepen") << &Kaartregels::SchikkingenSlepen() << 10 << 0 << 8;
}

void tst_Kaartregels::schikkingenZijnVerwisselingen()
{
    QFETCH(const std::vector<Schikking>*, schikkingen);
    QFETCH(int, kaarten);
    QFETCH(int, eersteBoven);
    QFETCH(int, eersteOnder);
    // Every game must have exactly five arrangements, and the loop below checks all of them.
    QCOMPARE(schikkingen->size(), std::size_t(5));
    // alle holds the card indexes 0 .. kaarten - 1 that each row must contain once: 0..4 for
    // blokjes, 0..9 for slepen.
    std::vector<int> alle(kaarten);
    for (int i = 0; i < kaarten; ++i)
        alle[i] = i;
    for (const Schikking& s : *schikkingen) {
        // Each row is taken by value, so sorting it leaves the returned arrangement untouched.
        for (std::vector<int> rij : {s.eerste, s.tweede}) {
            std::sort(rij.begin(), rij.end());
            QCOMPARE(rij, alle);
        }
    }
    // Only the first arrangement's opening cards are fixed: 1 on top and 2 below for blokjes, 0
    // and 8 for slepen.
    QCOMPARE(schikkingen->front().eerste.front(), eersteBoven);
    QCOMPARE(schikkingen->front().tweede.front(), eersteOnder);
}

// The words follow the number of turns, whatever the score.
void tst_Kaartregels::scoreregel_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("beurten");
    QTest::addColumn<QString>("puntwoord");
    QTest::addColumn<QString>("beurtentekst");
    // Scores 0 and 2 must give identical words for each turn count, which shows that the singular
    // "punt in" follows beurten == 1 and not the score.
    for (int score : {0, 2}) {
        QTest::addRow("%d in 0", score) << score << 0 << "punten in"
                                        << "0 beurten";
        QTest::addRow("%d in 1", score) << score << 1 << "punt in"
                                        << "1 beurt";
        QTest::addRow("%d in 2", score) << score << 2 << "punten in"
                                        << "2 beurten";
    }
}

void tst_Kaartregels::scoreregel()
{
    QFETCH(int, score);
    QFETCH(int, beurten);
    QFETCH(QString, puntwoord);
    QFETCH(QString, beurtentekst);
    const auto regel = Kaartregels::Score(score, beurten);
    // The score itself appears as plain digits.
    QCOMPARE(regel.score, QString::number(score));
    QCOMPARE(regel.puntwoord, puntwoord);
    QCOMPARE(regel.beurten, beurtentekst);
}

QTEST_GUILESS_MAIN(tst_Kaartregels)
#include "tst_Kaartregels.moc"
