/*
 * Builds a PostgreSQL store laid out as an older program left it, with three children and 150
 * answers. It runs the administrator's setup script on that store twice, then checks what each
 * role may do. The children's role may store and read only one named child's answers and diplomas,
 * and only through the store's functions. A teacher's login sees and changes only the children of
 * her class, and the owner role sees every row. Qt Test runs the slots in declaration order on one
 * shared database, so later slots rely on earlier ones: the classes and teacher made at the end of
 * hetScriptBewaartElkAntwoord, and Dirk and the three answers added in
 * kinderrolBewaartEnLeestEenKind.
 */
#include "Testopslag.h"
#include "voortgang/Diplomaregister.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QBuffer>
#include <QDateTime>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <limits>

using namespace std::chrono_literals;
using Testopslag::Antwoord;

// A school's server set up by the administrator's script (server/inrichten.sh) on a store
// that an older program made: every answer kept, the children's machines able to do nothing
// but store and read one named child, a teacher seeing only her classes, the owner all.
class tst_Schoolserver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hetScriptBewaartElkAntwoord();
    void kinderrolBewaartEnLeestEenKind();
    void kinderrolMagVerderNiets_data();
    void kinderrolMagVerderNiets();
    void kinderrolLeestGeenOverzicht();
    void kinderrolBewaartEnLeestDiplomasVanEenKind();
    void eigenaarZietAlles();
    void leraarZietAlleenHaarKlas();
    void leraarMaaktGeenKlassenInHetOverzicht();
    void leraarWistAlleenHaarLeerlingen();

private:
    // One statement as `rol`, its first value; false when it failed.
    bool Als(const QString& rol, const QString& sql, QVariant* waarde = nullptr,
             QString* fout = nullptr);
    // Runs sql as the zoruduzu role and returns its first value as a number. On failure it warns
    // and returns 0, because an empty QVariant converts to 0.
    qint64 Tel(const QString& sql);
    // Settings for a PostgreSQL store with Map as host, Database as database and rol as user; the
    // other fields keep their defaults.
    Opslaginstellingen Instellingen(const QString& rol) const;

    QString Map;
    // Name of the fresh database made in initTestCase, shared by every slot.
    QString Database;
    // A login role made unique with the process id, such as juf_4321; roles belong to the whole
    // server, not to one database.
    QString Leraar;
    qint64 Oud = 0; // the answers the older program left
};

namespace
{

// The role the children's machines log in with.
const QString Kinderrol = QStringLiteral("zoruduzu_kinderen");

// Every answer's columns, in order: the same text before and after means nothing changed.
const QString Vingerafdruk =
    QStringLiteral("SELECT md5(string_agg(concat_ws('|', a.id, k.naam, a.tijdstip_ms, a.spel, "
                   "a.soort, a.tafel, a.getal, a.vraag, a.antwoord, a.juist, a.duur_ms, "
                   "a.tijd_op), ',' ORDER BY a.id)) FROM zoruduzu_antwoord a "
                   "JOIN zoruduzu_kind k ON k.id = a.kind");

} // namespace

// Opens a fresh connection named "als" for each call and removes it afterwards. The inner block
// destroys db and opdracht first, because Qt warns when a connection is removed while a
// QSqlDatabase or query still uses it.
bool tst_Schoolserver::Als(const QString& rol, const QString& sql, QVariant* waarde, QString* fout)
{
    bool goed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("als"));
        db.setHostName(Map);
        db.setDatabaseName(Database);
        db.setUserName(rol);
        // A failed open makes goed false, so no statement runs and the open error ends up in fout.
        goed = db.open();
        QSqlQuery opdracht(db);
        // Statements one by one in the same session (a SET ROLE before a SELECT).
        for (const QString& deel : sql.split(QStringLiteral(";\n")))
            goed = goed && opdracht.exec(deel);
        // Only the first row of the last statement is read. Only a semicolon followed by a newline
        // splits, so statements joined with "; " go to the server as one exec.
        if (goed && waarde && opdracht.next())
            *waarde = opdracht.value(0);
        if (!goed && fout)
            *fout = db.lastError().text() + opdracht.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("als"));
    return goed;
}

qint64 tst_Schoolserver::Tel(const QString& sql)
{
    QVariant waarde;
    QString fout;
    if (!Als(QStringLiteral("zoruduzu"), sql, &waarde, &fout))
        qWarning("%s: %s", qPrintable(sql), qPrintable(fout));
    return waarde.toLongLong();
}

