/*
 * Tests how Opslaginstellingen turns the bytes of a settings file into connection settings.
 * UitTekst parses raw text; Lees and Bestandspad choose between the user's and the system's file;
 * Sslmodus derives the mode handed to libpq. Data rows pair an input text with the expected
 * engine, host, port, database, user, TLS values, and whether a remark is produced. Other checks
 * hold for every input: a password value never reaches the remarks, each remark stays on one line,
 * and random bytes still give a port in range. Some tests change environment variables
 * (XDG_CONFIG_HOME, PGSSLMODE) that later calls in the same process see.
 */
#include "voortgang/Opslaginstellingen.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Registers the enum as a metatype so it can serve as a QTest column type for QFETCH and QTEST.
Q_DECLARE_METATYPE(Opslaginstellingen::Motor)

// The settings file: any content gives usable settings, a remark for what is not used.
class tst_Opslaginstellingen : public QObject
{
    Q_OBJECT
private slots:
    void uitTekst_data();
    void uitTekst();
    void willekeurigeInhoud();
    void opmerkingOpEenRegel_data();
    void opmerkingOpEenRegel();
    void gebruikerVoorSysteem();
    void versleutelingEnKlas_data();
    void versleutelingEnKlas();
};

void tst_Opslaginstellingen::uitTekst_data()
{
    using M = Opslaginstellingen::Motor;
    // The column order here must match the order in which every row below streams its values.
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<M>("motor");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("poort");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("gebruiker");
    QTest::addColumn<bool>("opmerking");
    // Empty text gives the defaults: Sqlite, port 0, empty strings and no remark.
    QTest::newRow("leeg") << QByteArray() << M::Sqlite << "" << 0 << ""
                          << "" << false;
    QTest::newRow("school") << QByteArray(
                                   "[voortgang]\nengine=postgresql\nhost=db.school.be\nport=5433\n"
                                   "database=rekenen\nuser=klas\n")
                            << M::Postgresql << "db.school.be" << 5433 << "rekenen"
                            << "klas" << false;
    // Spaces around the value, mixed case in the engine name and CRLF line ends are all accepted;
    // a host that is a path names a socket folder.
    QTest::newRow("socketmap en hoofdletters")
        << QByteArray("[voortgang]\r\nengine = PostgreSQL \r\nhost=/run/postgresql\r\n")
        << M::Postgresql << "/run/postgresql" << 0 << ""
        << "" << false;
    QTest::newRow("sqlite uitdrukkelijk")
        << QByteArray("[voortgang]\nengine=sqlite\n") << M::Sqlite << "" << 0 << ""
        << "" << false;
    // An unknown engine falls back to Sqlite with a remark, yet the other keys, such as host, are
    // still read.
    QTest::newRow("onbekende motor")
        << QByteArray("[voortgang]\nengine=oracle\nhost=x\n") << M::Sqlite << "x" << 0 << ""
        << "" << true;
    // A port that is not a number is left at 0 and gives a remark.
    QTest::newRow("poort geen getal") << QByteArray("[voortgang]\nengine=postgresql\nport=vijf\n")
                                      << M::Postgresql << "" << 0 << ""
                                      << "" << true;
    // 70000 lies above 65535, so the port stays 0 and a remark is given.
    QTest::newRow("poort te groot")
        << QByteArray("[voortgang]\nport=70000\n") << M::Sqlite << "" << 0 << ""
        << "" << true;
    // A password key is never taken into the settings; it only causes a remark, which is checked
    // at 414 not to contain the value.
    QTest::newRow("wachtwoord wordt niet gelezen")
        << QByteArray("[voortgang]\nengine=postgresql\nuser=klas\npassword=geheim\n")
        << M::Postgresql << "" << 0 << ""
        << "klas" << true;
    QTest::newRow("wachtwoord in het Nederlands")
        << QByteArray("[voortgang]\nWachtwoord=geheim\n") << M::Sqlite << "" << 0 << ""
        << "" << true;
    // A password key outside [voortgang] still gives a remark, although other groups' keys
    // otherwise count for nothing (see the last row).
    QTest::newRow("wachtwoord in een andere groep")
        << QByteArray("[algemeen]\nPGPASSWORD=geheim\n[voortgang]\nuser=klas\n") << M::Sqlite << ""
        << 0 << ""
        << "klas" << true;
    QTest::newRow("wachtwoord buiten een groep")
        << QByteArray("passwd=geheim\n") << M::Sqlite << "" << 0 << ""
        << "" << true;
    // A comma stays part of the value; it does not split it into a list.
    QTest::newRow("komma in een waarde")
        << QByteArray("[voortgang]\ndatabase=a,b\n") << M::Sqlite << "" << 0 << "a,b"
        << "" << false;
    QTest::newRow("andere groep telt niet")
        << QByteArray("[anders]\nengine=postgresql\n") << M::Sqlite << "" << 0 << ""
        << "" << false;
}

