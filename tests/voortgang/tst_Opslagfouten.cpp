#include "Testopslag.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Testopslag::Antwoord;

// What the child never notices: a store that cannot be written (a folder that is not
// there or not writable, a full disk, a locked or corrupt file, a server that goes away
// mid-series) keeps the answers in memory and writes them when it is back; and a program
// killed at any moment keeps every answer judged more than a second before.
class tst_Opslagfouten : public QObject
{
    Q_OBJECT
private slots:
    void mapNietTeSchrijven_data();
    void mapNietTeSchrijven();
    void kapotBestandGaatOpzij_data();
    void kapotBestandGaatOpzij();
    void vergrendeldBestand();
    void schijfVol();
    void serverWegEnTerug();
    void gedoodProgramma_data();
    void gedoodProgramma();

private:
    static Voortgangsopslag::Wachttijden Snel();
    // Hands in `antwoorden` answers of "Lotte"; none may keep the game waiting.
    static void Speel(Voortgangsopslag& opslag, int antwoorden, int getal = 1);
    static qint64 Aantal(const Opslaginstellingen& instellingen);
};

Voortgangsopslag::Wachttijden tst_Opslagfouten::Snel()
{
    // The pauses are long; the tests ask for the next attempt themselves (ProbeerNu).
    Voortgangsopslag::Wachttijden wacht;
    wacht.eerste = 60s;
    wacht.maximum = 60s;
    wacht.afsluiten = 500ms;
    wacht.bezigMs = 50;
    return wacht;
}

void tst_Opslagfouten::Speel(Voortgangsopslag& opslag, int antwoorden, int getal)
{
    for (int i = 0; i < antwoorden; ++i) {
        QElapsedTimer klok;
        klok.start();
        opslag.Bewaar(QStringLiteral("Lotte"), Antwoord(6, getal, true));
        QVERIFY2(klok.elapsed() < 100, "het spel wachtte op de opslag");
    }
}

qint64 tst_Opslagfouten::Aantal(const Opslaginstellingen& instellingen)
{
    Voortgangslezer lezer(instellingen);
    qint64 aantal = 0;
    for (const auto& k : lezer.Kinderen().value_or(QList<Voortgangslezer::Kind>()))
        aantal += k.Aantal;
    return aantal;
}

void tst_Opslagfouten::mapNietTeSchrijven_data()
{
    QTest::addColumn<bool>("rechten");
    QTest::newRow("een bestand waar de map moet staan") << false;
    QTest::newRow("een map zonder schrijfrecht") << true;
}

