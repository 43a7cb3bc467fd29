#include "Testopslag.h"
#include "voortgang/Csvregel.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace std::chrono_literals;
using Testopslag::Antwoord;

// The store as the games feed it and the overview reads it, the same on SQLite and on
// PostgreSQL: every function runs once per engine.
class tst_Voortgangsopslag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();

    void antwoordenKomenBijHunKindEnHunSom();
    void leegOfBlancoNaamBewaartNiets();
    void namenWordenBewaardZoalsGetypt_data();
    void namenWordenBewaardZoalsGetypt();
    void deLaatsteVijfSchuivenDoor();
    void eenNieuweStartVindtAllesTerug();
    void verloopLeestEenTafelInVolgorde();
    void antwoordenVanEenKindVoorDeKiezer();
    void csvHeeftDeKolommenEnEenRegelPerAntwoord();
    void wissenNeemtAllesVanEenKindWeg();
    void eenLegeOpslagLeestAlsLeeg();
    void eenNieuwereVersieBlijftOnaangeroerd();

private:
    Opslaginstellingen Instellingen;
    std::unique_ptr<QTemporaryDir> Map;
};

void tst_Voortgangsopslag::initTestCase_data()
{
    Testopslag::Motoren();
}

void tst_Voortgangsopslag::init()
{
    QFETCH_GLOBAL(bool, postgresql);
    if (postgresql)
        QVERIFY2(!Testopslag::PostgresMap().isEmpty(), "geen testserver: ZRD_PG_PAD");
    Map = std::make_unique<QTemporaryDir>();
    Instellingen = Testopslag::Nieuw(postgresql, Map->path());
}

namespace
{

Voortgangslezer::Kind Kind(Voortgangslezer& lezer, const QString& naam)
{
    for (const auto& k : lezer.Kinderen().value_or(QList<Voortgangslezer::Kind>()))
        if (k.Naam == naam)
            return k;
    return {};
}

Somstand Som(const QList<Somstand>& sommen, bool deel, int tafel, int getal)
{
    for (const Somstand& s : sommen)
        if (s.Deel == deel && s.Tafel == tafel && s.Getal == getal)
            return s;
    return {};
}

} // namespace

// Names that differ in case or in the blanks around them are one child, shown as first
// typed; each answer counts for its own sum, multiplication and division apart.
void tst_Voortgangsopslag::antwoordenKomenBijHunKindEnHunSom()
{
    const qint64 voor = QDateTime::currentMSecsSinceEpoch();
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Piet"), Antwoord(5, 7, true, 2100));
        opslag.Bewaar(QStringLiteral("  PIET "), Antwoord(5, 7, false, 4000));
        opslag.Bewaar(QStringLiteral("piet"), Antwoord(5, 7, true, 900, true));
        opslag.Bewaar(QStringLiteral("Anna"), Antwoord(3, 2, true, 1500));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen, qPrintable(lezer.Fout()));
    QCOMPARE(kinderen->size(), 2);
    const auto piet = Kind(lezer, QStringLiteral("Piet"));
    QCOMPARE(piet.Aantal, 3);
    QVERIFY(piet.LaatstMs >= voor && piet.LaatstMs <= QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(Kind(lezer, QStringLiteral("Anna")).Aantal, 1);

    const auto sommen = lezer.Sommen(piet.Id);
    QVERIFY(sommen);
    QCOMPARE(sommen->size(), 2);
    const Somstand maal = Som(*sommen, false, 5, 7);
    QCOMPARE(maal.Aantal, 2);
    QCOMPARE(maal.Juist, 1);
    QCOMPARE(maal.Laatste, (QList<qint64>{-1, 2100})); // newest first, -1 for wrong
    QCOMPARE(Som(*sommen, true, 5, 7).Laatste, QList<qint64>{900});
    // The class puts the children's figures together.
    const auto klas = lezer.Sommen(std::nullopt);
    QCOMPARE(klas->size(), 3);
    QCOMPARE(Som(*klas, false, 3, 2).Aantal, 1);
}

// A guest (an empty name box, or blanks only) leaves no trace.
void tst_Voortgangsopslag::leegOfBlancoNaamBewaartNiets()
{
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QString(), Antwoord(5, 7, true));
        opslag.Bewaar(QStringLiteral("   "), Antwoord(5, 7, true));
        opslag.Bewaar(QStringLiteral("\t\n"), Antwoord(5, 7, true));
        QCOMPARE(opslag.Onderweg(), 0);
    }
    Voortgangslezer lezer(Instellingen);
    QCOMPARE(lezer.Kinderen().value_or(QList<Voortgangslezer::Kind>{{}}).size(), 0);
}

