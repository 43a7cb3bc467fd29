/*
 * Tests classes on each engine. Speel fills a store as several machines would: each machine's
 * setting names a class, and new children join it. From there the tests check that the reader
 * makes and lists classes, moves children between them and limits sums, answers and exports to the
 * chosen class. Other tests cover the names offered by the name box and the progress window's
 * class controls. A separate test upgrades a version 1 store, which has no classes, and checks
 * that nothing is lost.
 */
#include "Testopslag.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Naamsuggesties.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmKlassen.h"
#include "voortgang/frmVoortgang.h"

#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;
using Testopslag::Antwoord;

// Classes on both engines: a machine's class takes in its new children, the teacher makes
// classes and moves children between them, and the overview reads and exports one class.
class tst_Klassen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void eenOudeOpslagHoudtElkAntwoord();
    void klassenInDeOpslag();
    void namenVoorHetMenuAlleenVanDeKlas();
    void hetOverzichtPerKlas();
    void hetNaamvakSteltAlleenDeKlasVoor();

private:
    // Ada and Bo play on a machine of class 5a, Cas on one without a class, Dirk on one
    // whose class does not exist (yet).
    void Speel();
    QStringList Namen(Voortgangslezer& lezer);

    Opslaginstellingen Instellingen;
    std::unique_ptr<QTemporaryDir> Map;
};

void tst_Klassen::initTestCase_data()
{
    // Global data rows run each test once per engine.
    Testopslag::Motoren();
}

void tst_Klassen::init()
{
    QFETCH_GLOBAL(bool, postgresql);
    if (postgresql)
        QVERIFY2(!Testopslag::PostgresMap().isEmpty(), "geen testserver: ZRD_PG_PAD");
    Map = std::make_unique<QTemporaryDir>();
    Instellingen = Testopslag::Nieuw(postgresql, Map->path());
}

void tst_Klassen::Speel()
{
    {
        // Speel's own reader is destroyed at the end of this block, before the machines write.
        Voortgangslezer lezer(Instellingen);
        // The store is made by the first answer; the class must be there before.
        Voortgangsopslag(Instellingen).Bewaar(QStringLiteral("Eerste"), Antwoord(1, 1, true));
        // The store appears only once the first answer has been written; QTRY_VERIFY retries until
        // then. The spaces around the name are trimmed, as later lookups of "groep 5a" rely on.
        QTRY_VERIFY(lezer.MaakKlas(QStringLiteral(" groep 5a ")).has_value());
        // The helper child "Eerste" is removed, so only the four players remain.
        QVERIFY(lezer.Wis(lezer.Kinderen()->first().Id));
    }
    const std::pair<const char*, const char*> spelers[] = {
        {"Ada", "groep 5a"}, {"Bo", "groep 5a"}, {"Cas", ""}, {"Dirk", "groep 9z"}};
    for (const auto& [naam, klas] : spelers) {
        Opslaginstellingen machine = Instellingen;
        // The copy differs from the shared settings only in the machine's class.
        machine.Klas = QLatin1String(klas);
        Voortgangsopslag opslag(machine);
        opslag.Bewaar(QLatin1String(naam), Antwoord(7, 3, true));
        opslag.Bewaar(QLatin1String(naam), Antwoord(7, 4, false));
        QVERIFY2(opslag.WachtTotGeschreven(10s), qPrintable(opslag.Fout()));
    }
    // A known child keeps its class on another machine.
    Opslaginstellingen anders = Instellingen;
    anders.Klas = QStringLiteral("groep 9z");
    Voortgangsopslag opslag(anders);
    // The lowercase name matches Ada, who stays in groep 5a although this machine names groep 9z.
    opslag.Bewaar(QStringLiteral("ada"), Antwoord(7, 5, true));
    QVERIFY(opslag.WachtTotGeschreven(10s));
}

// Sorted so comparisons do not depend on the order the store returns; a failed read gives an empty
// list.
QStringList tst_Klassen::Namen(Voortgangslezer& lezer)
{
    QStringList namen;
    for (const auto& k : lezer.Kinderen().value_or(QList<Voortgangslezer::Kind>()))
        namen << k.Naam;
    namen.sort();
    return namen;
}

