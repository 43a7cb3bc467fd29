/*
 * Checks how Tafelsterren turns a stream of answers into a star per sum, a count of stars per
 * table and a bronze, silver or gold badge per table. A Stap describes one answer by a letter;
 * Record turns it into an Antwoordrecord, and Gevoed feeds the steps to Verwerk in order with the
 * minute as a time in milliseconds. Tafel7 builds a series of the ten sums of table 7, one a
 * minute, which the badge rows join and cut to make their cases.
 */
#include "diploma/Tafelsterren.h"

#include <QtTest>

namespace
{

using Soort = Antwoordrecord::Soort;
using Badge = Tafelsterren::Badge;

// One answer to `getal` x 7 (or of table `tafel`): r right quick, s right slow, f wrong, t
// the clock ran out; g right and h wrong in the memory game, whose time is no recall time.
struct Stap {
    // Spel is the game number; Minuut is the answer's time in minutes, which Gevoed turns into
    // milliseconds.
    int Spel;
    int Tafel;
    int Getal;
    // Besides these, 'g' and 'h' stand for right and wrong in the memory game.
    char Soort; // r, s, f, t
    qint64 Minuut;
};

Antwoordrecord Record(const Stap& stap)
{
    Antwoordrecord a;
    // 'g' and 'h' always go to game 5, whatever Spel says, with 800 ms.
    const bool geheugen = stap.Soort == 'g' || stap.Soort == 'h';
    a.Spel = geheugen ? 5 : stap.Spel;
    a.Tafel = stap.Tafel;
    a.Getal = stap.Getal;
    a.Juist = stap.Soort == 'r' || stap.Soort == 's' || stap.Soort == 'g';
    // 2999 ms lies just inside 3 s; 's' takes exactly 3000 ms, which the "net 3 s is te traag" row
    // shows is already too slow for a star. 'f' and 't' take 10000 ms.
    a.DuurMs = stap.Soort == 'r' ? 2999 : stap.Soort == 's' ? 3000 : geheugen ? 800 : 10000;
    a.TijdOp = stap.Soort == 't';
    return a;
}

Tafelsterren Gevoed(const QVector<Stap>& stappen)
{
    Tafelsterren sterren;
    for (const Stap& stap : stappen)
        sterren.Verwerk(Record(stap), stap.Minuut * 60000);
    return sterren;
}

// All ten sums of table 7 in game `spel`, one a minute from `begin`, with `soort`, except
// that sum `anders` gets `andersSoort`.
QVector<Stap> Tafel7(int spel, qint64 begin, char soort, int anders = 0, char andersSoort = 'r')
{
    QVector<Stap> stappen;
    // `anders` 0 matches no sum, since getal runs from 1 to 10; the answers fall at minutes begin
    // + 1 to begin + 10.
    for (int getal = 1; getal <= 10; ++getal)
        stappen.append({spel, 7, getal, getal == anders ? andersSoort : soort, begin + getal});
    return stappen;
}

} // namespace

// Needed so that QVector<Stap> can be a QTest column.
Q_DECLARE_METATYPE(Stap)

class tst_Tafelsterren : public QObject
{
    Q_OBJECT
private slots:
    // A star: right within 3 s in both of the sum's last two answers.
    void ster_data()
    {
        // Each letter is one answer to 7 x 8 in game 1, one a minute.
        QTest::addColumn<QString>("antwoorden");
        QTest::addColumn<bool>("ster");
        QTest::newRow("nooit gevraagd") << "" << false;
        QTest::newRow("één keer vlot") << "r" << false;
        QTest::newRow("twee keer vlot") << "rr" << true;
        QTest::newRow("net 3 s is te traag") << "rs" << false;
        QTest::newRow("fout, dan twee keer vlot") << "frr" << true;
        QTest::newRow("vlot, vlot, fout") << "rrf" << false;
        QTest::newRow("de tijd was om") << "rt" << false;
        QTest::newRow("traag, dan twee keer vlot") << "srr" << true;
        QTest::newRow("alleen vlot in het geheugenspel") << "gg" << false;
        QTest::newRow("traag, dan het geheugenspel") << "sgg" << false;
        QTest::newRow("een ster blijft na het geheugenspel") << "rrg" << true;
        QTest::newRow("fout in het geheugenspel telt") << "rrh" << false;
    }
    void ster()
    {
        QFETCH(QString, antwoorden);
        QFETCH(bool, ster);
        QVector<Stap> stappen;
        for (int i = 0; i < antwoorden.size(); ++i)
            stappen.append({1, 7, 8, antwoorden[i].toLatin1(), i});
        const Tafelsterren sterren = Gevoed(stappen);
        QCOMPARE(sterren.Ster({Soort::Maal, 7, 8}), ster);
        // Only that sum: not the same fact divided, not another table.
        QVERIFY(!sterren.Ster({Soort::Deel, 7, 8}));
        QVERIFY(!sterren.Ster({Soort::Maal, 8, 7}));
        // Only 7 x 8 was answered, so table 7 has 1 star or none.
        QCOMPARE(sterren.Sterren(Soort::Maal, 7), ster ? 1 : 0);
    }