Opslaginstellingen tst_Schoolserver::Instellingen(const QString& rol) const
{
    Opslaginstellingen instellingen;
    instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
    instellingen.Host = Map;
    instellingen.Database = Database;
    instellingen.Gebruiker = rol;
    return instellingen;
}

void tst_Schoolserver::initTestCase()
{
    Map = Testopslag::PostgresMap();
    // Without a test server, the whole class fails here.
    QVERIFY2(!Map.isEmpty(), "geen testserver: ZRD_PG_PAD");
    // Only the database name made by Testopslag::Nieuw is kept; the temporary directory is removed
    // when this function ends.
    QTemporaryDir tijdelijk;
    Database = Testopslag::Nieuw(true, tijdelijk.path()).Database;
    Leraar = QStringLiteral("juf_%1").arg(QCoreApplication::applicationPid());

    // A store as the program before classes and roles left it: three children, 150 answers.
    {
        // The block ends the old store's connection before Tel opens its own.
        Testopslag::OudeOpslag oud(Instellingen(QStringLiteral("zoruduzu")), 1);
        QVERIFY2(oud.Klaar(), qPrintable(oud.Fout));
        QSqlQuery opdracht(oud.Db());
        // Each child gets the key Kindnaam::Sleutel makes from its name.
        for (const char* naam : {"Ada", "Bo", "Cas"})
            QVERIFY(opdracht.exec(
                QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES ('%1', '%2')")
                    .arg(Kindnaam::Sleutel(QLatin1String(naam)), QLatin1String(naam))));
        // Fifty answers per child for g = 1 to 50, one second apart from 1700000000000, all on
        // table 7. Every third answer is a division (16 of the 50) and every odd g is right; three
        // children give the 150 checked below.
        QVERIFY(opdracht.exec(QStringLiteral(
            "INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, tafel, getal, vraag, "
            "antwoord, juist, duur_ms, tijd_op) SELECT k.id, 1700000000000 + g * 1000, 1 + g % 6, "
            "CASE WHEN g % 3 = 0 THEN 'deel' ELSE 'maal' END, 7, 1 + g % 10, 'v' || g, "
            "'=a' || g, g % 2, 900 + g, 0 FROM zoruduzu_kind k, generate_series(1, 50) g")));
        // The tallies are built from those answers, one row per child, kind, table and number,
        // with r1 set to -1.
        QVERIFY(opdracht.exec(QStringLiteral(
            "INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, laatst_ms, r1) "
            "SELECT kind, soort, tafel, getal, count(*), sum(juist), max(tijdstip_ms), -1 "
            "FROM zoruduzu_antwoord GROUP BY kind, soort, tafel, getal")));
    }
    Oud = Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord"));
    QCOMPARE(Oud, 150);
}

void tst_Schoolserver::hetScriptBewaartElkAntwoord()
{
    QVariant voor;
    // Fingerprint of every answer before the script runs, compared afterwards.
    QVERIFY(Als(QStringLiteral("zoruduzu"), Vingerafdruk, &voor));

    QProcess script;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("PGHOST"), Map);
    omgeving.insert(QStringLiteral("PGDATABASE"), Database);
    omgeving.insert(QStringLiteral("PGUSER"), QStringLiteral("zoruduzu"));
    // The script finds the server through libpq's standard variables PGHOST, PGDATABASE and
    // PGUSER; ZORUDUZU passes on ZRD_PROGRAMMA.
    omgeving.insert(QStringLiteral("ZORUDUZU"), qEnvironmentVariable("ZRD_PROGRAMMA"));
    script.setProcessEnvironment(omgeving);
    // Twice: a second run after an update of the program changes nothing.
    for (int keer = 0; keer < 2; ++keer) {
        // The script's path comes from ZRD_INRICHTEN; each run gets up to two minutes.
        script.start(qEnvironmentVariable("ZRD_INRICHTEN"), {});
        QVERIFY(script.waitForFinished(120000));
        // A failed run shows the script's standard error as the message.
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAllStandardError().constData());
    }

    // After the script, the stored schema version equals the program's current one.
    QCOMPARE(Tel(QStringLiteral("SELECT max(versie) FROM zoruduzu_versie")),
             qint64(Opslagschema::Versie));
    QVariant na;
    QVERIFY(Als(QStringLiteral("zoruduzu"), Vingerafdruk, &na));
    // An equal hash means no column of any answer changed, not just that the count held.
    QCOMPARE(na.toString(), voor.toString());
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord")), Oud);
    // Counts the zoruduzu tables that are not owned by zoruduzu_eigenaar or lack row-level
    // security; zero means every table is both.
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename LIKE "
                                "'zoruduzu%' AND (tableowner <> 'zoruduzu_eigenaar' OR NOT "
                                "rowsecurity)")),
             0);

    // Two classes; a teacher with one of them, granted by the one line the README gives.
    QString fout;
    // Cas goes to groep 6b and Ada and Bo to groep 5a. The new login joins zoruduzu_leraar and is
    // tied to groep 5a only. It is all sent as one exec, since there is no semicolon-newline to
    // split on.
    QVERIFY2(Als(QStringLiteral("zoruduzu"),
                 QStringLiteral("INSERT INTO zoruduzu_klas (naam) VALUES ('groep 5a'), "
                                "('groep 6b'); "
                                "UPDATE zoruduzu_kind SET klas = (SELECT id FROM zoruduzu_klas "
                                "WHERE naam = CASE WHEN zoruduzu_kind.naam = 'Cas' THEN 'groep 6b' "
                                "ELSE 'groep 5a' END); "
                                "CREATE ROLE %1 LOGIN IN ROLE zoruduzu_leraar; "
                                "INSERT INTO zoruduzu_klas_leraar (klas, rol) SELECT id, '%1' "
                                "FROM zoruduzu_klas WHERE naam = 'groep 5a'")
                     .arg(Leraar),
                 nullptr, &fout),
             qPrintable(fout));
}

