#pragma once

#include "exercise/Antwoordrecord.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Opslagschema.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

// The store's tests run on both engines: an SQLite file of their own, and a database of
// their own on the throwaway PostgreSQL server that CTest starts (tests/voortgang/postgres.sh,
// its folder named in the file $ZRD_PG_PAD).
namespace Testopslag
{

inline void Motoren()
{
    QTest::addColumn<bool>("postgresql");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

// The socket folder of the test server.
inline QString PostgresMap()
{
    QFile pad(qEnvironmentVariable("ZRD_PG_PAD"));
    if (!pad.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(pad.readAll()).trimmed();
}

// Runs one statement as the server's superuser in database `db`.
inline bool Beheer(const QString& map, const QString& db, const QString& sql,
                   QString* fout = nullptr)
{
    bool goed = false;
    {
        QSqlDatabase beheer =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("beheer"));
        beheer.setHostName(map);
        beheer.setDatabaseName(db);
        beheer.setUserName(QStringLiteral("zoruduzu"));
        goed = beheer.open();
        QSqlQuery opdracht(beheer);
        goed = goed && opdracht.exec(sql);
        if (!goed && fout)
            *fout = beheer.lastError().text() + opdracht.lastError().text();
        beheer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("beheer"));
    return goed;
}

// Settings for a store of its own: a new SQLite file in `map`, or a new database on the
// PostgreSQL server in `pgmap`.
inline Opslaginstellingen Nieuw(bool postgresql, const QString& map, QString pgmap = QString())
{
    static QAtomicInteger<int> volgnummer;
    const int n = volgnummer.fetchAndAddRelaxed(1);
    Opslaginstellingen instellingen;
    if (!postgresql) {
        instellingen.Bestand = QStringLiteral("%1/voortgang-%2.sqlite").arg(map).arg(n);
        return instellingen;
    }
    if (pgmap.isEmpty())
        pgmap = PostgresMap();
    instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
    instellingen.Host = pgmap;
    instellingen.Gebruiker = QStringLiteral("zoruduzu");
    instellingen.Database = QStringLiteral("t_%1_%2_%3")
                                .arg(QCoreApplication::applicationName().toLower())
                                .arg(QCoreApplication::applicationPid())
                                .arg(n);
    QString fout;
    if (!Beheer(pgmap, QStringLiteral("postgres"),
                QStringLiteral("CREATE DATABASE %1").arg(instellingen.Database), &fout))
        qWarning("database %s niet gemaakt: %s", qPrintable(instellingen.Database),
                 qPrintable(fout));
    return instellingen;
}

inline Antwoordrecord Antwoord(int tafel, int getal, bool juist, qint64 duurMs = 2000,
                               bool deel = false, int spel = 1)
{
    Antwoordrecord r;
    r.Spel = spel;
    r.Bewerking = deel ? Antwoordrecord::Soort::Deel : Antwoordrecord::Soort::Maal;
    r.Tafel = tafel;
    r.Getal = getal;
    r.Vraag = deel ? QStringLiteral("%1 : %2").arg(getal * tafel).arg(tafel)
                   : QStringLiteral("%1 x %2").arg(getal).arg(tafel);
    r.Oplossing = QString::number(deel ? getal : getal * tafel);
    r.Antwoord = juist ? r.Oplossing : QStringLiteral("0");
    r.Juist = juist;
    r.DuurMs = duurMs;
    return r;
}

// A store of `instellingen` with its tables as the program of version `versie` made them, on a
// connection of its own, for a test to fill as that program would have, before a newer one
// opens it. The connection goes when this does (after the test's queries on it).
class OudeOpslag
{
public:
    OudeOpslag(const Opslaginstellingen& instellingen, int versie)
    {
        const bool postgresql = instellingen.Soort == Opslaginstellingen::Motor::Postgresql;
        QSqlDatabase db = QSqlDatabase::addDatabase(
            postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), Naam);
        db.setDatabaseName(postgresql ? instellingen.Database : instellingen.Bestand);
        db.setHostName(instellingen.Host);
        db.setUserName(instellingen.Gebruiker);
        QSqlError fout;
        if (!db.open())
            Fout = db.lastError().text();
        else if (!Opslagschema::Bereid(db, !postgresql, fout, versie))
            Fout = fout.text();
    }
    ~OudeOpslag()
    {
        QSqlDatabase::database(Naam, false).close();
        QSqlDatabase::removeDatabase(Naam);
    }
    OudeOpslag(const OudeOpslag&) = delete;
    OudeOpslag& operator=(const OudeOpslag&) = delete;

    bool Klaar() const { return Fout.isEmpty(); }
    QSqlDatabase Db() const { return QSqlDatabase::database(Naam, false); }
    QString Fout;

private:
    const QString Naam = QStringLiteral("oude-opslag");
};

} // namespace Testopslag
