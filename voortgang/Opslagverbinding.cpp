#include "voortgang/Opslagverbinding.h"

#include "voortgang/Opslagschema.h"
#include "voortgang/Sqlopdracht.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Sqlopdracht::Voer;

namespace
{

QString NieuweNaam()
{
    static QAtomicInteger<int> volgnummer;
    return QStringLiteral("zoruduzu-voortgang-%1").arg(volgnummer.fetchAndAddRelaxed(1));
}

// Children's answers are for the teacher alone: the file, its journal and, when it is the
// program's own, its folder are the user's only, also when an earlier version made them wider.
constexpr QFileDevice::Permissions AlleenGebruiker =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void MaakAlleenVoorGebruiker(const QString& bestand)
{
    // Made here rather than by SQLite, so that it never exists with the umask's wider mode.
    const int fd = ::open(QFile::encodeName(bestand).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

void Vernauw(const QString& bestand)
{
    for (const char* bij : {"", "-wal", "-shm"}) {
        const QString pad = bestand + QLatin1String(bij);
        if (QFileInfo::exists(pad) && (QFile::permissions(pad) & ~AlleenGebruiker))
            QFile::setPermissions(pad, AlleenGebruiker);
    }
}

// A value in libpq's connection string: quoted, for a path may hold blanks.
QString Conninfowaarde(QString waarde)
{
    waarde.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    waarde.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + waarde + QLatin1Char('\'');
}

} // namespace

Opslagverbinding::Opslagverbinding(const Opslaginstellingen& instellingen, Doel doel,
                                   int bezigWachttijdMs)
    : Instellingen(instellingen), Gebruik(doel), BezigWachttijd(bezigWachttijdMs),
      Naam(NieuweNaam())
{
}

Opslagverbinding::~Opslagverbinding()
{
    Sluit();
    Verbinding = QSqlDatabase();
    QSqlDatabase::removeDatabase(Naam);
}

QString Opslagverbinding::SqliteBestand() const
{
    return Instellingen.Bestand.isEmpty() ? Opslaginstellingen::StandaardBestand()
                                          : Instellingen.Bestand;
}

bool Opslagverbinding::IsOpen() const
{
    return Verbinding.isValid() && Verbinding.isOpen();
}

void Opslagverbinding::Sluit()
{
    if (Verbinding.isValid())
        Verbinding.close();
}

bool Opslagverbinding::Open()
{
    if (IsOpen())
        return true;
    LaatsteFout.clear();
    GeenBestand = false;
    return IsSqlite() ? OpenSqlite() : OpenPostgresql();
}

bool Opslagverbinding::OpenSqlite()
{
    const QString bestand = SqliteBestand();
    if (Gebruik == Doel::Lezen && !QFileInfo::exists(bestand)) {
        GeenBestand = true;
        return false;
    }
    const QString map = QFileInfo(bestand).absolutePath();
    if (!QDir().mkpath(map)) {
        LaatsteFout = QStringLiteral("kan de map %1 niet maken").arg(map);
        return false;
    }
    // Only the program's own folder: a file named in the settings may lie in a shared one.
    if (map == QFileInfo(Opslaginstellingen::StandaardBestand()).absolutePath())
        QFile::setPermissions(map, AlleenGebruiker | QFileDevice::ExeOwner);
    MaakAlleenVoorGebruiker(bestand);
    if (!Verbinding.isValid())
        Verbinding = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Naam);
    Verbinding.setDatabaseName(bestand);
    Verbinding.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BezigWachttijd));
    // Twice at most: a corrupt file set aside, then the fresh one.
    for (int poging = 0; poging < 2; ++poging) {
        QSqlError fout;
        if (!Verbinding.open()) {
            fout = Verbinding.lastError();
        } else if (Voer(Verbinding, QStringLiteral("PRAGMA journal_mode=WAL"), fout) &&
                   // In WAL a commit is safe from a killed program at once; only a power
                   // cut may take the last ones.
                   Voer(Verbinding, QStringLiteral("PRAGMA synchronous=NORMAL"), fout)) {
            Vernauw(bestand);
            if (Opslagschema::Bereid(Verbinding, true, fout))
                return true;
        }
        LaatsteFout = fout.text();
        Verbinding.close();
        if (!IsKapot(fout) || Gebruik == Doel::Lezen || !ZetApart())
            return false;
    }
    return false;
}

