/*
 * Tests the diploma test's logic with no windows: how KiesSommen fills a sheet from a
 * Diplomainstelling, how Beoordeel scores answers against the pass rule and the time limits, how
 * the settings survive JSON, and the texts that describe them. Each check is data-driven: a
 * `_data` slot fills the rows and the slot of the same name fetches and checks them.
 * GezaaideToeval gives repeatable but varied draws, Instelling builds settings from positional
 * values, and Antwoorden turns a string of letters into the child's answers to a sheet.
 */
#include "diploma/Diplomatoets.h"

#include "fakes/NepToeval.h"

#include <QJsonDocument>
#include <QtTest>
#include <random>

namespace
{

using Soort = Antwoordrecord::Soort;

// A Toeval whose draws come from a Mersenne Twister seeded with `zaad`, uniform in [0, 1); Herzaai
// does nothing, so the series depends only on the seed, and different seeds give different sheets.
class GezaaideToeval : public Toeval
{
public:
    explicit GezaaideToeval(unsigned zaad) : Generator(zaad) {}
    void Herzaai() override {}
    double Trek() override { return std::uniform_real_distribution<double>(0, 1)(Generator); }

private:
    std::mt19937 Generator;
};

// The last three values default to 0; the rows below show what 0 means: no limit per sum or per
// sheet, and with `minstens` 0 every sum must be right.
Diplomainstelling Instelling(QVector<int> tafels, bool maal, bool deel, int aantal, int perSom = 0,
                             int totaal = 0, int minstens = 0)
{
    Diplomainstelling d;
    d.Tafels = tafels;
    d.Maal = maal;
    d.Deel = deel;
    d.Aantal = aantal;
    d.SecondenPerSom = perSom;
    d.SecondenTotaal = totaal;
    d.MinstensJuist = minstens;
    return d;
}

// An answer to each sum of `sommen`: r right in 2 s, s right in 5 s, f wrong, t too late.
QVector<Antwoordrecord> Antwoorden(const QVector<Tafelsom>& sommen, const QString& verloop)
{
    // Stops at the shorter of `verloop` and `sommen`, so a short `verloop` leaves the sheet's
    // later sums unanswered; the "niet af" row counts on that.
    QVector<Antwoordrecord> antwoorden;
    for (int i = 0; i < verloop.size() && i < sommen.size(); ++i) {
        Antwoordrecord a;
        a.Spel = 7;
        a.Bewerking = sommen[i].Soort;
        a.Tafel = sommen[i].Tafel;
        a.Getal = sommen[i].Getal;
        const QChar c = verloop[i];
        a.Juist = c == QLatin1Char('r') || c == QLatin1Char('s');
        // 'f' and 't' also get 5000 ms; the duration matters only where 's' meets a limit of 3 s
        // per sum.
        a.DuurMs = c == QLatin1Char('r') ? 2000 : 5000;
        a.TijdOp = c == QLatin1Char('t');
        antwoorden.append(a);
    }
    return antwoorden;
}

} // namespace

class tst_Diplomatoets : public QObject
{
    Q_OBJECT
private slots:
    // The defaults are the small diploma: 1 to 5 and 10, multiplication, each sum once, no
    // time limit, no mistakes.
    void standaard()
    {
        const Diplomainstelling d;
        QCOMPARE(d.Tafels, (QVector<int>{1, 2, 3, 4, 5, 10}));
        QVERIFY(d.Maal && !d.Deel);
        // 60 = 6 tables x 10 sums, multiplication only.
        QCOMPARE(d.AantalSommen(), 60);
        QCOMPARE(d.Nodig(), 60);
        QCOMPARE(d.TafelTekst(), QStringLiteral("de kleine tafels (1 tot 5 en 10)"));
    }

