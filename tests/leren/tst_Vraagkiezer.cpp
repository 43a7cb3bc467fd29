#include "Leerantwoord.h"
#include "leren/Keuzestaat.h"
#include "leren/Leermodel.h"
#include "leren/Vraagkiezer.h"

#include "fakes/NepToeval.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>
#include <random>

namespace
{

using Soort = Leermodel::Soort;

// Draws from a seed, for the long runs; NepToeval scripts the short ones.
class GezaaideToeval : public Toeval
{
public:
    explicit GezaaideToeval(unsigned zaad) : Generator(zaad) {}
    void Herzaai() override {}
    double Trek() override { return std::uniform_real_distribution<double>(0, 1)(Generator); }

private:
    std::mt19937 Generator;
};

void Antwoord(Leermodel& model, Soort soort, int tafel, int getal, bool juist, qint64 moment)
{
    model.Verwerk(Leerantwoord(soort, tafel, getal, juist, juist ? 1500 : 3000), moment);
}

// Table 6 with the sums in `zwak` answered wrongly and the others right, `keer` times each.
Leermodel Getraind(const QList<int>& zwak, int keer = 8)
{
    Leermodel model;
    for (int i = 0; i < keer; ++i)
        for (int getal = 1; getal <= 10; ++getal)
            Antwoord(model, Soort::Maal, 6, getal, !zwak.contains(getal), i * 100000 + getal);
    return model;
}

double Gemiddelde(const QVector<double>& kansen, const QVector<double>& verdeling)
{
    double som = 0;
    for (int i = 0; i < kansen.size(); ++i)
        som += kansen[i] * verdeling[i];
    return som;
}

// The child of a long run: how it answers sum `getal` at question `index`.
using Kind = std::function<bool(int getal, int index, std::mt19937& bron)>;

struct Verloop {
    QVector<int> Getallen;
    QVector<bool> Juist;
};

// `reeksen` series of ten of table 6, the state carried from series to series through its
// JSON, as the program will keep it; the model learns from every answer.
Verloop Speel(const Kind& kind, int reeksen, unsigned zaad, Soort soort = Soort::Maal)
{
    Leermodel model;
    GezaaideToeval toeval(zaad);
    std::mt19937 kindbron(zaad + 1);
    Vraagkiezer kiezer(model, toeval);
    QJsonObject bewaard;
    Verloop verloop;
    for (int reeks = 0; reeks < reeksen; ++reeks) {
        Keuzestaat staat = Keuzestaat::UitJson(bewaard);
        for (int vraag = 0; vraag < 10; ++vraag) {
            const int getal = kiezer.Kies(staat, soort, 6);
            const bool juist = kind(getal, verloop.Getallen.size(), kindbron);
            Antwoord(model, soort, 6, getal, juist, verloop.Getallen.size() * 8000LL);
            staat.NoteerAntwoord(getal, juist);
            verloop.Getallen.append(getal);
            verloop.Juist.append(juist);
        }
        bewaard = QJsonDocument::fromJson(QJsonDocument(staat.NaarJson()).toJson()).object();
    }
    return verloop;
}

const QMap<QString, Kind>& Kinderen()
{
    static const QMap<QString, Kind> kinderen{
        {"alles juist", [](int, int, std::mt19937&) { return true; }},
        {"alles fout", [](int, int, std::mt19937&) { return false; }},
        {"mist steeds 8", [](int getal, int, std::mt19937&) { return getal != 8; }},
        {"mist 3 en 7", [](int getal, int, std::mt19937&) { return getal != 3 && getal != 7; }},
        {"half en half",
         [](int, int, std::mt19937& bron) { return std::bernoulli_distribution(0.5)(bron); }},
        {"leert 9 pas laat",
         [](int getal, int index, std::mt19937&) { return getal != 9 || index > 150; }}};
    return kinderen;
}

} // namespace