void tst_Opslaginstellingen::uitTekst()
{
    QFETCH(QByteArray, tekst);
    const Opslaginstellingen i = Opslaginstellingen::UitTekst(tekst);
    QTEST(i.Soort, "motor");
    QTEST(i.Host, "host");
    QTEST(i.Poort, "poort");
    QTEST(i.Database, "database");
    QTEST(i.Gebruiker, "gebruiker");
    QTEST(!i.Opmerkingen.isEmpty(), "opmerking");
    // Every row's secret is "geheim", so this proves no remark ever echoes a password value.
    QVERIFY(!i.Opmerkingen.contains(QStringLiteral("geheim")));
}

// A quoted value may run over a line break; the remark about it stays one line, as the
// overview and standard error show one remark a line.
void tst_Opslaginstellingen::opmerkingOpEenRegel_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QString>("begin");
    // A stray quote followed by a control byte and a newline; the remark must still start with the
    // key and hold no control character.
    QTest::newRow("poort over twee regels")
        << QByteArray("[voortgang]\nport=543\"\x1a\nuser=juf\n") << "port=";
    QTest::newRow("motor over twee regels")
        << QByteArray("[voortgang]\nengine=\"ora\r\ncle\"\n") << "engine=";
}

void tst_Opslaginstellingen::opmerkingOpEenRegel()
{
    QFETCH(QByteArray, tekst);
    QFETCH(QString, begin);
    const Opslaginstellingen i = Opslaginstellingen::UitTekst(tekst);
    QVERIFY2(i.Opmerkingen.startsWith(begin), qPrintable(i.Opmerkingen));
    // Other_Control includes line feed and carriage return, so any raw line break copied into the
    // remark fails here.
    for (const QChar teken : i.Opmerkingen)
        QVERIFY2(teken.category() != QChar::Other_Control, qPrintable(i.Opmerkingen));
}

// Whatever bytes the file holds, reading it ends with settings.
void tst_Opslaginstellingen::willekeurigeInhoud()
{
    // The fixed seed gives the same 300 inputs on every run, so a failure can be reproduced.
    QRandomGenerator toeval(1234);
    const QByteArray stukken[] = {"[voortgang]", "\n", "=",  "engine",   "postgresql",
                                  "port",        "\\", "\"", ";",        "%",
                                  "[",           "]",  "\0", "\xff\xfe", "host"};
    for (int n = 0; n < 300; ++n) {
        QByteArray tekst;
        // Between 0 and 39 fragments, so the empty text is among the possible inputs.
        for (int i = int(toeval.bounded(40)); i > 0; --i)
            tekst += stukken[toeval.bounded(int(std::size(stukken)))];
        const Opslaginstellingen uit = Opslaginstellingen::UitTekst(tekst);
        // The only property asserted for random input: the port always ends within 0..65535.
        QVERIFY(uit.Poort >= 0 && uit.Poort < 65536);
    }
}