void tst_Voortgangsopslag::namenWordenBewaardZoalsGetypt_data()
{
    QTest::addColumn<QString>("eerst");
    QTest::addColumn<QString>("later");
    QTest::newRow("aanhalingstekens en SQL")
        << QStringLiteral("O'Brien \"Bob\"; DROP TABLE zoruduzu_kind;--")
        << QStringLiteral("o'brien \"bob\"; drop table zoruduzu_kind;--");
    QTest::newRow("emoji") << QStringLiteral("Zoë 🦊✨") << QStringLiteral("ZOË 🦊✨");
    QTest::newRow("umlaut en ringel-s")
        << QStringLiteral("Ünal Straße") << QStringLiteral("ÜNAL STRASSE");
    QTest::newRow("opmaak") << QStringLiteral("<b>Vet</b> &amp;")
                            << QStringLiteral("<B>vet</B> &AMP;");
    QTest::newRow("tienduizend tekens") << QString(10000, QLatin1Char('a')) + QStringLiteral("Z")
                                        << QString(10000, QLatin1Char('A')) + QStringLiteral("z");
}

// Any text a child can type is one child's name, kept and read back character for
// character; its other spelling in case finds the same child.
void tst_Voortgangsopslag::namenWordenBewaardZoalsGetypt()
{
    QFETCH(QString, eerst);
    QFETCH(QString, later);
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(eerst, Antwoord(7, 3, true));
        opslag.Bewaar(later, Antwoord(7, 4, true));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen, qPrintable(lezer.Fout()));
    QCOMPARE(kinderen->size(), 1);
    QCOMPARE(kinderen->first().Naam, eerst);
    QCOMPARE(kinderen->first().Aantal, 2);
}