class tst_Vraagkiezer : public QObject
{
    Q_OBJECT
private slots:
    void verdelingMiktOpHetDoel_data();
    void verdelingMiktOpHetDoel();
    void wachtfactorGroeitTotVol();
    void nooitTweeKeerNaElkaar_data();
    void nooitTweeKeerNaElkaar();
    void herhalingNaTweeTotVierAndere_data();
    void herhalingNaTweeTotVierAndere();
    void herhalingWijktVoorEenSomDieTeLangWachtte();
    void kindDatSteedsMistKrijgtHetTerugReeksNaReeks();
    void elkeSomBinnenVierReeksen_data();
    void elkeSomBinnenVierReeksen();
    void zwaksteSomVaker();
    void miktOpDrieOpVier_data();
    void miktOpDrieOpVier();
    void kiesSet_data();
    void kiesSet();
    void kiezenKostMinderDanEenMilliseconde();
};

// The expected chance of a right answer is the aim where the sums allow it; else the draw
// leans as far as it may: to the weakest when all are known, to the easiest when none is.
void tst_Vraagkiezer::verdelingMiktOpHetDoel_data()
{
    QTest::addColumn<QVector<double>>("kansen");
    QTest::addColumn<QVector<double>>("gewichten");
    QTest::addColumn<double>("verwacht"); // the expected chance; -1: lean to the weakest,
                                          // -2: lean to the easiest
    const QVector<double> alle(10, 1.0);
    QTest::newRow("half zwak, half sterk")
        << QVector<double>{0.3, 0.3, 0.3, 0.3, 0.3, 0.95, 0.95, 0.95, 0.95, 0.95} << alle << 0.75;
    QTest::newRow("gespreid") << QVector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99}
                              << alle << 0.75;
    QTest::newRow("met wachtgewichten")
        << QVector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99}
        << QVector<double>{0.0, 1.0, 0.01, 0.3, 1.0, 0.0, 0.5, 1.0, 0.2, 1.0} << 0.75;
    QTest::newRow("alles gekend") << QVector<double>{0.97, 0.9,  0.99, 0.96, 0.92,
                                                     0.98, 0.95, 0.99, 0.93, 0.97}
                                  << alle << -1.0;
    QTest::newRow("niets gekend") << QVector<double>{0.2,  0.3,  0.1, 0.25, 0.4,
                                                     0.15, 0.35, 0.2, 0.3,  0.1}
                                  << alle << -2.0;
}

void tst_Vraagkiezer::verdelingMiktOpHetDoel()
{
    QFETCH(QVector<double>, kansen);
    QFETCH(QVector<double>, gewichten);
    QFETCH(double, verwacht);
    const QVector<double> verdeling = Vraagkiezer::Verdeling(kansen, gewichten, 0.75);
    double totaal = 0;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(verdeling[i] >= 0);
        if (gewichten[i] == 0)
            QCOMPARE(verdeling[i], 0.0);
        totaal += verdeling[i];
    }
    QVERIFY(std::abs(totaal - 1) < 1e-9);
    const auto zwakste = std::min_element(kansen.begin(), kansen.end()) - kansen.begin();
    const auto sterkste = std::max_element(kansen.begin(), kansen.end()) - kansen.begin();
    const auto meeste = std::max_element(verdeling.begin(), verdeling.end()) - verdeling.begin();
    if (verwacht >= 0)
        QVERIFY2(std::abs(Gemiddelde(kansen, verdeling) - verwacht) < 1e-4,
                 qPrintable(QString::number(Gemiddelde(kansen, verdeling))));
    else if (verwacht == -1)
        QCOMPARE(meeste, zwakste);
    else
        QCOMPARE(meeste, sterkste);

    const QVector<double> niets = Vraagkiezer::Verdeling(kansen, QVector<double>(10, 0.0), 0.75);
    QCOMPARE(niets, QVector<double>(10, 0.0));
}

// Little weight right after a sum was asked, the full weight after twenty others and for a
// sum never asked.
void tst_Vraagkiezer::wachtfactorGroeitTotVol()
{
    QCOMPARE(Vraagkiezer::Wachtfactor(0), 1.0);
    QCOMPARE(Vraagkiezer::Wachtfactor(20), 1.0);
    QCOMPARE(Vraagkiezer::Wachtfactor(35), 1.0);
    double vorige = 0;
    for (int wachten = 1; wachten < 20; ++wachten) {
        QVERIFY(Vraagkiezer::Wachtfactor(wachten) > vorige);
        vorige = Vraagkiezer::Wachtfactor(wachten);
    }
    QVERIFY(Vraagkiezer::Wachtfactor(2) < 0.001);
}