// A store as the version before classes left it is brought up to date when it is opened,
// every answer and tally kept, its children in no class.
void tst_Klassen::eenOudeOpslagHoudtElkAntwoord()
{
    {
        // Builds a store of schema version 1, before classes existed.
        Testopslag::OudeOpslag oud(Instellingen, 1);
        QVERIFY2(oud.Klaar(), qPrintable(oud.Fout));
        QSqlQuery opdracht(oud.Db());
        for (const char* naam : {"Ada", "Bo"})
            QVERIFY(opdracht.exec(
                QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES ('%1', '%2')")
                    .arg(Kindnaam::Sleutel(QLatin1String(naam)), QLatin1String(naam))));
        // Each insert copies one answer for every child, so 40 rounds give 80 rows. The moments
        // step by 1000 ms from 1700000000000, and getal cycles 1..10 with answer 6 times getal.
        // Rounds with n a multiple of 4 are wrong, so 10 of each child's 40 are wrong. For
        // example, n = 13 gives '4 x 6' answered '24', right.
        for (int n = 0; n < 40; ++n)
            QVERIFY(opdracht.exec(
                QStringLiteral("INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, "
                               "tafel, getal, vraag, antwoord, juist, duur_ms, tijd_op) SELECT "
                               "id, %1, 2, 'maal', 6, %2, '%2 x 6', '%3', %4, 1500, 0 FROM "
                               "zoruduzu_kind")
                    .arg(1700000000000 + n * 1000)
                    .arg(1 + n % 10)
                    .arg(6 * (1 + n % 10))
                    .arg(n % 4 ? 1 : 0)));
        // The tallies are built from the answers themselves, as the old program kept them.
        QVERIFY(opdracht.exec(QStringLiteral(
            "INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, laatst_ms, r1) "
            "SELECT kind, soort, tafel, getal, count(*), sum(juist), max(tijdstip_ms), 1500 "
            "FROM zoruduzu_antwoord GROUP BY kind, soort, tafel, getal")));
    }

    Voortgangslezer lezer(Instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen.has_value(), qPrintable(lezer.Fout()));
    QCOMPARE(kinderen->size(), 2);
    for (const auto& k : *kinderen) {
        QCOMPARE(k.Aantal, 40);
        // A Klas of 0 means the child is in no class after the upgrade.
        QCOMPARE(k.Klas, 0);
    }
    // The last answer's moment is 1700000039000, below the bound, so all 40 count.
    QCOMPARE(lezer.AntwoordenVan(QStringLiteral("bo"), 1750000000000)->size(), 40);
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(csv));
    // One header line plus the 80 answers.
    QCOMPARE(csv.data().count('\n'), 1 + 80);
    // The upgraded store accepts classes.
    QVERIFY(lezer.MaakKlas(QStringLiteral("groep 5a")).has_value());
    // A store of the next version is written by the program as well.
    Voortgangsopslag opslag(Instellingen);
    opslag.Bewaar(QStringLiteral("Ada"), Antwoord(6, 1, true));
    QVERIFY(opslag.WachtTotGeschreven(10s));
    // The new answer carries the current time, which lies past 1750000000000, so only the later
    // bound below counts it: 40 against 41.
    QCOMPARE(lezer.AntwoordenVan(QStringLiteral("ada"), 1750000000000)->size(), 40);
    QCOMPARE(lezer.AntwoordenVan(QStringLiteral("ada"), QDateTime::currentMSecsSinceEpoch() + 1000)
                 ->size(),
             41);
}

