/*
 * Tests the diploma register and the store's key/value settings on each engine that
 * Testopslag::Motoren lists. init makes a new temporary directory and store settings per run. A
 * PostgreSQL run fails at once when no test server is configured. Open gives tests a raw
 * connection under its own name, so they can build an old schema by hand or read the version
 * directly. Every such connection is closed and removed before the program's own classes open the
 * store.
 */
#include "Testopslag.h"
#include "voortgang/Diplomaregister.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;
using Testopslag::Antwoord;

// The diploma tests and the class's settings in the store, on SQLite and on PostgreSQL, and a
// store of the version before them opening with every answer.
class tst_Diplomaregister : public QObject
{
    Q_OBJECT
private slots:
    // Global data rows make every test below run once per engine, with the column postgresql
    // telling which.
    void initTestCase_data() { Testopslag::Motoren(); }
    void init()
    {
        QFETCH_GLOBAL(bool, postgresql);
        if (postgresql)
            QVERIFY2(!Testopslag::PostgresMap().isEmpty(), "geen testserver: ZRD_PG_PAD");
        Map = std::make_unique<QTemporaryDir>();
        Instellingen = Testopslag::Nieuw(postgresql, Map->path());
    }

    void diplomasPerKind();
    void instellingen();
    void wissenNeemtDeDiplomasMee();
    void spel7InDeAntwoorden();
    void eenOudereOpslagHoudtZijnAntwoorden();

private:
    // The connection name keeps this connection apart from the program's own; callers close it and
    // call removeDatabase with the same name.
    QSqlDatabase Open(const QString& naam)
    {
        QFETCH_GLOBAL(bool, postgresql);
        QSqlDatabase db = QSqlDatabase::addDatabase(
            postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), naam);
        // PostgreSQL needs the database name, SQLite the path of the store file.
        db.setDatabaseName(postgresql ? Instellingen.Database : Instellingen.Bestand);
        db.setHostName(Instellingen.Host);
        db.setUserName(Instellingen.Gebruiker);
        return db;
    }

    Opslaginstellingen Instellingen;
    std::unique_ptr<QTemporaryDir> Map;
};

namespace
{

// Only the moment, the number right and the outcome vary; the six-table setting, 60 sums and
// 123456 ms stay fixed, so a row read back can be compared field by field.
Diplomaregister::Diploma Diploma(qint64 moment, int juist, bool geslaagd)
{
    Diplomaregister::Diploma d;
    d.TijdstipMs = moment;
    d.Instelling = QStringLiteral(R"({"tafels":[1,2,3,4,5,10]})");
    d.Juist = juist;
    d.Sommen = 60;
    d.DuurMs = 123456;
    d.Geslaagd = geslaagd;
    return d;
}

} // namespace

// Each test is a row of its child, found again by the name in any case, oldest first.
void tst_Diplomaregister::diplomasPerKind()
{
    Diplomaregister register_(Instellingen);
    // " Noor ", "NOOR" and later "noor" all have to land on the same child.
    QVERIFY2(register_.Bewaar(QStringLiteral(" Noor "), Diploma(2000, 60, true)),
             qPrintable(register_.Fout()));
    QVERIFY(register_.Bewaar(QStringLiteral("NOOR"), Diploma(1000, 58, false)));
    QVERIFY(register_.Bewaar(QStringLiteral("Sem"), Diploma(1500, 60, true)));
    // A name of spaces alone is refused rather than stored as a child.
    QVERIFY(!register_.Bewaar(QStringLiteral("  "), Diploma(1500, 60, true)));

    const auto noor = register_.Van(QStringLiteral("noor"));
    QVERIFY2(noor, qPrintable(register_.Fout()));
    // Noor's two rows come back ordered by moment: the row saved second (1000) comes before the
    // row saved first (2000).
    QCOMPARE(noor->size(), 2);
    QCOMPARE(noor->at(0).TijdstipMs, 1000);
    QCOMPARE(noor->at(0).Geslaagd, false);
    // The stored name is the trimmed form from the first save, not "NOOR".
    QCOMPARE(noor->at(1).Naam, QStringLiteral("Noor"));
    QCOMPARE(noor->at(1).Juist, 60);
    QCOMPARE(noor->at(1).Sommen, 60);
    QCOMPARE(noor->at(1).DuurMs, 123456);
    // The setting text comes back unchanged.
    QCOMPARE(noor->at(1).Instelling, Diploma(0, 0, true).Instelling);
    // An unknown child gives an empty list, not an empty optional, so the -> here is valid.
    QCOMPARE(register_.Van(QStringLiteral("Lotte"))->size(), 0);

    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY(kinderen);
    // Reading by child id gives the same counts as reading by name: 2 for Noor, 1 for Sem.
    for (const auto& kind : *kinderen)
        QCOMPARE(register_.VanKind(kind.Id)->size(), kind.Naam == QStringLiteral("Noor") ? 2 : 1);
}