void tst_Vraagkiezer::nooitTweeKeerNaElkaar_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("soort");
    for (const QString& kind : Kinderen().keys()) {
        QTest::addRow("%s, maal", qPrintable(kind)) << kind << 0;
        QTest::addRow("%s, deel", qPrintable(kind)) << kind << 1;
    }
}

// Whatever the child answers, no sum follows itself, in a series or across two.
void tst_Vraagkiezer::nooitTweeKeerNaElkaar()
{
    QFETCH(QString, kind);
    QFETCH(int, soort);
    for (unsigned zaad : {1u, 2u, 3u}) {
        const Verloop verloop =
            Speel(Kinderen()[kind], 30, zaad, soort == 0 ? Soort::Maal : Soort::Deel);
        for (int i = 0; i < verloop.Getallen.size(); ++i) {
            QVERIFY(verloop.Getallen[i] >= 1 && verloop.Getallen[i] <= 10);
            if (i > 0)
                QVERIFY2(verloop.Getallen[i] != verloop.Getallen[i - 1],
                         qPrintable(QStringLiteral("vraag %1, zaad %2").arg(i).arg(zaad)));
        }
    }
}

// After a wrong answer the sum comes back with two, three or four others between, as the draws
// for the open window fall; a right answer then brings it back once more, and a second right
// answer lets it go.
void tst_Vraagkiezer::herhalingNaTweeTotVierAndere_data()
{
    QTest::addColumn<QList<double>>("trekkingen");
    QTest::addColumn<int>("andere");
    // At the end of its window, whatever the draws of the questions between.
    QTest::newRow("lage trekkingen") << QList<double>{0.0, 0.1, 0.2, 0.1} << 4;
    QTest::newRow("middelste trekkingen") << QList<double>{0.5, 0.5, 0.5, 0.5} << 4;
    QTest::newRow("hoge trekkingen") << QList<double>{0.99, 0.9, 0.99, 0.9} << 4;
}

void tst_Vraagkiezer::herhalingNaTweeTotVierAndere()
{
    QFETCH(QList<double>, trekkingen);
    QFETCH(int, andere);
    const Leermodel model;
    NepToeval toeval;
    Vraagkiezer kiezer(model, toeval);
    Keuzestaat staat;

    toeval.Trekkingen = {0.0};
    const int gemist = kiezer.Kies(staat, Soort::Maal, 6);
    staat.NoteerAntwoord(gemist, false);
    toeval.Trekkingen = trekkingen;
    QVector<int> getallen;
    for (int i = 0; i <= andere; ++i)
        getallen.append(kiezer.Kies(staat, Soort::Maal, 6));
    QCOMPARE(getallen.indexOf(gemist), andere);

    // Right once: back again after two to four; right twice: gone from the queue.
    staat.NoteerAntwoord(gemist, true);
    QVERIFY(staat.HerhalingVan(gemist));
    toeval.Trekkingen.clear();
    QVector<int> daarna;
    for (int i = 0; i < 5; ++i)
        daarna.append(kiezer.Kies(staat, Soort::Maal, 6));
    const int plaats = daarna.indexOf(gemist);
    QVERIFY2(plaats >= 2 && plaats <= 4, qPrintable(QString::number(plaats)));
    staat.NoteerAntwoord(gemist, true);
    QVERIFY(!staat.HerhalingVan(gemist));
}

// When a sum left out for a whole round wants the last place of a re-ask's window, the
// re-ask comes earlier in its window instead of a place late.
void tst_Vraagkiezer::herhalingWijktVoorEenSomDieTeLangWachtte()
{
    const Leermodel model;
    NepToeval toeval;
    Vraagkiezer kiezer(model, toeval);
    // 40 questions chosen, 5 the last; 1 last chosen at 14, so it must come at 44.
    QJsonArray laatst{14, 30, 31, 32, 39, 33, 34, 35, 36, 37};
    Keuzestaat staat = Keuzestaat::UitJson(QJsonObject{
        {"gekozen", 40}, {"vorige", 5}, {"laatst", laatst}, {"herhalingen", QJsonArray()}});
    QCOMPARE(staat.Teller(), 40);
    staat.NoteerAntwoord(5, false);
    QCOMPARE(staat.HerhalingVan(5)->Uiterlijk, 44);
    // Draws near 1 pass over sum 1, which the draw would favour.
    toeval.Trekkingen = {0.999, 0.999, 0.999, 0.999, 0.999};
    QVector<int> getallen;
    for (int i = 0; i < 5; ++i)
        getallen.append(kiezer.Kies(staat, Soort::Maal, 6));
    QCOMPARE(getallen.indexOf(5), 2);
    QCOMPARE(getallen.last(), 1);
}