// A sum keeps its last five answers, newest first; older ones only count.
void tst_Voortgangsopslag::deLaatsteVijfSchuivenDoor()
{
    {
        Voortgangsopslag opslag(Instellingen);
        const qint64 tijden[] = {1000, 2000, -1, 4000, 5000, -1, 7000};
        for (qint64 t : tijden)
            opslag.Bewaar(QStringLiteral("Mo"), Antwoord(9, 9, t >= 0, t >= 0 ? t : 8000));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    const Somstand som = Som(*lezer.Sommen(Kind(lezer, QStringLiteral("Mo")).Id), false, 9, 9);
    QCOMPARE(som.Aantal, 7);
    QCOMPARE(som.Juist, 5);
    QCOMPARE(som.Laatste, (QList<qint64>{7000, -1, 5000, 4000, -1}));
}

// What one run wrote, the next run finds, and adds to.
void tst_Voortgangsopslag::eenNieuweStartVindtAllesTerug()
{
    for (int run = 0; run < 2; ++run) {
        Voortgangsopslag opslag(Instellingen);
        for (int getal = 1; getal <= 10; ++getal)
            opslag.Bewaar(QStringLiteral("Lies"), Antwoord(4, getal, true, 1000 + getal));
    }
    Voortgangslezer lezer(Instellingen);
    const auto lies = Kind(lezer, QStringLiteral("Lies"));
    QCOMPARE(lies.Aantal, 20);
    QCOMPARE(lezer.Sommen(lies.Id)->size(), 10);
}

// The course of one table reads that table's answers of that kind only, oldest first.
void tst_Voortgangsopslag::verloopLeestEenTafelInVolgorde()
{
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Ada"), Antwoord(6, 1, true, 1111));
        opslag.Bewaar(QStringLiteral("Ada"), Antwoord(6, 2, false, 2222));
        opslag.Bewaar(QStringLiteral("Ada"), Antwoord(6, 3, true, 3333, true));
        opslag.Bewaar(QStringLiteral("Ada"), Antwoord(5, 3, true, 4444));
        opslag.Bewaar(QStringLiteral("Bo"), Antwoord(6, 4, true, 5555));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    const auto ada = lezer.Antwoorden(Kind(lezer, QStringLiteral("Ada")).Id, false, 6);
    QVERIFY2(ada, qPrintable(lezer.Fout()));
    QCOMPARE(ada->size(), 2u);
    QCOMPARE((*ada)[0].DuurMs, 1111);
    QVERIFY((*ada)[0].Juist);
    QCOMPARE((*ada)[1].DuurMs, 2222);
    QVERIFY(!(*ada)[1].Juist);
    QVERIFY((*ada)[0].TijdstipMs <= (*ada)[1].TijdstipMs);
    QCOMPARE(lezer.Antwoorden(std::nullopt, false, 6)->size(), 3u);
}

// What the chooser reads of one child at the child's first game: every answer of that child
// (the name in any case, blanks around it), oldest first, with the sum, the verdict, the time
// and the clock; those given from `voorMs` on are left out. Another child's, or an unknown
// child's, are not there; nor is anything in a store that does not exist yet.
void tst_Voortgangsopslag::antwoordenVanEenKindVoorDeKiezer()
{
    {
        Voortgangslezer lezer(Instellingen);
        const auto leeg = lezer.AntwoordenVan(QStringLiteral("Ada"), 0);
        QVERIFY2(leeg, qPrintable(lezer.Fout()));
        QVERIFY(leeg->isEmpty());
    }
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Ada"), Antwoord(6, 1, true, 1111));
        opslag.Bewaar(QStringLiteral(" ada "), Antwoord(7, 3, false, 2222, true, 4));
        opslag.Bewaar(QStringLiteral("Bo"), Antwoord(6, 4, true, 5555));
        Antwoordrecord laat = Antwoord(8, 9, false, 9999);
        laat.TijdOp = true;
        opslag.Bewaar(QStringLiteral("ADA"), laat);
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    const qint64 later = QDateTime::currentMSecsSinceEpoch() + 60000;
    const auto alles = lezer.AntwoordenVan(QStringLiteral("Ada"), later);
    QVERIFY2(alles, qPrintable(lezer.Fout()));
    QCOMPARE(alles->size(), 3);
    const Kindantwoord& eerste = alles->at(0);
    QCOMPARE(eerste.Antwoord.Spel, 1);
    QCOMPARE(eerste.Antwoord.Bewerking, Antwoordrecord::Soort::Maal);
    QCOMPARE(eerste.Antwoord.Tafel, 6);
    QCOMPARE(eerste.Antwoord.Getal, 1);
    QVERIFY(eerste.Antwoord.Juist);
    QCOMPARE(eerste.Antwoord.DuurMs, 1111);
    const Kindantwoord& tweede = alles->at(1);
    QCOMPARE(tweede.Antwoord.Spel, 4);
    QCOMPARE(tweede.Antwoord.Bewerking, Antwoordrecord::Soort::Deel);
    QCOMPARE(tweede.Antwoord.Tafel, 7);
    QCOMPARE(tweede.Antwoord.Getal, 3);
    QVERIFY(!tweede.Antwoord.Juist);
    QVERIFY(eerste.TijdstipMs <= tweede.TijdstipMs);
    QVERIFY(alles->at(2).Antwoord.TijdOp);
    QCOMPARE(alles->at(2).Antwoord.Getal, 9);
    QVERIFY(tweede.TijdstipMs <= alles->at(2).TijdstipMs);

    // Only those stamped before the moment asked for.
    const qint64 grens = alles->at(2).TijdstipMs;
    const auto ervoor = lezer.AntwoordenVan(QStringLiteral("ADA"), grens);
    QVERIFY(ervoor);
    QCOMPARE(ervoor->size(),
             std::count_if(alles->begin(), alles->end(),
                           [grens](const Kindantwoord& a) { return a.TijdstipMs < grens; }));
    QVERIFY(lezer.AntwoordenVan(QStringLiteral("Ada"), eerste.TijdstipMs)->isEmpty());
    QCOMPARE(lezer.AntwoordenVan(QStringLiteral("Bo"), later)->size(), 1);
    QVERIFY(lezer.AntwoordenVan(QStringLiteral("Cas"), later)->isEmpty());
}

// The export: the header line, then one line per answer with every column, a name as
// typed (quoted where it must be, a formula made harmless), the time in ISO 8601.
void tst_Voortgangsopslag::csvHeeftDeKolommenEnEenRegelPerAntwoord()
{
    Antwoordrecord tijdOp = Antwoord(8, 6, false, 10000, true, 3);
    tijdOp.Antwoord = QString();
    tijdOp.TijdOp = true;
    Antwoordrecord komma = Antwoord(2, 3, false, 1234, false, 2);
    komma.Antwoord = QStringLiteral("=1+2");
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Jan, de \"Kleine\""), Antwoord(5, 7, true, 2500));
        opslag.Bewaar(QStringLiteral("=HYPERLINK(\"x\")"), komma);
        opslag.Bewaar(QStringLiteral("jan, de \"kleine\""), tijdOp);
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    Voortgangslezer lezer(Instellingen);
    QBuffer uit;
    uit.open(QIODevice::WriteOnly);
    QVERIFY2(lezer.Exporteer(uit), qPrintable(lezer.Fout()));
    const QStringList regels = QString::fromUtf8(uit.data()).split(QLatin1Char('\n'));
    QCOMPARE(regels.size(), 5); // the header, three answers, and the empty end
    QCOMPARE(
        regels[0],
        QStringLiteral("naam,tijdstip,spel,soort,tafel,getal,vraag,antwoord,juist,duur_ms,tijd_op,"
                       "spelnaam"));
    QCOMPARE(regels[4], QString());
    const QRegularExpression iso(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d)$)"));
    const QStringList verwacht[] = {
        {QStringLiteral("\"Jan, de \"\"Kleine\"\"\""),
         QStringLiteral("1,maal,5,7,7 x 5,35,1,2500,0,intikken")},
        {QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\""),
         QStringLiteral("2,maal,2,3,3 x 2,'=1+2,0,1234,0,ballonnen")},
        {QStringLiteral("\"Jan, de \"\"Kleine\"\"\""),
         QStringLiteral("3,deel,8,6,48 : 8,,0,10000,1,prent ontdekken")},
    };
    for (int i = 0; i < 3; ++i) {
        const QString& regel = regels[i + 1];
        QVERIFY2(regel.startsWith(verwacht[i][0] + QLatin1Char(',')), qPrintable(regel));
        const QString rest = regel.mid(verwacht[i][0].size() + 1);
        const QString tijdstip = rest.section(QLatin1Char(','), 0, 0);
        QVERIFY2(iso.match(tijdstip).hasMatch(), qPrintable(tijdstip));
        QCOMPARE(rest.section(QLatin1Char(','), 1), verwacht[i][1]);
    }
    // One child's answers alone.
    QBuffer jan;
    jan.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(jan, Kind(lezer, QStringLiteral("Jan, de \"Kleine\"")).Id));
    QCOMPARE(jan.data().count('\n'), 3);
}