    // The sheet: its length, every sum of the set, each once or as evenly as the length
    // allows, never one twice in a row.
    void sommen_data()
    {
        // `lengte` is the sheet's expected length and `set` the number of different sums the
        // settings allow, e.g. all ten tables with both operations: 10 x 10 x 2 = 200.
        QTest::addColumn<Diplomainstelling>("instelling");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("set");
        QTest::newRow("kleine tafels, elk één keer") << Diplomainstelling() << 60 << 60;
        QTest::newRow("alle tafels, maal en delen")
            << Instelling(Diplomainstelling::AlleTafels(), true, true, 0) << 200 << 200;
        QTest::newRow("een blad van 100 uit alle tafels")
            << Instelling(Diplomainstelling::AlleTafels(), true, false, 100) << 100 << 100;
        QTest::newRow("een blad van 25 uit de tafel van 7")
            << Instelling({7}, true, false, 25) << 25 << 10;
        QTest::newRow("delen, 3 en 6") << Instelling({6, 3}, false, true, 0) << 20 << 20;
        QTest::newRow("een blad van 5 uit 60")
            << Instelling({1, 2, 3, 4, 5, 10}, true, false, 5) << 5 << 60;
    }
    void sommen()
    {
        QFETCH(Diplomainstelling, instelling);
        QFETCH(int, lengte);
        QFETCH(int, set);
        const QVector<Tafelsom> alle = instelling.Geordend().Set();
        QCOMPARE(alle.size(), set);
        // Twenty seeds, so the rules must hold for many orders and not just one.
        for (unsigned zaad = 1; zaad <= 20; ++zaad) {
            GezaaideToeval toeval(zaad);
            const QVector<Tafelsom> blad = Diplomatoets::KiesSommen(instelling, toeval);
            QCOMPARE(blad.size(), lengte);
            QHash<int, int> keren;
            for (int i = 0; i < blad.size(); ++i) {
                QVERIFY(alle.contains(blad[i]));
                ++keren[blad[i].Index()];
                if (i > 0)
                    QVERIFY2(blad[i] != blad[i - 1], qPrintable(blad[i].Vraag()));
            }
            // When the sheet is at least as long as the set, each sum comes at least lengte/set
            // times; a shorter sheet may leave sums out. E.g. 25 from table 7's 10 sums: each 2 or
            // 3 times, (25 + 9) / 10 = 3; 5 from 60: at most (5 + 59) / 60 = 1, so no sum repeats.
            const int minst = std::min(lengte, set) == set ? lengte / set : 0;
            for (const Tafelsom& som : alle) {
                QVERIFY(keren.value(som.Index()) >= minst);
                QVERIFY(keren.value(som.Index()) <= (lengte + set - 1) / set);
            }
        }
    }

    // Each sum once is shuffled: the draws decide the order.
    void geschud()
    {
        // The sheet from NepToeval differs both from the seeded sheet and from the set in its own
        // order, so KiesSommen cannot just hand back d.Set().
        NepToeval nul;
        GezaaideToeval anders(7);
        const Diplomainstelling d;
        const QVector<Tafelsom> a = Diplomatoets::KiesSommen(d, nul);
        const QVector<Tafelsom> b = Diplomatoets::KiesSommen(d, anders);
        QVERIFY(a != b);
        QVERIFY(a != d.Set());
    }

    // The score and the pass rule, with and without time limits.
    void uitslag_data()
    {
        // `verloop` holds one letter per sum, as Antwoorden reads it; every row uses table 7 with
        // `aantal` 0, so each sheet has the 10 sums checked below.
        QTest::addColumn<Diplomainstelling>("instelling");
        QTest::addColumn<QString>("verloop");
        QTest::addColumn<qint64>("tijdMs");
        QTest::addColumn<int>("juist");
        QTest::addColumn<bool>("geslaagd");
        QTest::addColumn<int>("fout");
        const QString tienGoed = QStringLiteral("rrrrrrrrrr");
        const Diplomainstelling zeven = Instelling({7}, true, false, 0);
        QTest::newRow("alles juist") << zeven << tienGoed << qint64(60000) << 10 << true << 0;
        QTest::newRow("één fout, geen fouten toegestaan")
            << zeven << QStringLiteral("rrrfrrrrrr") << qint64(60000) << 9 << false << 1;
        QTest::newRow("één fout, minstens 9 juist")
            << Instelling({7}, true, false, 0, 0, 0, 9) << QStringLiteral("rrrfrrrrrr")
            << qint64(60000) << 9 << true << 1;
        QTest::newRow("traag telt zonder tijdgrens")
            << zeven << QStringLiteral("ssssssssss") << qint64(60000) << 10 << true << 0;
        // The one 's' took 5000 ms, over the 3 s allowed per sum, so it counts as wrong: 9 right,
        // 1 wrong.
        QTest::newRow("traag telt niet met 3 s per som")
            << Instelling({7}, true, false, 0, 3) << QStringLiteral("rrrrrsrrrr") << qint64(60000)
            << 9 << false << 1;
        QTest::newRow("de tijd van een som was om")
            << Instelling({7}, true, false, 0, 3) << QStringLiteral("rrtrrrrrrr") << qint64(60000)
            << 9 << false << 1;
        // Only seven answers: the three unanswered sums count as wrong, giving 7 right and 3 in
        // Fout.
        QTest::newRow("het blad niet af: de rest is fout")
            << Instelling({7}, true, false, 0, 0, 30) << QStringLiteral("rrrrrrr") << qint64(30000)
            << 7 << false << 3;
        // With 30 s for the sheet, 30000 ms still passes and 30001 ms fails, even with all ten
        // right and nothing in Fout.
        QTest::newRow("het blad op tijd") << Instelling({7}, true, false, 0, 0, 30) << tienGoed
                                          << qint64(30000) << 10 << true << 0;
        QTest::newRow("het blad te laat") << Instelling({7}, true, false, 0, 0, 30) << tienGoed
                                          << qint64(30001) << 10 << false << 0;
        // A minimum of 50 on a sheet of 10 asks for all ten, so 9 right fails.
        QTest::newRow("minstens meer dan het blad: alles")
            << Instelling({7}, true, false, 0, 0, 0, 50) << QStringLiteral("rrrrrrrrrf")
            << qint64(1) << 9 << false << 1;
    }
    void uitslag()
    {
        QFETCH(Diplomainstelling, instelling);
        QFETCH(QString, verloop);
        QFETCH(qint64, tijdMs);
        QFETCH(int, juist);
        QFETCH(bool, geslaagd);
        QFETCH(int, fout);
        NepToeval toeval;
        // Any order of the sheet will do, since Antwoorden answers the sums in the order of
        // `blad`.
        const QVector<Tafelsom> blad = Diplomatoets::KiesSommen(instelling, toeval);
        const Diplomatoets::Uitslag u =
            Diplomatoets::Beoordeel(instelling, blad, Antwoorden(blad, verloop), tijdMs);
        QCOMPARE(u.Juist, juist);
        QCOMPARE(u.Sommen, 10);
        QCOMPARE(u.Geslaagd, geslaagd);
        QCOMPARE(u.Fout.size(), fout);
        QCOMPARE(u.TijdMs, tijdMs);
        // Every sum whose letter is not 'r' or 's' must be in Fout; unanswered sums are covered
        // only by the count above.
        for (int i = 0; i < verloop.size(); ++i)
            if (verloop[i] != QLatin1Char('r') && verloop[i] != QLatin1Char('s'))
                QVERIFY(u.Fout.contains(blad[i]));
    }

