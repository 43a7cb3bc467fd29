/*
 * Runs the connection code against a separate PostgreSQL test server. The server's directory comes
 * from the file named in ZRD_TLS_PAD and its port from ZRD_TLS_POORT, and initTestCase must read
 * both before any test runs. Instellingen turns a host, an sslmode and a root-certificate file
 * name into settings for the role "leerling", and every test starts from those settings.
 * verbinding checks each row's outcome with Opslagverbinding, Verbindingsfout and Voortgangslezer.
 * The other tests check that a bad certificate leaves answers queued, that frmVoortgang shows the
 * Dutch reason, and that Serveraanmelding and Serverslot with Toegang check the role's password
 * against the server.
 */
#include "toegang/Toegang.h"
#include "voortgang/Leraarsdeur.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Serveraanmelding.h"
#include "voortgang/Serverslot.h"
#include "voortgang/Verbindingsfout.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include "Testopslag.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Verbindingsfout::Soort)

// The connection to a school's server, against a throwaway server that takes only encrypted
// connections with a password (tests/voortgang/tlsserver.sh): the server's certificate is
// checked, a wrong one is refused while the game plays on, and the overview says why in Dutch.
class tst_Versleuteling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verbinding_data();
    void verbinding();
    void hetSpelSpeeltDoorBijEenVerkeerdCertificaat();
    void hetOverzichtZegtWaarom();
    void deLeraarMeldtZichAanMetHaarWachtwoord();
    void hetSlotOpDeServerIsHaarRol();

private:
    // Returns PostgreSQL settings for database "zoruduzu" on the test port, logged in as
    // "leerling" with the password read from the test directory.
    Opslaginstellingen Instellingen(const QString& host, const QString& modus,
                                    const QString& wortel) const;
    // Map is the test server's directory, which holds the certificate files and the password file.
    // Poort stays 0 until initTestCase reads it.
    QString Map;
    QString Wachtwoord;
    int Poort = 0;
};

void tst_Versleuteling::initTestCase()
{
    // The variable names a file whose contents are the directory path. The trimmed() call strips
    // the trailing newline from that path.
    QFile pad(qEnvironmentVariable("ZRD_TLS_PAD"));
    QVERIFY2(pad.open(QIODevice::ReadOnly), "geen testserver: ZRD_TLS_PAD");
    Map = QString::fromLocal8Bit(pad.readAll()).trimmed();
    QFile wachtwoord(Map + QStringLiteral("/wachtwoord"));
    QVERIFY(wachtwoord.open(QIODevice::ReadOnly));
    Wachtwoord = QString::fromLatin1(wachtwoord.readAll()).trimmed();
    // This returns 0 when the variable is unset or not a number, so the check below catches both
    // cases.
    Poort = qEnvironmentVariableIntValue("ZRD_TLS_POORT");
    QVERIFY(Poort > 0);
    // No password file of the user running the tests may help.
    qputenv("PGPASSFILE", "/nonexistent");
    // libpq takes PGSSLMODE as its default sslmode. Unsetting it means only the mode each row sets
    // is used.
    qunsetenv("PGSSLMODE");
}

Opslaginstellingen tst_Versleuteling::Instellingen(const QString& host, const QString& modus,
                                                   const QString& wortel) const
{
    Opslaginstellingen instellingen;
    instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
    instellingen.Host = host;
    instellingen.Poort = Poort;
    instellingen.Database = QStringLiteral("zoruduzu");
    instellingen.Versleuteling = modus;
    // For example, wortel "ca.crt" gives Map + "/ca.crt", while "" leaves Sslwortel empty, as the
    // "zonder versleuteling" row needs.
    instellingen.Sslwortel = wortel.isEmpty() ? QString() : Map + QLatin1Char('/') + wortel;
    return instellingen.AlsRol(QStringLiteral("leerling"), Wachtwoord);
}

void tst_Versleuteling::verbinding_data()
{
    using S = Verbindingsfout::Soort;
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("modus");
    QTest::addColumn<QString>("wortel");
    QTest::addColumn<bool>("wachtwoordGoed");
    QTest::addColumn<bool>("verbonden");
    QTest::addColumn<S>("soort");
    // In rows that connect, the soort column is never read, because verbinding returns before
    // comparing it.
    QTest::newRow("juiste CA en naam") << "localhost"
                                       << "verify-full"
                                       << "ca.crt" << true << true << S::Anders;
    QTest::newRow("vreemde CA") << "localhost"
                                << "verify-full"
                                << "vreemd.crt" << true << false << S::Certificaat;
    // The server's certificate is checked against the name "localhost", so connecting by IP
    // address fails verification.
    QTest::newRow("andere naam dan het certificaat") << "127.0.0.1"
                                                     << "verify-full"
                                                     << "ca.crt" << true << false << S::Certificaat;
    // This row expects Map to contain no file called ontbreekt.crt.
    QTest::newRow("CA ontbreekt op deze computer")
        << "localhost"
        << "verify-full"
        << "ontbreekt.crt" << true << false << S::Certificaat;
    // sslmode "disable" sends an unencrypted request, which the server refuses.
    QTest::newRow("zonder versleuteling") << "localhost"
                                          << "disable"
                                          << "" << true << false << S::Geweigerd;
    QTest::newRow("verkeerd wachtwoord") << "localhost"
                                         << "verify-full"
                                         << "ca.crt" << false << false << S::Wachtwoord;
    QTest::newRow("server uit") << "localhost"
                                << "verify-full"
                                << "ca.crt" << true << false << S::Onbereikbaar;
}