bool Opslagverbinding::OpenPostgresql()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        LaatsteFout = QStringLiteral(
            "het PostgreSQL-stuurprogramma van Qt ontbreekt (pakket libqt6sql6-psql)");
        return false;
    }
    if (!Verbinding.isValid())
        Verbinding = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Naam);
    Verbinding.setHostName(Instellingen.Host);
    if (Instellingen.Poort > 0)
        Verbinding.setPort(Instellingen.Poort);
    Verbinding.setDatabaseName(Instellingen.Database);
    Verbinding.setUserName(Instellingen.Gebruiker);
    Verbinding.setPassword(Instellingen.Wachtwoord);
    // A server that is gone is noticed within seconds, not after the system's TCP timeouts.
    QString opties = QStringLiteral(
        "connect_timeout=5;application_name=zoruduzu;keepalives_idle=10;keepalives_interval=5;"
        "keepalives_count=3");
    const QString sslmodus = Instellingen.Sslmodus();
    if (!sslmodus.isEmpty())
        opties += QStringLiteral(";sslmode=") + sslmodus;
    if (!Instellingen.Sslwortel.isEmpty())
        opties += QStringLiteral(";sslrootcert=") + Conninfowaarde(Instellingen.Sslwortel);
    Verbinding.setConnectOptions(opties);
    if (!Verbinding.open()) {
        LaatsteFout = Verbinding.lastError().text();
        return false;
    }
    QSqlError fout;
    // Which rights this role has on tables that exist; a missing table counts as allowed,
    // for the owner makes it.
    QSqlQuery rechten(Verbinding);
    if (!rechten.exec(QStringLiteral(
            "SELECT coalesce(has_table_privilege(a, 'INSERT'), true), "
            "coalesce(has_table_privilege(a, 'SELECT'), true), "
            "coalesce(has_table_privilege(v, 'SELECT'), true) FROM (SELECT "
            "to_regclass('zoruduzu_antwoord') AS a, to_regclass('zoruduzu_versie') AS v) AS r")) ||
        !rechten.next()) {
        LaatsteFout = rechten.lastError().text();
        Verbinding.close();
        return false;
    }
    ViaFunctieSchrijven = !rechten.value(0).toBool();
    ViaFunctieLezen = !rechten.value(1).toBool();
    const bool versieLeesbaar = rechten.value(2).toBool();
    rechten.finish();
    // A role that may not even read the version cannot bring the tables up to date: the
    // administrator's script does, with the program's own steps.
    if (!versieLeesbaar || Opslagschema::Bereid(Verbinding, false, fout))
        return true;
    LaatsteFout = fout.text();
    Verbinding.close();
    return false;
}

bool Opslagverbinding::IsKapot(const QSqlError& fout)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB, with or without an extended code.
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal) & 0xff;
    return getal && (code == 11 || code == 26);
}

void Opslagverbinding::NaFout(const QSqlError& fout)
{
    LaatsteFout = fout.text();
    Sluit();
    if (IsSqlite() && Gebruik == Doel::Schrijven && IsKapot(fout))
        ZetApart();
}

bool Opslagverbinding::ZetApart()
{
    const QString bestand = SqliteBestand();
    const QString stempel =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString doel = QStringLiteral("%1.kapot-%2").arg(bestand, stempel);
    for (int n = 2; QFileInfo::exists(doel) || QFileInfo::exists(doel + QStringLiteral("-wal"));
         ++n)
        doel = QStringLiteral("%1.kapot-%2-%3").arg(bestand, stempel).arg(n);
    // The journal goes along: left beside a fresh file, SQLite would replay it into it.
    if (!QFile::rename(bestand, doel)) {
        LaatsteFout += QStringLiteral("; kan %1 niet opzij zetten").arg(bestand);
        return false;
    }
    for (const char* bij : {"-wal", "-shm"})
        if (QFileInfo::exists(bestand + QLatin1String(bij)))
            QFile::rename(bestand + QLatin1String(bij), doel + QLatin1String(bij));
    ApartGezet = doel;
    return true;
}