    // The settings survive their way through JSON; what is out of range comes back inside it.
    void json_data()
    {
        // The "buiten bereik" row shows how input is clamped: tables 0 and 11 drop out and the
        // duplicate 3 stays once; with neither operation chosen, multiplication comes back;
        // `aantal` -4 becomes 0, `perSom` 9 becomes 7 and `minstensJuist` -1 becomes 0. An empty
        // table list gives the defaults.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Diplomainstelling>("verwacht");
        QTest::newRow("leeg: de standaard") << "{}" << Diplomainstelling();
        // The tables are listed from 10 down to 1, yet they must compare equal to AlleTafels();
        // QVector compares element by element, so UitJson and AlleTafels() must agree on the
        // order.
        QTest::newRow("alle tafels, delen, 100 in 210 s")
            << R"({"tafels":[10,9,8,7,6,5,4,3,2,1],"maal":false,"deel":true,"aantal":100,"totaal":210})"
            << Instelling(Diplomainstelling::AlleTafels(), false, true, 100, 0, 210);
        QTest::newRow("buiten bereik")
            << R"({"tafels":[0,3,3,11],"maal":false,"deel":false,"aantal":-4,"perSom":9,"minstensJuist":-1})"
            << Instelling({3}, true, false, 0, 7, 0, 0);
        QTest::newRow("1 s per som wordt 2")
            << R"({"perSom":1})" << Instelling({1, 2, 3, 4, 5, 10}, true, false, 0, 2);
        QTest::newRow("geen tafel: de kleine") << R"({"tafels":[]})" << Diplomainstelling();
    }
    void json()
    {
        QFETCH(QString, tekst);
        QFETCH(Diplomainstelling, verwacht);
        const Diplomainstelling d =
            Diplomainstelling::UitJson(QJsonDocument::fromJson(tekst.toUtf8()).object());
        QCOMPARE(d, verwacht);
        // Writing with NaarJson and reading back must give the same settings, so every field that
        // was read is also written.
        QCOMPARE(Diplomainstelling::UitJson(d.NaarJson()), d);
    }

    // How the settings read for the teacher and on the certificate.
    void teksten_data()
    {
        // Omschrijving joins the table text, the operation, the length, the time limits and the
        // pass rule in that order; with `aantal` 0 the length reads "elke som één keer" with the
        // set size, e.g. 3 tables x 10 divisions = 30.
        QTest::addColumn<Diplomainstelling>("instelling");
        QTest::addColumn<QString>("tafels");
        QTest::addColumn<QString>("omschrijving");
        QTest::newRow("klein") << Diplomainstelling() << "de kleine tafels (1 tot 5 en 10)"
                               << "de kleine tafels (1 tot 5 en 10), maal, elke som één keer (60), "
                                  "geen fouten";
        QTest::newRow("alle") << Instelling(Diplomainstelling::AlleTafels(), true, true, 100, 0,
                                            210, 95)
                              << "alle tafels"
                              << "alle tafels, maal en delen, 100 sommen, 210 s voor het blad, "
                                 "minstens 95 juist";
        QTest::newRow("drie") << Instelling({3, 6, 7}, false, true, 0, 4)
                              << "de tafels van 3, 6 en 7"
                              << "de tafels van 3, 6 en 7, delen, elke som één keer (30), 4 s per "
                                 "som, geen fouten";
        QTest::newRow("één") << Instelling({8}, true, false, 0) << "de tafel van 8"
                             << "de tafel van 8, maal, elke som één keer (10), geen fouten";
    }
    void teksten()
    {
        QFETCH(Diplomainstelling, instelling);
        QFETCH(QString, tafels);
        QFETCH(QString, omschrijving);
        QCOMPARE(instelling.TafelTekst(), tafels);
        QCOMPARE(instelling.Omschrijving(), omschrijving);
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Diplomatoets)
#include "tst_Diplomatoets.moc"