void tst_Versleuteling::verbinding()
{
    QFETCH(QString, host);
    QFETCH(QString, modus);
    QFETCH(QString, wortel);
    QFETCH(bool, wachtwoordGoed);
    QFETCH(bool, verbonden);
    QFETCH(Verbindingsfout::Soort, soort);
    Opslaginstellingen instellingen = Instellingen(host, modus, wortel);
    // Putting a prefix on the real password guarantees a different one.
    if (!wachtwoordGoed)
        instellingen.Wachtwoord = QStringLiteral("niet-") + Wachtwoord;
    // The row is picked by its expected soort, not by its name, so any Onbereikbaar row gets the
    // unused port.
    if (soort == Verbindingsfout::Soort::Onbereikbaar)
        instellingen.Poort = Poort + 1; // nobody listens there

    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Schrijven);
    QCOMPARE(verbinding.Open(), verbonden);
    if (verbonden) {
        QSqlQuery vraag(verbinding.Db());
        // Being connected is not enough. pg_stat_ssl for this session's own backend proves the
        // link is really encrypted.
        QVERIFY(vraag.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = "
                                          "pg_backend_pid()")));
        QVERIFY(vraag.next());
        QVERIFY(vraag.value(0).toBool());
        return;
    }
    // On failure, the raw error must be sorted into the row's category. Voortgangslezer must then
    // fail too, and explain itself exactly as Verbindingsfout::Uitleg explains its own error.
    QCOMPARE(Verbindingsfout::Van(verbinding.Fout()), soort);
    Voortgangslezer lezer(instellingen);
    QVERIFY(!lezer.Verbind());
    QCOMPARE(lezer.Uitleg(), Verbindingsfout::Uitleg(lezer.Fout()));
}

void tst_Versleuteling::hetSpelSpeeltDoorBijEenVerkeerdCertificaat()
{
    Voortgangsopslag::Wachttijden wacht;
    wacht.afsluiten = 100ms;
    // Connecting by IP address makes the certificate check fail, as in the "andere naam" row.
    Voortgangsopslag opslag(Instellingen(QStringLiteral("127.0.0.1"), QStringLiteral("verify-full"),
                                         QStringLiteral("ca.crt")),
                            wacht);
    QElapsedTimer klok;
    klok.start();
    opslag.Bewaar(QStringLiteral("Ada"), Testopslag::Antwoord(7, 3, true));
    // Handing in an answer never waits for the server.
    QVERIFY(klok.elapsed() < 50);
    // The write never succeeds, so the answer stays queued: Onderweg still counts 1 and Fout holds
    // the certificate error.
    QVERIFY(!opslag.WachtTotGeschreven(1s));
    QCOMPARE(opslag.Onderweg(), 1);
    QCOMPARE(Verbindingsfout::Van(opslag.Fout()), Verbindingsfout::Soort::Certificaat);

    // Nothing reached the server.
    Opslagverbinding goed(Instellingen(QStringLiteral("localhost"), QStringLiteral("verify-full"),
                                       QStringLiteral("ca.crt")),
                          Opslagverbinding::Doel::Schrijven);
    // A correct connection then shows that no child named Ada was written.
    QVERIFY2(goed.Open(), qPrintable(goed.Fout()));
    QSqlQuery vraag(goed.Db());
    QVERIFY(vraag.exec(QStringLiteral("SELECT count(*) FROM zoruduzu_kind WHERE naam = 'Ada'")));
    QVERIFY(vraag.next());
    QCOMPARE(vraag.value(0).toInt(), 0);
}

void tst_Versleuteling::hetOverzichtZegtWaarom()
{
    frmVoortgang::Vragen vragen;
    // These stubs keep any dialog from blocking: confirmations are declined, no file is chosen and
    // messages are dropped.
    vragen.Bevestig = [](QWidget*, const QString&) { return false; };
    vragen.KiesBestand = [](QWidget*, const QString&) { return QString(); };
    vragen.Meld = [](QWidget*, const QString&) {};
    frmVoortgang venster(Instellingen(QStringLiteral("localhost"), QStringLiteral("verify-full"),
                                      QStringLiteral("vreemd.crt")),
                         vragen);
    // The refresh handler is called directly. The label is looked up by its object name, so
    // renaming lblMelding breaks this test.
    venster.cmdVernieuwen_Click();
    auto* melding = venster.findChild<QLabel*>(QStringLiteral("lblMelding"));
    QVERIFY(melding);
    QVERIFY2(melding->text().contains(QLatin1String("Het certificaat van de server klopt niet")),
             qPrintable(melding->text()));
    QVERIFY(!melding->text().contains(QLatin1String("certificate verify failed")));
}