void tst_Schoolserver::kinderrolBewaartEnLeestEenKind()
{
    const qint64 nu = QDateTime::currentMSecsSinceEpoch();
    {
        // A machine of class 6b: a new child joins it, a known one stays where it is.
        Opslaginstellingen machine = Instellingen(Kinderrol);
        machine.Klas = QStringLiteral("groep 6b");
        Voortgangsopslag opslag(machine);
        opslag.Bewaar(QStringLiteral("Dirk"), Antwoord(7, 3, true, 1200));
        opslag.Bewaar(QStringLiteral("Dirk"), Antwoord(7, 3, false, 4000));
        // ADA in capitals must land on the existing Ada, not make a fifth child; the class check
        // below lists four.
        opslag.Bewaar(QStringLiteral("ADA"), Antwoord(7, 4, true, 800, true));
        // Waits up to 20 seconds for all three answers to be written, and the block closes the
        // store before anything is counted.
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    }
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord")), Oud + 3);
    // A single comparison, 1 when true: Ada and Bo stay in 5a, Cas stays in 6b, and the new Dirk
    // takes the machine's class, 6b.
    QCOMPARE(Tel(QStringLiteral("SELECT string_agg(k.naam || ':' || coalesce(c.naam, '-'), ' ' "
                                "ORDER BY k.naam) = 'Ada:groep 5a Bo:groep 5a Cas:groep 6b "
                                "Dirk:groep 6b' FROM zoruduzu_kind k LEFT JOIN zoruduzu_klas c "
                                "ON c.id = k.klas")),
             1);
    // The tally of a sum as the program's own writer keeps it: r1 the newest.
    QCOMPARE(Tel(QStringLiteral("SELECT aantal * 1000000 + juist * 10000 + r1 + 1000 * "
                                "(r2 = 1200)::int FROM zoruduzu_som s JOIN zoruduzu_kind k "
                                "ON k.id = s.kind WHERE k.naam = 'Dirk'")),
             2 * 1000000 + 1 * 10000 - 1 + 1000);

    // The children's role reads one child by name: "dirk" in lower case finds Dirk. The cutoff, a
    // minute past now, includes every write.
    Voortgangslezer lezer(Instellingen(Kinderrol));
    const auto dirk = lezer.AntwoordenVan(QStringLiteral("dirk"), nu + 60000);
    QVERIFY2(dirk.has_value(), qPrintable(lezer.Fout()));
    QCOMPARE(dirk->size(), 2);
    QCOMPARE(dirk->at(0).Antwoord.Juist, true);
    QCOMPARE(dirk->at(1).Antwoord.DuurMs, 4000);
    const auto ada = lezer.AntwoordenVan(QStringLiteral("Ada"), nu + 60000);
    QVERIFY(ada.has_value());
    // Ada's 50 old answers plus the one stored as ADA; that newest one, a division, comes last.
    QCOMPARE(ada->size(), 51);
    QCOMPARE(ada->last().Antwoord.Bewerking, Antwoordrecord::Soort::Deel);
    // Old answers sit g seconds past 1700000000000. With the cutoff at 11 seconds, g = 1 to 10
    // come back and g = 11 does not.
    QCOMPARE(lezer.AntwoordenVan(QStringLiteral("Ada"), 1700000000000 + 11000)->size(), 10);
    // An unknown name gives an empty list, not a failure.
    QVERIFY(lezer.AntwoordenVan(QStringLiteral("Niemand"), nu + 60000)->isEmpty());
}

