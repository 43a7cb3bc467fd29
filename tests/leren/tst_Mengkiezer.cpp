#include "Leerantwoord.h"
#include "leren/Mengkiezer.h"

#include "fakes/NepToeval.h"

#include <QtTest>
#include <random>

namespace
{

using Soort = Leermodel::Soort;
constexpr qint64 EenDag = Mengkiezer::Dag;

class MengToeval : public Toeval
{
public:
    explicit MengToeval(unsigned zaad) : Generator(zaad) {}
    void Herzaai() override {}
    double Trek() override { return std::uniform_real_distribution<double>(0, 1)(Generator); }

private:
    std::mt19937 Generator;
};

Antwoordrecord MengOp(const Tafelsom& som, bool juist, qint64 duurMs = 1500)
{
    Antwoordrecord a = Leerantwoord(som.Soort, som.Tafel, som.Getal, juist, duurMs);
    a.Spel = 8;
    return a;
}

// The small tables, known but for table 3, which the child gets wrong.
struct Mengkind {
    Leermodel Model;
    Mengkiezer Kiezer;
    qint64 Nu = 0;

    void Antwoord(const Tafelsom& som, bool juist, qint64 duurMs = 1500)
    {
        Nu += 5000;
        Model.Verwerk(MengOp(som, juist, duurMs), Nu);
        Kiezer.Verwerk(MengOp(som, juist, duurMs), Nu);
    }
};

} // namespace

class tst_Mengkiezer : public QObject
{
    Q_OBJECT
private slots:
    // Only sums of the set come, never the same one twice in a row, and every sum of the set
    // comes within a few rounds.
    void binnenDeSet_data()
    {
        QTest::addColumn<QVector<int>>("tafels");
        QTest::addColumn<bool>("maal");
        QTest::addColumn<bool>("deel");
        QTest::newRow("kleine tafels") << QVector<int>{1, 2, 3, 4, 5, 10} << true << false;
        QTest::newRow("alle, beide") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true << true;
        QTest::newRow("twee sommen") << QVector<int>{} << true << false;
        QTest::newRow("delen door 7") << QVector<int>{7} << false << true;
    }
    void binnenDeSet()
    {
        QFETCH(QVector<int>, tafels);
        QFETCH(bool, maal);
        QFETCH(bool, deel);
        QVector<Tafelsom> set = Tafelsom::Van(tafels, maal, deel);
        if (set.isEmpty())
            set = {{Soort::Maal, 7, 8}, {Soort::Maal, 8, 7}};
        Mengkind kind;
        MengToeval toeval(3);
        std::mt19937 bron(5);
        QSet<int> gezien;
        Tafelsom vorige;
        const int vragen = static_cast<int>(set.size()) * 8;
        for (int i = 0; i < vragen; ++i) {
            const Tafelsom som = kind.Kiezer.Kies(set, kind.Model, toeval, kind.Nu);
            QVERIFY(set.contains(som));
            QVERIFY2(som != vorige, qPrintable(som.Vraag()));
            gezien.insert(som.Index());
            vorige = som;
            kind.Antwoord(som, std::bernoulli_distribution(0.7)(bron),
                          std::uniform_int_distribution<int>(1000, 6000)(bron));
        }
        QCOMPARE(gezien.size(), set.size());
    }

    // A sum answered wrongly comes back after two to four others, until right twice.
    void herhaling()
    {
        const QVector<Tafelsom> set = Tafelsom::Van({2, 5, 6, 7}, true, false);
        for (unsigned zaad = 1; zaad <= 30; ++zaad) {
            Mengkind kind;
            MengToeval toeval(zaad);
            const Tafelsom fout = kind.Kiezer.Kies(set, kind.Model, toeval, kind.Nu);
            kind.Antwoord(fout, false);
            int terug = 0;
            int sinds = 0;
            for (int i = 0; i < 30 && terug < 2; ++i) {
                const Tafelsom som = kind.Kiezer.Kies(set, kind.Model, toeval, kind.Nu);
                if (som == fout) {
                    QVERIFY2(sinds >= 2 && sinds <= 4, qPrintable(QString::number(sinds)));
                    ++terug;
                    sinds = 0;
                } else {
                    ++sinds;
                }
                kind.Antwoord(som, true);
            }
            QCOMPARE(terug, 2);
            QVERIFY(!kind.Kiezer.Wacht(fout));
        }
    }

    // The rest of a known sum: 1, 2, 4 ... days, counted in days with a quick right answer.
    void rust_data()
    {
        QTest::addColumn<int>("dagen");
        QTest::addColumn<qint64>("rust");
        QTest::newRow("0") << 0 << qint64(1);
        QTest::newRow("1") << 1 << qint64(1);
        QTest::newRow("2") << 2 << qint64(2);
        QTest::newRow("3") << 3 << qint64(4);
        QTest::newRow("6") << 6 << qint64(32);
        QTest::newRow("7") << 7 << qint64(64);
        QTest::newRow("40") << 40 << qint64(64);
    }
    void rust()
    {
        QFETCH(int, dagen);
        QFETCH(qint64, rust);
        QCOMPARE(Mengkiezer::RustDagen(dagen), rust);
    }