    // The badge of table 7: bronze, silver, gold as the answers earn them.
    void badge_data()
    {
        QTest::addColumn<QVector<Stap>>("stappen");
        QTest::addColumn<int>("badge");
        QTest::newRow("niets") << QVector<Stap>{} << int(Badge::Geen);
        // Sum 4 was never right, so no badge, though the other nine were.
        QTest::newRow("negen ooit juist") << Tafel7(1, 0, 'r', 4, 'f') << int(Badge::Geen);
        QTest::newRow("alle tien ooit juist, traag") << Tafel7(1, 0, 's') << int(Badge::Brons);
        QTest::newRow("eerst fout, later juist")
            << Tafel7(1, 0, 'f') + Tafel7(2, 100, 's') << int(Badge::Brons);
        QTest::newRow("alle tien juist in een spel, niet gemengd")
            << Tafel7(1, 0, 's') << int(Badge::Brons);
        QTest::newRow("alle tien juist in een gemengde reeks")
            << Tafel7(Tafelsterren::SpelDoorElkaar, 0, 's') << int(Badge::Zilver);
        QTest::newRow("in de diplomatoets")
            << Tafel7(Tafelsterren::SpelDiploma, 0, 's') << int(Badge::Zilver);
        // Bronze comes from game 1; the mixed series has 7 x 3 wrong, so it earns no silver.
        QTest::newRow("gemengd met één fout")
            << Tafel7(1, 0, 's') + Tafel7(Tafelsterren::SpelDoorElkaar, 100, 's', 3, 'f')
            << int(Badge::Brons);
        // Sums 1 to 5 fall at minutes 1 to 5, sums 6 to 10 at minutes 17 to 21, so the mixed
        // series is split and earns no silver.
        QTest::newRow("twee reeksen, een pauze van 11 minuten ertussen")
            << Tafel7(Tafelsterren::SpelDoorElkaar, 0, 's').mid(0, 5) +
                   Tafel7(Tafelsterren::SpelDoorElkaar, 11, 's').mid(5)
            << int(Badge::Brons);
        // An answer in game 1 at minute 5 falls between the two halves of the mixed series and
        // breaks it.
        QTest::newRow("een ander spel ertussen")
            << Tafel7(Tafelsterren::SpelDoorElkaar, 0, 's').mid(0, 5) +
                   QVector<Stap>{{1, 3, 3, 'r', 5}} +
                   Tafel7(Tafelsterren::SpelDoorElkaar, 0, 's').mid(5)
            << int(Badge::Brons);
        QTest::newRow("zilver blijft na een latere fout")
            << Tafel7(Tafelsterren::SpelDoorElkaar, 0, 's') + QVector<Stap>{{1, 7, 2, 'f', 50}}
            << int(Badge::Zilver);
        // Two quick rounds give every sum a star, which earns gold even without a mixed series.
        QTest::newRow("alle tien gekend")
            << Tafel7(1, 0, 'r') + Tafel7(1, 20, 'r') << int(Badge::Goud);
        // The slow 7 x 6 in the second round costs that sum its star, so no gold; and with no
        // mixed series there is no silver either.
        QTest::newRow("gekend, op één na")
            << Tafel7(1, 0, 'r') + Tafel7(1, 20, 'r', 6, 's') << int(Badge::Brons);
    }
    void badge()
    {
        QFETCH(QVector<Stap>, stappen);
        QFETCH(int, badge);
        const Tafelsterren sterren = Gevoed(stappen);
        QCOMPARE(int(sterren.BadgeVan(Soort::Maal, 7)), badge);
        // The answers were to table 7 multiplication only, so division and table 6 stay without a
        // badge.
        QCOMPARE(int(sterren.BadgeVan(Soort::Deel, 7)), int(Badge::Geen));
        QCOMPARE(int(sterren.BadgeVan(Soort::Maal, 6)), int(Badge::Geen));
    }

    // Answers outside the tables change nothing.
    void buitenDeTafels()
    {
        // Table 0, table 11 and the number 0 each fall outside the tables, so no table from 1 to
        // 10 gets a star.
        const Tafelsterren sterren =
            Gevoed({{1, 0, 3, 'r', 0}, {1, 11, 3, 'r', 1}, {1, 7, 0, 'r', 2}});
        for (int tafel = 1; tafel <= 10; ++tafel)
            QCOMPARE(sterren.Sterren(Soort::Maal, tafel), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Tafelsterren)
#include "tst_Tafelsterren.moc"
