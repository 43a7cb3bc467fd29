#include "Testopslag.h"
#include "voortgang/Antwoordschrijver.h"
#include "voortgang/Opslagverbinding.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Doel = Opslagverbinding::Doel;
Q_DECLARE_METATYPE(Opslagverbinding::Doel)

// The children's answers are the user's alone: the SQLite file, its journal files and the
// program's data folder, after a first run and after opening a store an earlier version made
// with wider modes.
class tst_Bestandsrechten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alleenDeGebruiker_data();
    void alleenDeGebruiker();
    void eigenBestandElders();

private:
    QTemporaryDir Map;
};

namespace
{

constexpr auto Bestand = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto MapRechten = Bestand | QFileDevice::ExeOwner;
constexpr auto Breed = Bestand | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The owner's, group's and others' bits alone (Qt also reports the user's as ReadUser...).
QFileDevice::Permissions Rechten(const QString& pad)
{
    return QFile::permissions(pad) &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

void SchrijfEen(Opslagverbinding& verbinding)
{
    Antwoordrecord r = Testopslag::Antwoord(3, 4, true);
    QSqlError fout;
    QVERIFY2(Antwoordschrijver::Schrijf(verbinding, {{QStringLiteral("Piet"), 1000, r}}, fout),
             qPrintable(fout.text()));
}

} // namespace

void tst_Bestandsrechten::initTestCase()
{
    QVERIFY(Map.isValid());
    // The program's own data folder, under this test's.
    qputenv("XDG_DATA_HOME", Map.filePath(QStringLiteral("data")).toLocal8Bit());
}

void tst_Bestandsrechten::alleenDeGebruiker_data()
{
    QTest::addColumn<bool>("eerderBreed");
    QTest::addColumn<Doel>("doel");
    QTest::newRow("eerste keer, schrijver") << false << Doel::Schrijven;
    QTest::newRow("ouder breed bestand, schrijver") << true << Doel::Schrijven;
    QTest::newRow("ouder breed bestand, lezer") << true << Doel::Lezen;
}

void tst_Bestandsrechten::alleenDeGebruiker()
{
    QFETCH(bool, eerderBreed);
    QFETCH(Doel, doel);
    const QString bestand = Opslaginstellingen::StandaardBestand();
    const QString map = QFileInfo(bestand).absolutePath();
    QVERIFY(QDir(map).removeRecursively());
    const Opslaginstellingen instellingen; // the default place
    if (eerderBreed) {
        // As an earlier version left it: made under the usual umask, journal files still there.
        QVERIFY(QDir().mkpath(map));
        {
            Opslagverbinding verbinding(instellingen, Doel::Schrijven);
            QVERIFY(verbinding.Open());
            SchrijfEen(verbinding);
            // Kept open: SQLite removes the journal files when the last connection closes.
            for (const char* bij : {"", "-wal", "-shm"})
                QVERIFY(QFile::setPermissions(bestand + QLatin1String(bij), Breed));
            QVERIFY(QFile::setPermissions(map, MapRechten | QFileDevice::ReadGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther));
            Opslagverbinding nogEen(instellingen, doel);
            QVERIFY(nogEen.Open());
            for (const char* bij : {"", "-wal", "-shm"})
                QCOMPARE(Rechten(bestand + QLatin1String(bij)), Bestand);
            QCOMPARE(Rechten(map), MapRechten);
        }
        return;
    }
    Opslagverbinding verbinding(instellingen, doel);
    QVERIFY(verbinding.Open());
    SchrijfEen(verbinding);
    QCOMPARE(Rechten(map), MapRechten);
    for (const char* bij : {"", "-wal", "-shm"}) {
        QVERIFY(QFileInfo::exists(bestand + QLatin1String(bij)));
        QCOMPARE(Rechten(bestand + QLatin1String(bij)), Bestand);
    }
}

void tst_Bestandsrechten::eigenBestandElders()
{
    // A file named in the settings gets the user's modes; its folder, maybe shared, is left.
    QTemporaryDir gedeeld;
    QVERIFY(QFile::setPermissions(gedeeld.path(),
                                  MapRechten | QFileDevice::ReadOther | QFileDevice::ExeOther));
    Opslaginstellingen instellingen;
    instellingen.Bestand = gedeeld.filePath(QStringLiteral("klas.sqlite"));
    Opslagverbinding verbinding(instellingen, Doel::Schrijven);
    QVERIFY(verbinding.Open());
    SchrijfEen(verbinding);
    QCOMPARE(Rechten(instellingen.Bestand), Bestand);
    QCOMPARE(Rechten(gedeeld.path()), MapRechten | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

QTEST_GUILESS_MAIN(tst_Bestandsrechten)
#include "tst_Bestandsrechten.moc"