void tst_Schoolserver::kinderrolMagVerderNiets_data()
{
    QTest::addColumn<QString>("sql");
    // A plain SELECT on each table must be refused; the children's role reads only through the
    // store's functions.
    for (const char* tabel :
         {"zoruduzu_versie", "zoruduzu_klas", "zoruduzu_kind", "zoruduzu_antwoord", "zoruduzu_som",
          "zoruduzu_klas_leraar", "zoruduzu_instelling", "zoruduzu_diploma"})
        QTest::addRow("select %s", tabel) << QStringLiteral("SELECT * FROM %1").arg(tabel);
    QTest::newRow("lijst van kinderen") << QStringLiteral("SELECT naam FROM zoruduzu_kind");
    QTest::newRow("update antwoord") << QStringLiteral("UPDATE zoruduzu_antwoord SET juist = 1");
    QTest::newRow("update kind") << QStringLiteral("UPDATE zoruduzu_kind SET naam = 'x'");
    QTest::newRow("update som") << QStringLiteral("UPDATE zoruduzu_som SET juist = aantal");
    QTest::newRow("delete antwoord") << QStringLiteral("DELETE FROM zoruduzu_antwoord");
    QTest::newRow("delete kind") << QStringLiteral("DELETE FROM zoruduzu_kind");
    QTest::newRow("delete som") << QStringLiteral("DELETE FROM zoruduzu_som");
    QTest::newRow("insert zonder functie")
        << QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES ('z', 'Z')");
    QTest::newRow("delete diploma") << QStringLiteral("DELETE FROM zoruduzu_diploma");
    QTest::newRow("diploma zonder functie")
        << QStringLiteral("INSERT INTO zoruduzu_diploma (kind, tijdstip_ms, instelling, juist, "
                          "sommen, duur_ms, geslaagd) SELECT 1, 1, '{}', 60, 60, 1, 1");
    // 61 right out of 60 sums must be refused by the function's own check.
    QTest::newRow("diploma met meer juist dan sommen") << QStringLiteral(
        "SELECT zoruduzu_diploma_bewaar(repeat('a', 64), 'Eva', 1, '{}', 61, 60, 1, 1)");
    QTest::newRow("truncate") << QStringLiteral("TRUNCATE zoruduzu_antwoord");
    QTest::newRow("eigen tabel") << QStringLiteral("CREATE TABLE zoruduzu_stiekem (x INTEGER)");
    QTest::newRow("onmogelijke som") << QStringLiteral(
        "SELECT zoruduzu_bewaar(repeat('a', 64), 'Eva', 1, 1, 'maal', 99, 3, '', '', 1, "
        "1, 0, NULL)");
    QTest::newRow("geen sleutel van een naam")
        << QStringLiteral("SELECT zoruduzu_bewaar('eva', 'Eva', 1, 1, 'maal', 7, 3, '', '', 1, "
                          "1, 0, NULL)");
    QTest::newRow("onbekende soort") << QStringLiteral(
        "SELECT zoruduzu_bewaar(repeat('a', 64), 'Eva', 1, 1, 'plus', 7, 3, '', '', 1, "
        "1, 0, NULL)");
}

void tst_Schoolserver::kinderrolMagVerderNiets()
{
    QFETCH(QString, sql);
    // Counting before and after catches a statement that was refused but still wrote something.
    const qint64 voor = Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord"));
    QString fout;
    QVERIFY2(!Als(Kinderrol, sql, nullptr, &fout), "de kinderrol mocht het");
    // The refusal must be a permission error or one of the store functions' own messages, so a
    // typo in the SQL can't pass as a refusal.
    QVERIFY2(fout.contains(QLatin1String("permission denied")) ||
                 fout.contains(QLatin1String("geen geldig antwoord")) ||
                 fout.contains(QLatin1String("geen geldig diploma")),
             qPrintable(fout));
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord")), voor);
}