    // Known: right within 3 s in the last two answers. Due again once it rested: two quick
    // answers on one day rest one day; on two days, two; a slow answer makes it unknown.
    void gekendEnToe()
    {
        const Tafelsom som{Soort::Maal, 4, 6};
        Mengkiezer kiezer;
        kiezer.Verwerk(MengOp(som, true, 1500), 0);
        QVERIFY(!kiezer.Gekend(som));
        QVERIFY(kiezer.Toe(som, 1));
        kiezer.Verwerk(MengOp(som, true, 2999), 1000);
        QVERIFY(kiezer.Gekend(som));
        QVERIFY(!kiezer.Toe(som, EenDag));
        QVERIFY(kiezer.Toe(som, EenDag + 1000));
        kiezer.Verwerk(MengOp(som, true, 2000), 3 * EenDag);
        QVERIFY(!kiezer.Toe(som, 4 * EenDag));
        QVERIFY(kiezer.Toe(som, 5 * EenDag));
        kiezer.Verwerk(MengOp(som, true, 3000), 6 * EenDag);
        QVERIFY(!kiezer.Gekend(som));
        QVERIFY(kiezer.Toe(som, 6 * EenDag));
    }

    // Known sums rest while others are due: the draw goes over the sums not known, the weak
    // ones most, mixed with easier ones so that about three answers in four are expected right.
    void zwakEerst()
    {
        Mengkind kind;
        const QVector<Tafelsom> set = Tafelsom::Van({2, 3, 5, 6, 10}, true, false);
        for (int ronde = 0; ronde < 3; ++ronde)
            for (const Tafelsom& som : set) {
                // Table 3 wrong twice, table 6 right but slow, the others right and quick.
                const bool juist = som.Tafel != 3 || ronde == 2;
                kind.Antwoord(som, juist, som.Tafel == 6 || som.Tafel == 3 ? 4000 : 1500);
            }
        MengToeval toeval(11);
        QHash<int, int> keren;
        double verwacht = 0;
        const int vragen = 400;
        for (int i = 0; i < vragen; ++i) {
            const Tafelsom som = kind.Kiezer.Kies(set, kind.Model, toeval, kind.Nu);
            ++keren[som.Tafel];
            verwacht += kind.Model.KansJuist(som.Soort, som.Tafel, som.Getal);
            kind.Kiezer.Verwerk(MengOp(som, true, 4000), kind.Nu += 1000);
        }
        QCOMPARE(keren[2] + keren[5] + keren[10], 0);
        QVERIFY2(keren[3] > keren[6],
                 qPrintable(QStringLiteral("%1 %2").arg(keren[3]).arg(keren[6])));
        QVERIFY(keren[6] > vragen / 10);
        QVERIFY2(std::abs(verwacht / vragen - 0.75) < 0.1,
                 qPrintable(QString::number(verwacht / vragen)));
    }

    // When every sum of the set rests, the one furthest into its rest comes, never the same
    // twice in a row.
    void allesRust()
    {
        const QVector<Tafelsom> set = Tafelsom::Van({4}, true, false);
        Mengkiezer kiezer;
        Leermodel model;
        for (const Tafelsom& som : set)
            for (int i = 0; i < 2; ++i)
                kiezer.Verwerk(MengOp(som, true, 1500), (som.Getal == 7 ? 0 : 10) * 60000 + i);
        MengToeval toeval(2);
        const Tafelsom eerste = kiezer.Kies(set, model, toeval, 20 * 60000);
        QCOMPARE(eerste, (Tafelsom{Soort::Maal, 4, 7}));
        QVERIFY(kiezer.Kies(set, model, toeval, 20 * 60000) != eerste);
    }

    // Known sums that are due come back; the ones still resting hardly.
    void herhalingVanGekende()
    {
        Mengkind kind;
        const QVector<Tafelsom> set = Tafelsom::Van({6}, true, false);
        for (int i = 0; i < 2; ++i)
            for (const Tafelsom& som : set)
                kind.Antwoord(som, true, 1500);
        // 6 x 6 was learnt three days earlier than the others: only it is due now. Table 9
        // came after, so that no sum of table 6 was asked just now.
        Mengkiezer kiezer;
        for (int i = 0; i < 2; ++i)
            kiezer.Verwerk(MengOp({Soort::Maal, 6, 6}, true, 1500), 0);
        for (const Tafelsom& som : set)
            for (int i = 0; som.Getal != 6 && i < 2; ++i)
                kiezer.Verwerk(MengOp(som, true, 1500), 3 * EenDag);
        for (const Tafelsom& som : Tafelsom::Van({9}, true, true))
            kiezer.Verwerk(MengOp(som, true, 1500), 3 * EenDag);
        int zes = 0;
        for (unsigned zaad = 1; zaad <= 50; ++zaad) {
            Mengkiezer k = kiezer;
            MengToeval toeval(zaad);
            zes +=
                k.Kies(set, kind.Model, toeval, 3 * EenDag + 1000) == Tafelsom{Soort::Maal, 6, 6};
        }
        QVERIFY2(zes >= 35, qPrintable(QString::number(zes)));
    }

    // An empty set gives no sum; a set of one gives it every time.
    void randgevallen()
    {
        Mengkiezer kiezer;
        Leermodel model;
        NepToeval toeval;
        QVERIFY(!kiezer.Kies({}, model, toeval, 0).Geldig());
        const Tafelsom een{Soort::Deel, 9, 9};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(kiezer.Kies({een}, model, toeval, 0), een);
    }
};

QTEST_GUILESS_MAIN(tst_Mengkiezer)
#include "tst_Mengkiezer.moc"