void tst_Opslagfouten::mapNietTeSchrijven()
{
    QFETCH(bool, rechten);
    if (rechten && geteuid() == 0)
        QSKIP("root schrijft ook in een map zonder schrijfrecht");
    QTemporaryDir tijdelijk;
    const QString map = tijdelijk.filePath(QStringLiteral("gegevens"));
    if (rechten) {
        QVERIFY(QDir().mkpath(map));
        QVERIFY(QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QFile inDeWeg(map);
        QVERIFY(inDeWeg.open(QIODevice::WriteOnly));
    }
    Opslaginstellingen instellingen;
    instellingen.Bestand = map + QStringLiteral("/zoruduzu/voortgang.sqlite");
    Voortgangsopslag opslag(instellingen, Snel());
    Speel(opslag, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!opslag.Fout().isEmpty(), 20000);
    QCOMPARE(opslag.Onderweg(), 3);
    Speel(opslag, 2);

    if (rechten)
        QVERIFY(QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    else
        QVERIFY(QFile::remove(map));
    opslag.ProbeerNu();
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    QCOMPARE(Aantal(instellingen), 5);
}

void tst_Opslagfouten::kapotBestandGaatOpzij_data()
{
    QTest::addColumn<bool>("beschadigd");
    QTest::newRow("geen database") << false;
    QTest::newRow("een beschadigde database") << true;
}

// A corrupt file is set aside under a new name, byte for byte as it was, and the answers
// go to a fresh one; the overview only reports it.
void tst_Opslagfouten::kapotBestandGaatOpzij()
{
    QFETCH(bool, beschadigd);
    QTemporaryDir map;
    Opslaginstellingen instellingen;
    instellingen.Bestand = map.filePath(QStringLiteral("voortgang.sqlite"));
    if (beschadigd) {
        {
            Voortgangsopslag opslag(instellingen);
            Speel(opslag, 50);
            QVERIFY(opslag.WachtTotGeschreven(20s));
        }
        // Past the file header, every page overwritten: the tables cannot be read.
        QFile bestand(instellingen.Bestand);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        const qint64 lengte = bestand.size();
        QVERIFY(lengte > 4096);
        bestand.seek(100);
        bestand.write(QByteArray(int(lengte - 100), '\x55'));
    } else {
        QFile bestand(instellingen.Bestand);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(QByteArray("Dit is geen database, maar het blijft bewaard.\n").repeated(200));
    }
    QFile::remove(instellingen.Bestand + QStringLiteral("-wal"));
    QFile::remove(instellingen.Bestand + QStringLiteral("-shm"));
    QFile oud(instellingen.Bestand);
    QVERIFY(oud.open(QIODevice::ReadOnly));
    const QByteArray inhoud = oud.readAll();
    oud.close();

    {
        Voortgangslezer lezer(instellingen);
        QVERIFY(!lezer.Kinderen());
        QVERIFY(!lezer.Fout().isEmpty());
    }
    QString apart;
    {
        Voortgangsopslag opslag(instellingen, Snel());
        Speel(opslag, 4);
        QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
        apart = opslag.Apart();
    }
    QVERIFY(apart.startsWith(instellingen.Bestand + QStringLiteral(".kapot-")));
    QFile opzij(apart);
    QVERIFY(opzij.open(QIODevice::ReadOnly));
    QCOMPARE(opzij.readAll(), inhoud);
    QCOMPARE(Aantal(instellingen), 4);
}

// Another program holds the file's write lock: the answers wait for it.
void tst_Opslagfouten::vergrendeldBestand()
{
    QTemporaryDir map;
    Opslaginstellingen instellingen;
    instellingen.Bestand = map.filePath(QStringLiteral("voortgang.sqlite"));
    Voortgangsopslag opslag(instellingen, Snel());
    Speel(opslag, 1);
    QVERIFY(opslag.WachtTotGeschreven(20s));
    {
        QSqlDatabase ander =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
        ander.setDatabaseName(instellingen.Bestand);
        QVERIFY(ander.open());
        QSqlQuery slot(ander);
        QVERIFY(slot.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        Speel(opslag, 3, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!opslag.Fout().isEmpty(), 20000);
        QCOMPARE(opslag.Onderweg(), 3);
        QVERIFY(slot.exec(QStringLiteral("ROLLBACK")));
        ander.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ander"));
    opslag.ProbeerNu();
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    QCOMPARE(Aantal(instellingen), 4);
}

// The disk is full (here: the file may grow no further, the limit a full disk sets).
void tst_Opslagfouten::schijfVol()
{
    QTemporaryDir map;
    Opslaginstellingen instellingen;
    instellingen.Bestand = map.filePath(QStringLiteral("voortgang.sqlite"));
    Voortgangsopslag opslag(instellingen, Snel());
    Speel(opslag, 1);
    QVERIFY(opslag.WachtTotGeschreven(20s));

    rlimit was{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oudSein = std::signal(SIGXFSZ, SIG_IGN);
    const qint64 grootste =
        std::max(QFileInfo(instellingen.Bestand).size(),
                 QFileInfo(instellingen.Bestand + QStringLiteral("-wal")).size());
    rlimit vol = was;
    vol.rlim_cur = rlim_t(grootste);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &vol), 0);
    // Enough answers to outgrow the file, each in a transaction of its own.
    for (int i = 0; i < 40; ++i)
        opslag.Bewaar(QStringLiteral("Lotte"), Antwoord(7, 1 + i % 10, true));
    QTRY_VERIFY_WITH_TIMEOUT(!opslag.Fout().isEmpty(), 20000);
    const int wachtend = opslag.Onderweg();
    QVERIFY(wachtend > 0);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, oudSein);

    opslag.ProbeerNu();
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    QCOMPARE(Aantal(instellingen), 41);
}

// The school's server stops in the middle of a series and comes back.
void tst_Opslagfouten::serverWegEnTerug()
{
    const QString script = QFINDTESTDATA("postgres.sh");
    QTemporaryDir tijdelijk;
    const QString pad = tijdelijk.filePath(QStringLiteral("pad"));
    QCOMPARE(QProcess::execute(script, {QStringLiteral("start"), pad}), 0);
    QFile padbestand(pad);
    QVERIFY(padbestand.open(QIODevice::ReadOnly));
    const QString pgmap = QString::fromLocal8Bit(padbestand.readAll()).trimmed();
    const auto opruimen = qScopeGuard([&] {
        QProcess::execute(script, {QStringLiteral("stop"), pad});
    });

    const Opslaginstellingen instellingen = Testopslag::Nieuw(true, QString(), pgmap);
    Voortgangsopslag opslag(instellingen, Snel());
    Speel(opslag, 3);
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));

    QCOMPARE(QProcess::execute(script, {QStringLiteral("halt"), pgmap}), 0);
    Speel(opslag, 4, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!opslag.Fout().isEmpty(), 20000);
    QCOMPARE(opslag.Onderweg(), 4);
    // Tried again while it is still down: still kept.
    opslag.ProbeerNu();
    Speel(opslag, 1, 3);
    QCOMPARE(QProcess::execute(script, {QStringLiteral("herstart"), pgmap}), 0);
    opslag.ProbeerNu();
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    QCOMPARE(Aantal(instellingen), 8);
}

