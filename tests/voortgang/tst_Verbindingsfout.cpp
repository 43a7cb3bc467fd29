/*
 * Checks that Verbindingsfout::Van sorts raw connection messages, as Qt's PostgreSQL driver passes
 * them on from libpq, into a Verbindingsfout::Soort. It also checks that Verbindingsfout::Uitleg
 * turns such a message into a Dutch explanation. soort_data builds rows that pair a message with
 * its expected category, and soort fetches each row and compares. The explanation test pairs two
 * lists by index and also checks that the raw English wording never shows through.
 */
#include "voortgang/Verbindingsfout.h"

#include <QtTest>

// QTest::addColumn and QFETCH can only carry the enum as a column type once it is declared as a
// metatype; without this line the data columns do not compile.
Q_DECLARE_METATYPE(Verbindingsfout::Soort)

// libpq's messages, as Qt's driver hands them on, read as what a teacher should be told.
class tst_Verbindingsfout : public QObject
{
    Q_OBJECT
private slots:
    void soort_data();
    void soort();
    void uitlegIsNederlandsEnZonderDeMelding();
};

void tst_Verbindingsfout::soort_data()
{
    using S = Verbindingsfout::Soort;
    QTest::addColumn<QString>("melding");
    QTest::addColumn<S>("soort");
    // Most rows put this server-and-port prefix in front of their text. The rows built with
    // QStringLiteral alone check that the bare text is sorted the same way.
    const QString voor = QStringLiteral("connection to server at \"db.school.nl\" (10.0.0.5), "
                                        "port 5432 failed: ");
    QTest::newRow("vreemde CA") << voor + "SSL error: certificate verify failed\nQPSQL: Unable "
                                          "to connect"
                                << S::Certificaat;
    // A host-name mismatch counts as Certificaat, just like an unknown CA, and not as Geweigerd.
    QTest::newRow("andere naam")
        << voor + "server certificate for \"localhost\" (and 1 other name) does not match host "
                  "name \"127.0.0.1\""
        << S::Certificaat;
    QTest::newRow("CA ontbreekt")
        << voor + "root certificate file \"/etc/zoruduzu/ca.crt\" does not exist\nEither "
                  "provide the file, use the system's trusted roots with sslrootcert=system, "
                  "or change sslmode to disable server certificate verification."
        << S::Certificaat;
    QTest::newRow("wachtwoord") << voor + "FATAL:  password authentication failed for user "
                                          "\"juf_anna\""
                                << S::Wachtwoord;
    // A password that is missing falls under Wachtwoord, the same as a wrong one.
    QTest::newRow("geen wachtwoord") << voor + "fe_sendauth: no password supplied" << S::Wachtwoord;
    QTest::newRow("onversleuteld")
        << voor + "FATAL:  no pg_hba.conf entry for host \"10.0.0.9\", user \"zoruduzu\", "
                  "database \"zoruduzu\", no encryption"
        << S::Geweigerd;
    QTest::newRow("server zonder TLS") << QStringLiteral("server does not support SSL, but SSL "
                                                         "was required")
                                       << S::Geweigerd;
    // An unknown role is Geweigerd, not Wachtwoord, even though it too names the user.
    QTest::newRow("rol bestaat niet")
        << voor + "FATAL:  role \"juf_bea\" does not exist" << S::Geweigerd;
    QTest::newRow("server uit") << voor + "Connection refused\n\tIs the server running on that "
                                          "host and accepting TCP/IP connections?"
                                << S::Onbereikbaar;
    QTest::newRow("onbekende naam") << QStringLiteral("could not translate host name "
                                                      "\"db.school.nl\" to address: Name or "
                                                      "service not known")
                                    << S::Onbereikbaar;
    // A timeout is sorted with the refused and unresolvable cases as Onbereikbaar.
    QTest::newRow("te traag") << voor + "timeout expired" << S::Onbereikbaar;
    // Any text that none of the patterns match must fall through to Anders.
    QTest::newRow("iets anders") << QStringLiteral("out of memory") << S::Anders;
}

void tst_Verbindingsfout::soort()
{
    QFETCH(QString, melding);
    QFETCH(Verbindingsfout::Soort, soort);
    QCOMPARE(Verbindingsfout::Van(melding), soort);
}

void tst_Verbindingsfout::uitlegIsNederlandsEnZonderDeMelding()
{
    // verwacht[i] is the fragment expected for meldingen[i]. The loop walks both lists up to
    // meldingen.size(), so they must keep the same length and order.
    const QStringList verwacht{QStringLiteral("certificaat"), QStringLiteral("wachtwoord"),
                               QStringLiteral("laat deze verbinding niet toe"),
                               QStringLiteral("niet bereikbaar")};
    const QStringList meldingen{
        QStringLiteral("SSL error: certificate verify failed"),
        QStringLiteral("FATAL:  password authentication failed for user \"x\""),
        QStringLiteral("FATAL:  no pg_hba.conf entry for host \"h\""),
        QStringLiteral("Connection refused")};
    for (int i = 0; i < meldingen.size(); ++i) {
        const QString uitleg = Verbindingsfout::Uitleg(meldingen[i]);
        QVERIFY2(uitleg.contains(verwacht[i]), qPrintable(uitleg));
        // These two checks make sure none of the driver's own wording leaks into the text a
        // teacher sees.
        QVERIFY(!uitleg.contains(QLatin1String("FATAL")));
        QVERIFY(!uitleg.contains(QLatin1String("SSL error")));
    }
}

// Only plain functions are tested here, so no application object is created.
QTEST_APPLESS_MAIN(tst_Verbindingsfout)
#include "tst_Verbindingsfout.moc"