// The user's file holds the whole choice; without it, the system's.
void tst_Opslaginstellingen::gebruikerVoorSysteem()
{
    QTemporaryDir gebruiker, systeem;
    // Points the user's config folder at a temporary folder; test mode is switched off so
    // QStandardPaths takes XDG_CONFIG_HOME instead of its test locations.
    qputenv("XDG_CONFIG_HOME", gebruiker.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    const auto schrijf = [](const QString& map, const QByteArray& tekst) {
        QDir().mkpath(map + QStringLiteral("/zoruduzu"));
        QFile bestand(map + QStringLiteral("/zoruduzu/zoruduzu.conf"));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(tekst);
    };
    // With no file in either place, the path is empty and reading gives the Sqlite default.
    QCOMPARE(Opslaginstellingen::Bestandspad(systeem.path()), QString());
    QCOMPARE(Opslaginstellingen::Lees(systeem.path()).Soort, Opslaginstellingen::Motor::Sqlite);
    schrijf(systeem.path(), "[voortgang]\nengine=postgresql\nhost=school\n");
    QCOMPARE(Opslaginstellingen::Lees(systeem.path()).Host, QStringLiteral("school"));
    // Once a user file exists, it replaces the system file whole: the system's host is not merged
    // in, as the check at 476 shows.
    schrijf(gebruiker.path(), "[voortgang]\nengine=sqlite\n");
    QCOMPARE(Opslaginstellingen::Bestandspad(systeem.path()),
             gebruiker.path() + QStringLiteral("/zoruduzu/zoruduzu.conf"));
    const Opslaginstellingen thuis = Opslaginstellingen::Lees(systeem.path());
    QCOMPARE(thuis.Soort, Opslaginstellingen::Motor::Sqlite);
    QCOMPARE(thuis.Host, QString());
}

void tst_Opslaginstellingen::versleutelingEnKlas_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QString>("sslmodus"); // what libpq is given; empty: its own default
    QTest::addColumn<QString>("wortel");
    QTest::addColumn<QString>("klas");
    QTest::addColumn<bool>("opmerking");
    // Shared prefix that selects PostgreSQL; each row appends its host and TLS keys.
    const QByteArray pg("[voortgang]\nengine=postgresql\n");
    // A remote name or address without an explicit mode gets verify-full.
    QTest::newRow("servernaam: standaard gecontroleerd") << pg + "host=db.school.nl\n"
                                                         << "verify-full"
                                                         << ""
                                                         << "" << false;
    QTest::newRow("adres: standaard gecontroleerd") << pg + "host=10.0.0.5\n"
                                                    << "verify-full"
                                                    << ""
                                                    << "" << false;
    QTest::newRow("socket: libpq's standaard") << pg + "host=/run/postgresql\n"
                                               << ""
                                               << ""
                                               << "" << false;
    QTest::newRow("localhost: libpq's standaard") << pg + "host=localhost\n"
                                                  << ""
                                                  << ""
                                                  << "" << false;
    QTest::newRow("127.0.0.1: libpq's standaard") << pg + "host=127.0.0.1\n"
                                                  << ""
                                                  << ""
                                                  << "" << false;
    QTest::newRow("geen host: libpq's standaard") << pg << ""
                                                  << ""
                                                  << "" << false;
    // The mode value is case-insensitive: "Verify-CA" comes out as "verify-ca", and the CA path is
    // kept as given.
    QTest::newRow("uitdrukkelijk en CA")
        << pg + "host=db.school.nl\nsslmode=Verify-CA\nsslrootcert=/etc/zoruduzu/ca.crt\n"
        << "verify-ca"
        << "/etc/zoruduzu/ca.crt"
        << "" << false;
    QTest::newRow("ook lokaal te eisen") << pg + "host=localhost\nsslmode=require\n"
                                         << "require"
                                         << ""
                                         << "" << false;
    // An unknown mode does not weaken the check: it falls back to verify-full and adds a remark.
    QTest::newRow("onbekende modus: toch gecontroleerd")
        << pg + "host=db.school.nl\nsslmode=graag\n"
        << "verify-full"
        << ""
        << "" << true;
    // A semicolon in a value is rejected: the root certificate stays empty, and the "disable"
    // inside the value has no effect on the mode.
    QTest::newRow("puntkomma in het pad")
        << pg + "host=db.school.nl\nsslrootcert=\"/a;sslmode=disable\"\n"
        << "verify-full"
        << ""
        << "" << true;
    // The class name is trimmed at both ends; the inner space is kept.
    QTest::newRow("klas van deze computer") << QByteArray("[voortgang]\nklas= groep 5a \n") << ""
                                            << ""
                                            << "groep 5a" << false;
}

void tst_Opslaginstellingen::versleutelingEnKlas()
{
    QFETCH(QByteArray, tekst);
    QFETCH(QString, sslmodus);
    QFETCH(QString, wortel);
    QFETCH(QString, klas);
    QFETCH(bool, opmerking);
    // Cleared so the expected modes above do not depend on the environment of the test run.
    qunsetenv("PGSSLMODE");
    const Opslaginstellingen uit = Opslaginstellingen::UitTekst(tekst);
    QCOMPARE(uit.Sslmodus(), sslmodus);
    QCOMPARE(uit.Sslwortel, wortel);
    QCOMPARE(uit.Klas, klas);
    QCOMPARE(!uit.Opmerkingen.isEmpty(), opmerking);
    QVERIFY(uit.Wachtwoord.isEmpty());
    // libpq's own variable, when the file says nothing, is left to libpq.
    qputenv("PGSSLMODE", "require");
    // With PGSSLMODE set, Sslmodus returns Versleuteling unchanged in every row, so a default it
    // derives itself only applies while PGSSLMODE is unset.
    QCOMPARE(uit.Sslmodus(), uit.Versleuteling);
    // Unset again so later rows and tests start without it.
    qunsetenv("PGSSLMODE");
}

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(tst_Opslaginstellingen)
#include "tst_Opslaginstellingen.moc"