void tst_Opslagfouten::gedoodProgramma_data()
{
    Testopslag::Motoren();
}

// The program killed with SIGKILL while it keeps answering: the answers of more than a
// second before are all there, and the file opens as it should.
void tst_Opslagfouten::gedoodProgramma()
{
    QFETCH(bool, postgresql);
    QTemporaryDir map;
    const Opslaginstellingen instellingen = Testopslag::Nieuw(postgresql, map.path());
    QProcess speler;
    speler.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/voortgangsspeler"));
    speler.setArguments(postgresql ? QStringList{QStringLiteral("postgresql"), instellingen.Host,
                                                 instellingen.Database}
                                   : QStringList{QStringLiteral("sqlite"), instellingen.Bestand});
    speler.start();
    QVERIFY(speler.waitForStarted());
    QByteArray uit;
    QTRY_VERIFY_WITH_TIMEOUT((uit += speler.readAllStandardOutput()).contains("20"), 20000);
    // Twenty answers were judged: within the second they are in the store, while the
    // program goes on answering.
    QElapsedTimer klok;
    klok.start();
    QTRY_VERIFY_WITH_TIMEOUT(Aantal(instellingen) >= 20, 1000);
    QCOMPARE(::kill(pid_t(speler.processId()), SIGKILL), 0);
    QVERIFY(speler.waitForFinished());
    QCOMPARE(speler.exitStatus(), QProcess::CrashExit);

    Voortgangslezer lezer(instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY2(kinderen, qPrintable(lezer.Fout()));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(lezer.Exporteer(csv));
    QSet<int> nummers;
    for (const QByteArray& regel : csv.data().split('\n').mid(1))
        if (!regel.isEmpty())
            nummers.insert(regel.split(',')[7].toInt());
    for (int n = 1; n <= 20; ++n)
        QVERIFY2(nummers.contains(n), qPrintable(QStringLiteral("antwoord %1 ontbreekt").arg(n)));
    if (postgresql)
        return;
    QString gaaf;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("controle"));
        db.setDatabaseName(instellingen.Bestand);
        QSqlQuery controle(db);
        if (db.open() && controle.exec(QStringLiteral("PRAGMA integrity_check")) && controle.next())
            gaaf = controle.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("controle"));
    QCOMPARE(gaaf, QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(tst_Opslagfouten)
#include "tst_Opslagfouten.moc"
