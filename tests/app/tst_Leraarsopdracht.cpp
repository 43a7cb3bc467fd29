/*
 * Runs the zoruduzu program as a separate process, with its data and config folders set to a
 * temporary folder. Four answers of Piet are stored first, and a config file holds a password
 * line. Each data row then runs one step against that one store, in order, and checks the exit
 * code, stderr and the CSV the step leaves. A last test searches every file for the passwords that
 * were used.
 */
#include "exercise/Antwoordrecord.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Voortgangsopslag.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// The teacher's work from the command line, run as a user runs it: the export asks the
// password on standard input and writes nothing without the right one; a forgotten password
// is replaced from the terminal and every answer stays.
class tst_Leraarsopdracht : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stappen_data();
    void stappen();
    void wachtwoordInGeenBestand();

private:
    QTemporaryDir Map;
    QString Opslag;
};

void tst_Leraarsopdracht::initTestCase()
{
    QVERIFY(Map.isValid());
    // The program's own default place under this data folder.
    Opslag = Map.filePath(QStringLiteral("data/ZORUDUZU/voortgang.sqlite"));
    // A settings file with a password in it: it is not read, and stderr says so.
    QVERIFY(QDir().mkpath(Map.filePath(QStringLiteral("config/zoruduzu"))));
    QFile conf(Map.filePath(QStringLiteral("config/zoruduzu/zoruduzu.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // This password line must never be used; stappen checks the warning and the absence of the
    // value on every run.
    conf.write("[voortgang]\nengine=sqlite\npassword=zomaar\n");
    conf.close();
    Opslaginstellingen instellingen;
    instellingen.Bestand = Opslag;
    Voortgangsopslag opslag(instellingen);
    // These four answers give the CSV a header plus 4 rows, the 5 lines checked in stappen.
    for (int getal = 1; getal <= 4; ++getal) {
        Antwoordrecord r;
        r.Spel = 1;
        r.Tafel = 6;
        r.Getal = getal;
        r.Vraag = QStringLiteral("%1 x 6").arg(getal);
        r.Oplossing = r.Antwoord = QString::number(getal * 6);
        r.Juist = true;
        r.DuurMs = 1500;
        opslag.Bewaar(QStringLiteral("Piet"), r);
    }
    // The stored rows must be written before the child process opens the store.
    QVERIFY(opslag.WachtTotGeschreven(20s));
}

void tst_Leraarsopdracht::stappen_data()
{
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QByteArray>("invoer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("csv"); // the file the step should leave, empty: none
    const QStringList nieuw{"--voortgang", "--nieuw-wachtwoord"};
    const QStringList csv{"--voortgang", "--csv", "uit.csv"};
    // One row after the other, on one store.
    QTest::newRow("export zonder wachtwoord ingesteld")
        << csv << QByteArray("geheim123\n") << 1 << "";
    QTest::newRow("nieuw: te kort") << nieuw << QByteArray("kort\nkort\n") << 1 << "";
    QTest::newRow("nieuw: niet gelijk") << nieuw << QByteArray("geheim123\ngeheim124\n") << 1 << "";
    QTest::newRow("nieuw: geen invoer") << nieuw << QByteArray() << 1 << "";
    QTest::newRow("nieuw") << nieuw << QByteArray("geheim123\ngeheim123\n") << 0 << "";
    QTest::newRow("export, fout wachtwoord") << csv << QByteArray("geheim124\n") << 1 << "";
    QTest::newRow("export, leeg") << csv << QByteArray("\n") << 1 << "";
    QTest::newRow("export, geen invoer") << csv << QByteArray() << 1 << "";
    QTest::newRow("export") << csv << QByteArray("geheim123\n") << 0 << "uit.csv";
    // CRLF line ends are accepted, and a new password replaces the forgotten one without asking
    // for the old one.
    QTest::newRow("vergeten: opnieuw")
        << nieuw << QByteArray("anders123\r\nanders123\r\n") << 0 << "";
    QTest::newRow("oud wachtwoord geldt niet meer") << csv << QByteArray("geheim123\n") << 1 << "";
    // Input without a final newline is still read as the password.
    QTest::newRow("export met het nieuwe, alle antwoorden er nog")
        << csv << QByteArray("anders123") << 0 << "uit.csv";
}

void tst_Leraarsopdracht::stappen()
{
    QFETCH(QStringList, argumenten);
    QFETCH(QByteArray, invoer);
    QFETCH(QString, csv);
    // Removed first, so that a CSV left by an earlier row cannot pass the existence check.
    QFile::remove(Map.filePath(QStringLiteral("uit.csv")));
    QProcess programma;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // Points the program's default data and settings places into the temporary folder.
    omgeving.insert(QStringLiteral("XDG_DATA_HOME"), Map.filePath(QStringLiteral("data")));
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), Map.filePath(QStringLiteral("config")));
    programma.setProcessEnvironment(omgeving);
    // The relative path uit.csv lands in the temporary folder.
    programma.setWorkingDirectory(Map.path());
    programma.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zoruduzu"),
                    argumenten);
    QVERIFY(programma.waitForStarted());
    programma.write(invoer);
    // Closing stdin gives the program end of input; the rows with empty input rely on this.
    programma.closeWriteChannel();
    QVERIFY(programma.waitForFinished(60000));
    const QByteArray fouten = programma.readAllStandardError();
    QVERIFY2(programma.exitStatus() == QProcess::NormalExit, fouten.constData());
    QFETCH(int, status);
    QVERIFY2(programma.exitCode() == status, fouten.constData());
    // Every row, successful or not, reports that the config file's password is not read.
    QVERIFY(fouten.contains("password wordt niet gelezen"));
    QVERIFY(!fouten.contains("zomaar"));
    // The password is never echoed.
    QVERIFY(!fouten.contains("geheim") && !fouten.contains("anders"));
    QFile uit(Map.filePath(QStringLiteral("uit.csv")));
    QCOMPARE(uit.exists(), !csv.isEmpty());
    if (!csv.isEmpty()) {
        QVERIFY(uit.open(QIODevice::ReadOnly));
        // Trimmed so that a final newline adds no empty line.
        const QList<QByteArray> regels = uit.readAll().trimmed().split('\n');
        QCOMPARE(regels.size(), 5);
        // The line after the header is Piet's first answer.
        QVERIFY(regels[1].startsWith("Piet,"));
    }
}

void tst_Leraarsopdracht::wachtwoordInGeenBestand()
{
    // Hidden files and subfolders are included, so the store and the config file are searched too.
    QDirIterator loop(Map.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int bestanden = 0;
    while (loop.hasNext()) {
        QFile bestand(loop.next());
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        QVERIFY2(!inhoud.contains("geheim123") && !inhoud.contains("anders123"),
                 qPrintable(bestand.fileName()));
        ++bestanden;
    }
    // At least one file was searched, so the check is not empty.
    QVERIFY(bestanden >= 1);
}

// Through Suiteregistratie, this registers the suite's main under its class name and defines no
// main of its own.
QTEST_GUILESS_MAIN(tst_Leraarsopdracht)
#include "tst_Leraarsopdracht.moc"