// A child who keeps missing 8 meets it again after two to four others, series after series,
// the series' state kept in between, and still answers most questions right.
void tst_Vraagkiezer::kindDatSteedsMistKrijgtHetTerugReeksNaReeks()
{
    for (unsigned zaad : {5u, 6u, 7u, 8u}) {
        const Verloop verloop = Speel(Kinderen()["mist steeds 8"], 8, zaad);
        const int eerste = verloop.Getallen.indexOf(8);
        QVERIFY2(eerste >= 0 && eerste < 30, qPrintable(QString::number(eerste)));
        int vorige = eerste, keren = 1;
        for (int i = eerste + 1; i < verloop.Getallen.size(); ++i) {
            if (verloop.Getallen[i] != 8)
                continue;
            QVERIFY2(
                i - vorige - 1 >= 2 && i - vorige - 1 <= 4,
                qPrintable(QStringLiteral("8 op %1 na %2, zaad %3").arg(i).arg(vorige).arg(zaad)));
            vorige = i;
            ++keren;
        }
        QVERIFY(verloop.Getallen.size() - 1 - vorige <= 4);
        QVERIFY(keren >= 14);
        const int juist = std::count(verloop.Juist.begin(), verloop.Juist.end(), true);
        QVERIFY2(juist >= 0.6 * verloop.Juist.size(), qPrintable(QString::number(juist)));
    }
}

void tst_Vraagkiezer::elkeSomBinnenVierReeksen_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : Kinderen().keys())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Every sum of the table comes within four series of ten, however the answers pull the draw.
void tst_Vraagkiezer::elkeSomBinnenVierReeksen()
{
    QFETCH(QString, kind);
    for (unsigned zaad : {11u, 12u, 13u}) {
        const Verloop verloop = Speel(Kinderen()[kind], 40, zaad);
        QVector<int> laatst(11, -1);
        for (int i = 0; i < verloop.Getallen.size(); ++i) {
            laatst[verloop.Getallen[i]] = i;
            for (int getal = 1; getal <= 10; ++getal)
                QVERIFY2(i - laatst[getal] <= 40,
                         qPrintable(QStringLiteral("%1 niet tussen %2 en %3, zaad %4")
                                        .arg(getal)
                                        .arg(laatst[getal])
                                        .arg(i)
                                        .arg(zaad)));
        }
    }
}

// Without answers noted (no re-asks), the weak sum comes several times as often as each known one.
void tst_Vraagkiezer::zwaksteSomVaker()
{
    const Leermodel model = Getraind({7});
    QVERIFY(model.KansJuist(Soort::Maal, 6, 7) < 0.2);
    GezaaideToeval toeval(21);
    Vraagkiezer kiezer(model, toeval);
    Keuzestaat staat;
    QVector<int> tellingen(11, 0);
    for (int i = 0; i < 1000; ++i)
        ++tellingen[kiezer.Kies(staat, Soort::Maal, 6)];
    for (int getal = 1; getal <= 10; ++getal)
        if (getal != 7)
            QVERIFY2(tellingen[7] > 2.5 * tellingen[getal],
                     qPrintable(QStringLiteral("7: %1, %2: %3")
                                    .arg(tellingen[7])
                                    .arg(getal)
                                    .arg(tellingen[getal])));
}