void tst_Schoolserver::kinderrolLeestGeenOverzicht()
{
    Voortgangslezer lezer(Instellingen(Kinderrol));
    // Every overview read fails for the children's role, and an export writes no child's name.
    QVERIFY(!lezer.Kinderen().has_value());
    QVERIFY(!lezer.Sommen(std::nullopt).has_value());
    QVERIFY(!lezer.Antwoorden(std::nullopt, false, 7).has_value());
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(!lezer.Exporteer(csv));
    QVERIFY(!csv.data().contains("Ada"));
}

void tst_Schoolserver::eigenaarZietAlles()
{
    QVariant aantal;
    // SET ROLE switches the zoruduzu session to zoruduzu_eigenaar; the semicolon-newline makes Als
    // run it as its own exec on the same connection, before the count.
    QVERIFY(Als(QStringLiteral("zoruduzu"),
                QStringLiteral("SET ROLE zoruduzu_eigenaar;\nSELECT (SELECT count(*) FROM "
                               "zoruduzu_antwoord) * 1000 + (SELECT count(*) FROM zoruduzu_kind)"),
                &aantal));
    // 153 answers and four children pack into 153,004.
    QCOMPARE(aantal.toLongLong(), (Oud + 3) * 1000 + 4);
}

void tst_Schoolserver::leraarZietAlleenHaarKlas()
{
    // Settings with no user, turned into the teacher's login by AlsRol.
    Voortgangslezer lezer(Instellingen(QString()).AlsRol(Leraar, QString()));
    QVERIFY2(lezer.Verbind(), qPrintable(lezer.Fout()));
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen.has_value(), qPrintable(lezer.Fout()));
    QStringList namen;
    for (const auto& k : *kinderen)
        namen << k.Naam;
    namen.sort();
    // Ada and Bo in her class; Cas in another, Dirk in none.
    QCOMPARE(namen, QStringList({QStringLiteral("Ada"), QStringLiteral("Bo")}));

    qint64 gevraagd = 0;
    const auto sommen = lezer.Sommen(std::nullopt);
    QVERIFY(sommen.has_value());
    for (const Somstand& s : *sommen)
        gevraagd += s.Aantal;
    // 101 is Ada's 51 answers plus Bo's 50, summed over the tallies of her two pupils.
    QCOMPARE(gevraagd, 101);
    // The answers read with these arguments must match the count, as owner, of Ada's and Bo's
    // multiplication answers.
    QCOMPARE(qint64(lezer.Antwoorden(std::nullopt, false, 7)->size()),
             Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord a JOIN zoruduzu_kind k "
                                "ON k.id = a.kind WHERE k.naam IN ('Ada', 'Bo') "
                                "AND a.soort = 'maal'")));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(csv));
    // A header line plus one line for each of her pupils' 101 answers.
    QCOMPARE(csv.data().count('\n'), 1 + 101);
    QVERIFY(!csv.data().contains("Cas"));
    QVERIFY(!csv.data().contains("Dirk"));

    QString fout;
    // Moving Cas is either refused or leaves him where he already was; either way she can't change
    // another class's pupil.
    QVERIFY2(!Als(Leraar,
                  QStringLiteral("UPDATE zoruduzu_kind SET klas = (SELECT id FROM zoruduzu_klas "
                                 "WHERE naam = 'groep 6b') WHERE naam = 'Cas'"),
                  nullptr, &fout) ||
                 Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_kind WHERE naam = 'Cas' "
                                    "AND klas = (SELECT id FROM zoruduzu_klas WHERE naam = "
                                    "'groep 6b')")) == 1,
             "een leerling van een ander verplaatst");
    // Taking Ada out of every class must be refused.
    QVERIFY2(!Als(Leraar, QStringLiteral("UPDATE zoruduzu_kind SET klas = NULL WHERE naam = 'Ada'"),
                  nullptr, &fout),
             "een leerling uit het zicht gezet");
    // She may neither edit answers nor grant herself every class.
    QVERIFY(!Als(Leraar, QStringLiteral("UPDATE zoruduzu_antwoord SET juist = 1")));
    QVERIFY(!Als(Leraar, QStringLiteral("INSERT INTO zoruduzu_klas_leraar (klas, rol) "
                                        "SELECT id, current_user FROM zoruduzu_klas")));
}