void tst_Klassen::klassenInDeOpslag()
{
    Speel();
    // A failed QVERIFY inside Speel only returns from Speel, so the test has to stop here itself.
    if (QTest::currentTestFailed())
        return;
    Voortgangslezer lezer(Instellingen);
    // "groep 5a" already exists from Speel and comes back with the same id, so Klassen lists two
    // classes, not three.
    const qint64 a5 = lezer.MaakKlas(QStringLiteral("groep 5a")).value_or(-1);
    const qint64 b6 = lezer.MaakKlas(QStringLiteral("groep 6b")).value_or(-1);
    QVERIFY(a5 > 0 && b6 > 0 && a5 != b6);
    QVERIFY(!lezer.MaakKlas(QStringLiteral("  ")).has_value());
    const auto klassen = lezer.Klassen();
    QVERIFY(klassen.has_value());
    QCOMPARE(klassen->size(), 2);
    QCOMPARE(klassen->at(0).Naam, QStringLiteral("groep 5a"));
    // Ada and Bo are in groep 5a. Dirk's machine named a class that does not exist, so he joined
    // none.
    QCOMPARE(klassen->at(0).Kinderen, 2);
    QCOMPARE(klassen->at(1).Kinderen, 0);

    QCOMPARE(Namen(lezer), QStringList({"Ada", "Bo", "Cas", "Dirk"}));
    // KiesKlas limits every later read of this reader to that class.
    lezer.KiesKlas(a5);
    QCOMPARE(Namen(lezer), QStringList({"Ada", "Bo"}));

    // The end of the year: Bo moves on, Cas joins, Ada leaves every class.
    const auto id = [&](const QString& naam) {
        // A separate reader is needed because lezer is limited to a class and would not find
        // children outside it.
        Voortgangslezer alle(Instellingen);
        for (const auto& k : alle.Kinderen().value_or(QList<Voortgangslezer::Kind>()))
            if (k.Naam == naam)
                return k.Id;
        return qint64(-1);
    };
    QVERIFY(lezer.ZetInKlas(id("Bo"), b6));
    QVERIFY(lezer.ZetInKlas(id("Cas"), a5));
    QVERIFY(lezer.ZetInKlas(id("Ada"), std::nullopt));
    // An id with no child is refused.
    QVERIFY(!lezer.ZetInKlas(987654, a5));
    QCOMPARE(Namen(lezer), QStringList({"Cas"}));
    lezer.KiesKlas(b6);
    QCOMPARE(Namen(lezer), QStringList({"Bo"}));

    // The class's sums, course and export are of its children only.
    qint64 gevraagd = 0;
    // groep 6b holds only Bo, whose two answers give a total of 2.
    for (const Somstand& s : lezer.Sommen(std::nullopt).value_or(QList<Somstand>()))
        gevraagd += s.Aantal;
    QCOMPARE(gevraagd, 2);
    QCOMPARE(lezer.Antwoorden(std::nullopt, false, 7)
                 .value_or(std::vector<Weekverloop::Antwoord>())
                 .size(),
             std::size_t(2));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(csv));
    // One header line plus Bo's two answers.
    QCOMPARE(csv.data().count('\n'), 3);
    QVERIFY(csv.data().contains("\nBo,"));
    lezer.KiesKlas(std::nullopt);
    gevraagd = 0;
    for (const Somstand& s : lezer.Sommen(std::nullopt).value_or(QList<Somstand>()))
        gevraagd += s.Aantal;
    // Every child again: Ada 3, Bo 2, Cas 2 and Dirk 2, making 9.
    QCOMPARE(gevraagd, 9);
}

void tst_Klassen::namenVoorHetMenuAlleenVanDeKlas()
{
    Speel();
    if (QTest::currentTestFailed())
        return;
    Voortgangslezer lezer(Instellingen);
    // Only the machine's class gives names for the menu: Ada and Bo.
    QCOMPARE(lezer.NamenVanKlas(QStringLiteral("groep 5a")).value_or(QStringList()),
             QStringList({"Ada", "Bo"}));
    // Without a class set for the machine, or with one that is not there: no names at all.
    QVERIFY(lezer.NamenVanKlas(QString())->isEmpty());
    QVERIFY(lezer.NamenVanKlas(QStringLiteral("groep 9z"))->isEmpty());
}