// With weak and known sums to mix, the chosen questions average about three right in four.
// With seven of ten sums weak, each of them must still come round every few series: then the
// share sinks below the aim, but most questions are still expected right.
void tst_Vraagkiezer::miktOpDrieOpVier_data()
{
    QTest::addColumn<QList<int>>("zwak");
    QTest::addColumn<double>("laagste");
    QTest::addColumn<double>("hoogste");
    QTest::newRow("twee zwak") << QList<int>{4, 8} << 0.70 << 0.80;
    QTest::newRow("vijf zwak") << QList<int>{3, 6, 7, 8, 9} << 0.70 << 0.80;
    QTest::newRow("zeven zwak") << QList<int>{2, 3, 4, 6, 7, 8, 9} << 0.60 << 0.80;
}

void tst_Vraagkiezer::miktOpDrieOpVier()
{
    QFETCH(QList<int>, zwak);
    QFETCH(double, laagste);
    QFETCH(double, hoogste);
    const Leermodel model = Getraind(zwak, 3);
    GezaaideToeval toeval(31);
    Vraagkiezer kiezer(model, toeval);
    Keuzestaat staat;
    double som = 0;
    const int keren = 2000;
    for (int i = 0; i < keren; ++i)
        som += model.KansJuist(Soort::Maal, 6, kiezer.Kies(staat, Soort::Maal, 6));
    QVERIFY2(som / keren >= laagste && som / keren <= hoogste,
             qPrintable(QString::number(som / keren)));
}

// The games that deal a set: game 5's five cards (distinct), game 3's ten tiles (a sum at most
// twice), game 6's ten cards (all ten: no choice). The waiting re-asks are in; every choice is
// noted.
void tst_Vraagkiezer::kiesSet_data()
{
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("hoogstens");
    QTest::addColumn<QList<int>>("gemist");
    QTest::newRow("spel 5") << 5 << 1 << QList<int>{};
    QTest::newRow("spel 5 met herhalingen") << 5 << 1 << QList<int>{8, 4};
    QTest::newRow("spel 3") << 10 << 2 << QList<int>{7};
    QTest::newRow("spel 6") << 10 << 1 << QList<int>{2};
    QTest::newRow("meer dan kan") << 12 << 1 << QList<int>{};
}

void tst_Vraagkiezer::kiesSet()
{
    QFETCH(int, aantal);
    QFETCH(int, hoogstens);
    QFETCH(QList<int>, gemist);
    for (unsigned zaad : {41u, 42u, 43u}) {
        const Leermodel model = Getraind({3, 7, 8});
        GezaaideToeval toeval(zaad);
        Vraagkiezer kiezer(model, toeval);
        Keuzestaat staat;
        for (int getal : {1, 2, 3, 4, 5, 6})
            staat.NoteerKeuze(getal);
        for (int getal : gemist)
            staat.NoteerAntwoord(getal, false);
        const QVector<int> set = kiezer.KiesSet(staat, Soort::Maal, 6, aantal, hoogstens);
        QCOMPARE(set.size(), std::min(aantal, 10 * hoogstens));
        QCOMPARE(staat.Teller(), 6 + set.size());
        for (int getal = 1; getal <= 10; ++getal)
            QVERIFY(set.count(getal) <= hoogstens);
        for (int getal : gemist)
            QVERIFY(set.contains(getal));
        for (int getal : set)
            QVERIFY(getal >= 1 && getal <= 10);
        QCOMPARE(staat.Vorige(), set.last());
    }
}

// The choice is cheap next to a frame of the screen: well under a millisecond on average.
void tst_Vraagkiezer::kiezenKostMinderDanEenMilliseconde()
{
    Leermodel model = Getraind({3, 7});
    GezaaideToeval toeval(51);
    Vraagkiezer kiezer(model, toeval);
    Keuzestaat staat;
    std::mt19937 bron(52);
    const int keren = 2000;
    QElapsedTimer klok;
    klok.start();
    for (int i = 0; i < keren; ++i)
        staat.NoteerAntwoord(kiezer.Kies(staat, Soort::Maal, 6),
                             std::bernoulli_distribution(0.7)(bron));
    const double ms = klok.nsecsElapsed() / 1e6 / keren;
    QVERIFY2(ms < 1.0, qPrintable(QString::number(ms)));
}

QTEST_APPLESS_MAIN(tst_Vraagkiezer)
#include "tst_Vraagkiezer.moc"