void tst_Versleuteling::deLeraarMeldtZichAanMetHaarWachtwoord()
{
    Opslaginstellingen school = Instellingen(
        QStringLiteral("localhost"), QStringLiteral("verify-full"), QStringLiteral("ca.crt"));
    // The settings carry a different user and no password, so Probeer itself must fill in the role
    // and password it is given.
    school.Gebruiker = QStringLiteral("zoruduzu_kinderen");
    school.Wachtwoord.clear();

    const Serveraanmelding fout =
        Serveraanmelding::Probeer(school, QStringLiteral("leerling"), QStringLiteral("raden"));
    QVERIFY(!fout.Gelukt);
    QCOMPARE(fout.Soort, Verbindingsfout::Soort::Wachtwoord);
    QCOMPARE(fout.Uitleg, QStringLiteral("Het wachtwoord klopt niet."));
    // A failed attempt keeps no trace of the password that was tried.
    QVERIFY(fout.Instellingen.Wachtwoord.isEmpty());

    const Serveraanmelding goed =
        Serveraanmelding::Probeer(school, QStringLiteral("leerling"), Wachtwoord);
    QVERIFY2(goed.Gelukt, qPrintable(goed.Uitleg));
    QVERIFY(goed.Uitleg.isEmpty());
    // On success the returned settings switch to the given role and can read children at once.
    QCOMPARE(goed.Instellingen.Gebruiker, QStringLiteral("leerling"));
    Voortgangslezer lezer(goed.Instellingen);
    QVERIFY(lezer.Kinderen().has_value());
}

// On a server the teacher's lock is her own role's password: the server checks it, a wrong one
// counts as a wrong try (and waits), a server that cannot be reached is no wrong try, and the
// program can neither set nor change it.
void tst_Versleuteling::hetSlotOpDeServerIsHaarRol()
{
    Opslaginstellingen school = Instellingen(
        QStringLiteral("localhost"), QStringLiteral("verify-full"), QStringLiteral("ca.crt"));
    school.Wachtwoord.clear();
    // For these server settings, SlotVoor must hand out a Serverslot.
    QVERIFY(dynamic_cast<Serverslot*>(Leraarsdeur::SlotVoor(school).get()));

    // nu is a fake clock in milliseconds, captured by reference. Moving it forward by 1000 lets
    // the wait after a wrong try run out.
    qint64 nu = 0;
    Serverslot slot(school);
    Toegang toegang(slot, [&nu] { return nu; });
    QVERIFY(!toegang.MoetInstellen());
    // A server lock counts as already set, so Stel refuses to change it.
    QCOMPARE(toegang.Stel(QStringLiteral("nieuw-wachtwoord"), QStringLiteral("nieuw-wachtwoord")),
             Toegang::Uitslag::AlGezet);

    // A wrong password counts as a wrong try but leaves Fout empty, because the server was
    // reached. No password is kept.
    QCOMPARE(toegang.Ontgrendel(QStringLiteral("raden-raden")), Toegang::Uitslag::Fout);
    QVERIFY(slot.Fout().isEmpty());
    QVERIFY(slot.Aangemeld().Wachtwoord.isEmpty());
    // The right password is still refused with Wacht, because the clock has not moved since the
    // wrong try.
    QCOMPARE(toegang.Ontgrendel(Wachtwoord), Toegang::Uitslag::Wacht);
    nu += 1000;
    QCOMPARE(toegang.Ontgrendel(Wachtwoord), Toegang::Uitslag::Open);
    QVERIFY(toegang.Mag(Toegang::Handeling::Overzicht));
    QCOMPARE(slot.Aangemeld().Gebruiker, QStringLiteral("leerling"));
    Voortgangslezer lezer(slot.Aangemeld());
    lezer.ZetToegang(&toegang);
    QVERIFY(lezer.Kinderen().has_value());
    // Vergeet drops the password that Aangemeld held after the unlock.
    slot.Vergeet();
    QVERIFY(slot.Aangemeld().Wachtwoord.isEmpty());

    Opslaginstellingen vreemd = school;
    vreemd.Sslwortel = Map + QStringLiteral("/vreemd.crt");
    Serverslot vreemdSlot(vreemd);
    // An unknown CA makes Klopt fail with an error text, and makes Zet fail as well.
    QVERIFY(!vreemdSlot.Klopt(Wachtwoord));
    QVERIFY(!vreemdSlot.Fout().isEmpty());
    QVERIFY(!vreemdSlot.Zet(Wachtwoord));
}

// frmVoortgang builds widgets, so this test needs a full application object.
QTEST_MAIN(tst_Versleuteling)
#include "tst_Versleuteling.moc"