// A setting is empty until set, and the last one set counts.
void tst_Diplomaregister::instellingen()
{
    Diplomaregister register_(Instellingen);
    // A key never set reads as an empty string.
    QCOMPARE(register_.Instelling(QStringLiteral("diplomatoets")), QString());
    QVERIFY(register_.ZetInstelling(QStringLiteral("diplomatoets"), QStringLiteral("{}")));
    // A second write to the same key replaces the first.
    QVERIFY(register_.ZetInstelling(QStringLiteral("diplomatoets"), QStringLiteral("{\"a\":1}")));
    Diplomaregister ander(Instellingen);
    // A second register on the same store sees the last value written.
    QCOMPARE(ander.Instelling(QStringLiteral("diplomatoets")), QStringLiteral("{\"a\":1}"));
    QCOMPARE(ander.Instelling(QStringLiteral("iets anders")), QString());
}

// Deleting a child takes its diplomas with it.
void tst_Diplomaregister::wissenNeemtDeDiplomasMee()
{
    {
        Voortgangsopslag opslag(Instellingen);
        // The answer creates the child, so the diploma below joins an existing child.
        opslag.Bewaar(QStringLiteral("Kim"), Antwoord(2, 2, true));
        QVERIFY(opslag.WachtTotGeschreven(20s));
    }
    Diplomaregister register_(Instellingen);
    QVERIFY(register_.Bewaar(QStringLiteral("Kim"), Diploma(1000, 60, true)));
    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QCOMPARE(kinderen->size(), 1);
    // Deleting by id must also remove the diploma row, or the child row could not go.
    QVERIFY2(lezer.Wis(kinderen->first().Id), qPrintable(lezer.Fout()));
    QCOMPARE(register_.Van(QStringLiteral("Kim"))->size(), 0);
    QCOMPARE(lezer.Kinderen()->size(), 0);
}

// The answers of the diploma test are answers of game 7: read back for the chooser and in
// the export.
void tst_Diplomaregister::spel7InDeAntwoorden()
{
    {
        Voortgangsopslag opslag(Instellingen);
        // The last argument of Antwoord is the game, 7 here, which the diploma test uses.
        opslag.Bewaar(QStringLiteral("Ali"), Antwoord(4, 6, true, 1800, false, 7));
        QVERIFY(opslag.WachtTotGeschreven(20s));
    }
    Voortgangslezer lezer(Instellingen);
    // 1 << 50 ms is an upper bound far past any real moment, so every answer counts.
    const auto antwoorden = lezer.AntwoordenVan(QStringLiteral("ali"), qint64(1) << 50);
    QVERIFY(antwoorden);
    QCOMPARE(antwoorden->size(), 1);
    QCOMPARE(antwoorden->first().Antwoord.Spel, 7);
    QBuffer uit;
    uit.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(uit));
    const QStringList regels = QString::fromUtf8(uit.data()).split(QLatin1Char('\n'));
    QCOMPARE(regels.value(1).section(QLatin1Char(','), 2, 2), QStringLiteral("7"));
}

