#include "games/spel4/Hoedengolf.h"

#include <QtTest>

// Runs the wave as four timers of the same interval would: at every tick each hat whose
// timer was on at the start of the tick takes one step; a timer switched on during a
// tick first fires at the next one.
struct Golfmachine {
    Hoedengolf golf;
    std::array<bool, Hoedengolf::Aantal> aan{true, false, false, false};
    int tik = 0;
    // The tick at which each hat first stepped and came back to rest (0: not yet).
    std::array<int, Hoedengolf::Aantal> eersteStap{}, geland{};

    void Tik()
    {
        ++tik;
        const auto deze = aan;
        for (int hoed = 0; hoed < Hoedengolf::Aantal; ++hoed) {
            if (!deze[hoed])
                continue;
            if (eersteStap[hoed] == 0)
                eersteStap[hoed] = tik;
            switch (golf.Stap(hoed)) {
            case Hoedengolf::Gevolg::VolgendeHoedAan:
                aan[hoed + 1] = true;
                break;
            case Hoedengolf::Gevolg::Geland:
                aan[hoed] = false;
                geland[hoed] = tik;
                break;
            case Hoedengolf::Gevolg::Niets:
                break;
            }
        }
    }
};

class tst_Hoedengolf : public QObject
{
    Q_OBJECT
private slots:
    void eenSprongOpEnNeer();
    void deGolf();
    void naarRustHoudtDeFasen();
};

// One jump: 11 steps up to 3720, turning there, 11 steps down to 5040, then landed.
void tst_Hoedengolf::eenSprongOpEnNeer()
{
    Hoedengolf golf;
    QList<int> tops;
    QList<Hoedengolf::Gevolg> gevolgen;
    for (int stap = 0; stap < 22; ++stap) {
        gevolgen << golf.Stap(0);
        tops << golf.Top(0);
    }
    QCOMPARE(tops.mid(0, 11),
             (QList<int>{4920, 4800, 4680, 4560, 4440, 4320, 4200, 4080, 3960, 3840, 3720}));
    QCOMPARE(tops.mid(11),
             (QList<int>{3840, 3960, 4080, 4200, 4320, 4440, 4560, 4680, 4800, 4920, 5040}));
    QCOMPARE(gevolgen.indexOf(Hoedengolf::Gevolg::VolgendeHoedAan), 4);
    QCOMPARE(gevolgen.count(Hoedengolf::Gevolg::VolgendeHoedAan), 1);
    QCOMPARE(gevolgen.indexOf(Hoedengolf::Gevolg::Geland), 21);
    QCOMPARE(golf.HoedFase(0), qint16(1));

    // The last hat starts no one.
    Hoedengolf laatste;
    for (int stap = 0; stap < 22; ++stap)
        QVERIFY(laatste.Stap(3) != Hoedengolf::Gevolg::VolgendeHoedAan);
}

// Each hat makes its first step five ticks (one second) after the previous one; hat 3 is
// back at rest after 37 ticks (7.4 s), and nothing moves after that.
void tst_Hoedengolf::deGolf()
{
    Golfmachine machine;
    for (int tik = 0; tik < 60; ++tik)
        machine.Tik();
    QCOMPARE(machine.eersteStap, (std::array<int, 4>{1, 6, 11, 16}));
    QCOMPARE(machine.geland, (std::array<int, 4>{22, 27, 32, 37}));
    QCOMPARE(37 * Hoedengolf::IntervalMs, 7400);
    for (int hoed = 0; hoed < 4; ++hoed)
        QCOMPARE(machine.golf.Top(hoed), 5040);
}

// A click drops every hat back at rest at once, but leaves their phases: only the next
// question sets them going up again.
void tst_Hoedengolf::naarRustHoudtDeFasen()
{
    Golfmachine machine;
    for (int tik = 0; tik < 14; ++tik)
        machine.Tik();
    QCOMPARE(machine.golf.HoedFase(0), qint16(1));
    QCOMPARE(machine.golf.Top(0), 3720 + 3 * 120);
    QCOMPARE(machine.golf.Top(1), 5040 - 9 * 120);
    machine.golf.NaarRust();
    for (int hoed = 0; hoed < 4; ++hoed)
        QCOMPARE(machine.golf.Top(hoed), 5040);
    QCOMPARE(machine.golf.HoedFase(0), qint16(1));
    machine.golf.FasenOpNul();
    QCOMPARE(machine.golf.HoedFase(0), qint16(0));
    machine.golf.Stap(0);
    QCOMPARE(machine.golf.Top(0), 4920);
}

QTEST_APPLESS_MAIN(tst_Hoedengolf)
#include "tst_Hoedengolf.moc"