void tst_Klassen::hetOverzichtPerKlas()
{
    Speel();
    if (QTest::currentTestFailed())
        return;
    QStringList gemeld;
    const QString bestand = Map->filePath(QStringLiteral("klas.csv"));
    // Every question the window would ask is answered by a lambda: each confirmation is yes, the
    // file choice is bestand, messages are collected, and a new class is named "groep 6b".
    frmVoortgang::Vragen vragen;
    vragen.Bevestig = [](QWidget*, const QString&) { return true; };
    vragen.KiesBestand = [&](QWidget*, const QString&) { return bestand; };
    vragen.Meld = [&](QWidget*, const QString& tekst) { gemeld << tekst; };
    vragen.VraagKlasnaam = [](QWidget*) { return QStringLiteral("groep 6b"); };
    frmVoortgang venster(Instellingen, vragen);
    venster.resize(1100, 620);
    venster.show();
    auto* klas = venster.findChild<QComboBox*>(QStringLiteral("cboKlas"));
    auto* naar = venster.findChild<QComboBox*>(QStringLiteral("cboNaarKlas"));
    auto* lijst = venster.findChild<QTreeWidget*>(QStringLiteral("lstKinderen"));
    QVERIFY(klas && naar && lijst);
    QCOMPARE(klas->count(), 2); // every child, groep 5a
    QCOMPARE(klas->itemText(1), QStringLiteral("groep 5a (2)"));
    QCOMPARE(lijst->topLevelItemCount(), 5); // the class and four children

    // The new class comes from VraagKlasnaam and becomes the current target in cboNaarKlas.
    venster.findChild<QPushButton*>(QStringLiteral("cmdNieuweKlas"))->click();
    QCOMPARE(klas->count(), 3);
    QCOMPARE(naar->currentText(), QStringLiteral("groep 6b"));
    QVERIFY(venster.KiesKind(QStringLiteral("Bo")));
    // Moves the chosen child, Bo, to the class in cboNaarKlas.
    venster.findChild<QPushButton*>(QStringLiteral("cmdVerplaatsen"))->click();
    // An empty Gemeld means the move raised no message.
    QVERIFY2(gemeld.isEmpty(), qPrintable(gemeld.join(QLatin1Char('\n'))));
    QCOMPARE(klas->itemText(2), QStringLiteral("groep 6b (1)"));

    // Matches by prefix, since each item's text ends with its child count.
    const auto kies = [&](const QString& naam) {
        for (int i = 0; i < klas->count(); ++i)
            if (klas->itemText(i).startsWith(naam))
                klas->setCurrentIndex(i);
    };
    kies(QStringLiteral("groep 5a"));
    // groep 5a now holds only Ada: the class row and her row.
    QCOMPARE(lijst->topLevelItemCount(), 2);
    QCOMPARE(lijst->topLevelItem(1)->text(0), QStringLiteral("Ada"));
    QCOMPARE(lijst->topLevelItem(0)->text(2), QStringLiteral("3")); // the class: Ada's 3
    // With no child chosen, the export covers the whole chosen class.
    QVERIFY(venster.KiesKind(QString()));
    venster.cmdExporteren_Click();
    QFile csv(bestand);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray inhoud = csv.readAll();
    // One header line plus Ada's three answers.
    QCOMPARE(inhoud.count('\n'), 4);
    QVERIFY(!inhoud.contains("Bo") && !inhoud.contains("Cas"));
    kies(QStringLiteral("Alle kinderen"));
    QCOMPARE(lijst->topLevelItemCount(), 5);
}

void tst_Klassen::hetNaamvakSteltAlleenDeKlasVoor()
{
    Speel();
    if (QTest::currentTestFailed())
        return;
    QLineEdit zonder, metKlas, onbekend;
    // Three boxes: a machine without a class, one of groep 5a and one of the missing groep 9z.
    Naamsuggesties::Koppel(&zonder, Instellingen);
    Opslaginstellingen machine = Instellingen;
    machine.Klas = QStringLiteral("groep 5a");
    Naamsuggesties::Koppel(&metKlas, machine);
    machine.Klas = QStringLiteral("groep 9z");
    Naamsuggesties::Koppel(&onbekend, machine);
    // The names are read on another thread, so the completer appears only after events are
    // processed.
    QTRY_VERIFY(metKlas.completer());
    auto* namen = qobject_cast<QStringListModel*>(metKlas.completer()->model());
    QVERIFY(namen);
    QCOMPARE(namen->stringList(), QStringList({"Ada", "Bo"}));
    QCOMPARE(metKlas.completer()->caseSensitivity(), Qt::CaseInsensitive);
    // Both other readings ran on threads started before the one that arrived; let any
    // answer they might post arrive too.
    QCoreApplication::processEvents();
    // Neither other box gets a completer, as they have no names to offer.
    QVERIFY(!zonder.completer());
    QVERIFY(!onbekend.completer());
}

// QTEST_MAIN starts a full application because the test shows widgets.
QTEST_MAIN(tst_Klassen)
#include "tst_Klassen.moc"