// Deleting a child takes its answers and its sums; a later answer of that name starts a
// new child, even from a store that wrote for it before.
void tst_Voortgangsopslag::wissenNeemtAllesVanEenKindWeg()
{
    Voortgangsopslag opslag(Instellingen);
    opslag.Bewaar(QStringLiteral("Kim"), Antwoord(2, 2, true));
    opslag.Bewaar(QStringLiteral("Tom"), Antwoord(2, 3, true));
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    Voortgangslezer lezer(Instellingen);
    QVERIFY2(lezer.Wis(Kind(lezer, QStringLiteral("Kim")).Id), qPrintable(lezer.Fout()));
    QCOMPARE(lezer.Kinderen()->size(), 1);
    QCOMPARE(lezer.Sommen(std::nullopt)->size(), 1);
    QCOMPARE(lezer.Antwoorden(std::nullopt, false, 2)->size(), 1u);

    opslag.Bewaar(QStringLiteral("KIM"), Antwoord(2, 4, false));
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    const auto kim = Kind(lezer, QStringLiteral("KIM"));
    QCOMPARE(kim.Aantal, 1);
    QCOMPARE(lezer.Antwoorden(kim.Id, false, 2)->size(), 1u);
}

// A store nobody wrote to reads as empty; the overview makes no SQLite file for it.
void tst_Voortgangsopslag::eenLegeOpslagLeestAlsLeeg()
{
    Voortgangslezer lezer(Instellingen);
    QCOMPARE(lezer.Kinderen().value_or(QList<Voortgangslezer::Kind>{{}}).size(), 0);
    QCOMPARE(lezer.Sommen(std::nullopt).value_or(QList<Somstand>{{}}).size(), 0);
    QBuffer uit;
    uit.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(uit));
    QCOMPARE(QString::fromUtf8(uit.data()), Csvregel::Kop());
    QVERIFY(lezer.Fout().isEmpty());
    QFETCH_GLOBAL(bool, postgresql);
    if (!postgresql)
        QVERIFY(!QFile::exists(Instellingen.Bestand));
}

// Tables of a newer program are neither changed nor written to: the answers wait, the
// overview says why.
void tst_Voortgangsopslag::eenNieuwereVersieBlijftOnaangeroerd()
{
    Voortgangsopslag::Wachttijden wacht;
    wacht.afsluiten = 200ms;
    {
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Eva"), Antwoord(2, 2, true));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    {
        Voortgangslezer lezer(Instellingen);
        QVERIFY(lezer.Kinderen());
    }
    QFETCH_GLOBAL(bool, postgresql);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(postgresql ? QStringLiteral("QPSQL")
                                                               : QStringLiteral("QSQLITE"),
                                                    QStringLiteral("nieuwer"));
        db.setDatabaseName(postgresql ? Instellingen.Database : Instellingen.Bestand);
        db.setHostName(Instellingen.Host);
        db.setUserName(Instellingen.Gebruiker);
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE zoruduzu_versie SET versie = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nieuwer"));
    {
        Voortgangsopslag opslag(Instellingen, wacht);
        opslag.Bewaar(QStringLiteral("Eva"), Antwoord(2, 3, true));
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Fout().contains(QStringLiteral("nieuwere versie")), 20000);
        QCOMPARE(opslag.Onderweg(), 1);
    }
    Voortgangslezer lezer(Instellingen);
    QVERIFY(!lezer.Kinderen());
    QVERIFY(lezer.Fout().contains(QStringLiteral("nieuwere versie")));
}

QTEST_GUILESS_MAIN(tst_Voortgangsopslag)
#include "tst_Voortgangsopslag.moc"