void tst_Schoolserver::leraarMaaktGeenKlassenInHetOverzicht()
{
    QStringList gemeld;
    frmVoortgang::Vragen vragen;
    vragen.Bevestig = [](QWidget*, const QString&) { return false; };
    vragen.KiesBestand = [](QWidget*, const QString&) { return QString(); };
    vragen.Meld = [&](QWidget*, const QString& tekst) { gemeld << tekst; };
    vragen.VraagKlasnaam = [](QWidget*) { return QStringLiteral("groep 7c"); };
    frmVoortgang venster(Instellingen(QString()).AlsRol(Leraar, QString()), vragen);
    // The stubbed dialog names groep 7c; the click must give exactly this one message and create
    // no class.
    venster.findChild<QPushButton*>(QStringLiteral("cmdNieuweKlas"))->click();
    QCOMPARE(gemeld, QStringList(QStringLiteral("De klas groep 7c kon niet gemaakt worden: dat "
                                                "mag alleen de beheerder van de server.")));
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_klas WHERE naam = 'groep 7c'")), 0);
}

void tst_Schoolserver::leraarWistAlleenHaarLeerlingen()
{
    // Looks up a child's id by name as the owner; Tel gives 0 when there is none.
    const auto id = [this](const char* sleutel) {
        return Tel(QStringLiteral("SELECT id FROM zoruduzu_kind WHERE naam = '%1'")
                       .arg(QLatin1String(sleutel)));
    };
    const qint64 cas = id("Cas"), bo = id("Bo");
    Voortgangslezer lezer(Instellingen(QString()).AlsRol(Leraar, QString()));
    // Wis on Cas, outside her class, returns true but removes nothing: his 50 answers and his row
    // remain.
    QVERIFY(lezer.Wis(cas));
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord WHERE kind = %1").arg(cas)),
             50);
    QCOMPARE(id("Cas"), cas);
    // Bo, in her class, loses every answer and the child row itself.
    QVERIFY2(lezer.Wis(bo), qPrintable(lezer.Fout()));
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord WHERE kind = %1").arg(bo)),
             0);
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_kind WHERE naam = 'Bo'")), 0);
}

// A child's machine keeps the child's diploma and reads that child's diplomas and the diploma
// test the teacher set, through the store's doors; the list of every diploma stays closed.
void tst_Schoolserver::kinderrolBewaartEnLeestDiplomasVanEenKind()
{
    // As owner, sets a diploma test and a password setting; an existing key keeps its value.
    QVERIFY(Als(QStringLiteral("zoruduzu"),
                QStringLiteral("INSERT INTO zoruduzu_instelling (sleutel, waarde) VALUES "
                               "('diplomatoets', '{\"sommen\": 60}'), ('wachtwoord', 'geheim') "
                               "ON CONFLICT (sleutel) DO NOTHING")));
    Diplomaregister register_(Instellingen(Kinderrol));
    // A diploma for Dirk with 58 right out of 60 sums, 200,000 ms, not passed.
    QVERIFY2(
        register_.Bewaar(QStringLiteral("Dirk"),
                         {QString(), 1700000000000, QStringLiteral("{}"), 58, 60, 200000, false}),
        qPrintable(register_.Fout()));
    // Read back with the name in capitals, it still finds Dirk's one diploma, under his name as
    // stored.
    const auto dirk = register_.Van(QStringLiteral("DIRK"));
    QVERIFY2(dirk.has_value(), qPrintable(register_.Fout()));
    QCOMPARE(dirk->size(), 1);
    QCOMPARE(dirk->first().Naam, QStringLiteral("Dirk"));
    QCOMPARE(dirk->first().Juist, 58);
    QVERIFY(register_.Van(QStringLiteral("Ada"))->isEmpty());
    // The list of every diploma is refused.
    QVERIFY(!register_.Alle().has_value());
    QCOMPARE(register_.Instelling(QStringLiteral("diplomatoets")).value_or(QString()),
             QStringLiteral("{\"sommen\": 60}"));
    // The password setting reads as empty: neither its value nor absent, since absent would give
    // "?".
    QCOMPARE(register_.Instelling(QStringLiteral("wachtwoord")).value_or(QStringLiteral("?")),
             QString());
    QCOMPARE(Tel(QStringLiteral("SELECT count(*) FROM zoruduzu_diploma")), 1);
}

QTEST_MAIN(tst_Schoolserver)
#include "tst_Schoolserver.moc"