// A store made before the diploma tests (version 1) opens with every answer it holds and
// gains the new tables; the answers go on where they were.
void tst_Diplomaregister::eenOudereOpslagHoudtZijnAntwoorden()
{
    QFETCH_GLOBAL(bool, postgresql);
    // The column types follow each engine: a serial key and 64-bit integers on PostgreSQL, INTEGER
    // on SQLite.
    const QString id = postgresql ? QStringLiteral("BIGSERIAL") : QStringLiteral("INTEGER");
    const QString getal = postgresql ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    {
        QSqlDatabase db = Open(QStringLiteral("oud"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        // Builds a version 1 store by hand: a version table, child, answer and tally tables, and
        // one child "Oud" with a single game-3 answer and its tally. Kindnaam::Sleutel makes the
        // key the way the program makes it.
        const QStringList oud{
            QStringLiteral("CREATE TABLE zoruduzu_versie (versie INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO zoruduzu_versie (versie) VALUES (1)"),
            QStringLiteral("CREATE TABLE zoruduzu_kind (id %1 PRIMARY KEY, "
                           "sleutel TEXT NOT NULL UNIQUE, naam TEXT NOT NULL)")
                .arg(id),
            QStringLiteral("CREATE TABLE zoruduzu_antwoord (id %1 PRIMARY KEY, "
                           "kind %2 NOT NULL REFERENCES zoruduzu_kind (id), "
                           "tijdstip_ms %2 NOT NULL, spel INTEGER NOT NULL, soort TEXT NOT NULL, "
                           "tafel INTEGER NOT NULL, getal INTEGER NOT NULL, vraag TEXT NOT NULL, "
                           "antwoord TEXT NOT NULL, juist INTEGER NOT NULL, duur_ms %2 NOT NULL, "
                           "tijd_op INTEGER NOT NULL)")
                .arg(id, getal),
            QStringLiteral("CREATE TABLE zoruduzu_som (kind %1 NOT NULL REFERENCES zoruduzu_kind "
                           "(id), soort TEXT NOT NULL, tafel INTEGER NOT NULL, getal INTEGER NOT "
                           "NULL, aantal %1 NOT NULL, juist %1 NOT NULL, laatst_ms %1 NOT NULL, "
                           "r1 %1, r2 %1, r3 %1, r4 %1, r5 %1, "
                           "PRIMARY KEY (kind, soort, tafel, getal))")
                .arg(getal),
            QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES ('%1', 'Oud')")
                .arg(Kindnaam::Sleutel(QStringLiteral("Oud"))),
            QStringLiteral("INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, tafel, "
                           "getal, vraag, antwoord, juist, duur_ms, tijd_op) SELECT id, 1000, 3, "
                           "'maal', 6, 7, '7 x 6', '42', 1, 2500, 0 FROM zoruduzu_kind"),
            QStringLiteral("INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, "
                           "laatst_ms, r1) SELECT id, 'maal', 6, 7, 1, 1, 1000, 2500 "
                           "FROM zoruduzu_kind"),
        };
        for (const QString& sql : oud) {
            QSqlQuery opdracht(db);
            QVERIFY2(opdracht.exec(sql), qPrintable(opdracht.lastError().text() + sql));
        }
        db.close();
    }
    // The named connection is removed before the program opens the file, so no connection of the
    // test stays on it.
    QSqlDatabase::removeDatabase(QStringLiteral("oud"));

    // The first reader of the old store brings it up to the current schema.
    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen, qPrintable(lezer.Fout()));
    QCOMPARE(kinderen->size(), 1);
    // The old answer is still counted for its child.
    QCOMPARE(kinderen->first().Aantal, 1);
    {
        Voortgangsopslag opslag(Instellingen);
        // The lowercase "oud" finds the existing child, so the new answer joins the old one.
        opslag.Bewaar(QStringLiteral("oud"), Antwoord(6, 7, false, 3000, false, 7));
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    const auto antwoorden = lezer.AntwoordenVan(QStringLiteral("Oud"), qint64(1) << 50);
    QCOMPARE(antwoorden->size(), 2);
    // Ordered by moment: the old game-3 answer, then the new game-7 one.
    QCOMPARE(antwoorden->at(0).Antwoord.Spel, 3);
    QCOMPARE(antwoorden->at(1).Antwoord.Spel, 7);
    Diplomaregister register_(Instellingen);
    // A diploma can be saved, so the diploma tables were added during the upgrade.
    QVERIFY2(register_.Bewaar(QStringLiteral("Oud"), Diploma(5, 1, false)),
             qPrintable(register_.Fout()));
    {
        QSqlDatabase db = Open(QStringLiteral("nieuw"));
        QVERIFY(db.open());
        QSqlError fout;
        // The second argument is true for SQLite; the stored version must now equal the program's
        // Opslagschema::Versie.
        QCOMPARE(Opslagschema::LeesVersie(db, !postgresql, fout), Opslagschema::Versie);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nieuw"));
}

// No widgets are made here, so the test runs without a GUI.
QTEST_GUILESS_MAIN(tst_Diplomaregister)
#include "tst_Diplomaregister.moc"
