#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// One connection to the progress store, for the one thread that made it. Opening brings the
// tables up to date. A writer that finds the SQLite file corrupt sets it aside under a new
// name, never overwriting it, and starts a fresh one; a reader only reports it, and does
// not create a file that is not there.
class Opslagverbinding
{
public:
    enum class Doel { Schrijven, Lezen };

    Opslagverbinding(const Opslaginstellingen& instellingen, Doel doel,
                     int bezigWachttijdMs = 2000);
    ~Opslagverbinding();
    Opslagverbinding(const Opslagverbinding&) = delete;
    Opslagverbinding& operator=(const Opslagverbinding&) = delete;

    // Opens when not open. False with Fout() when the store cannot be used now; for a
    // reader also when the SQLite file does not exist yet (Ontbreekt()).
    bool Open();
    void Sluit();
    bool IsOpen() const;
    bool Ontbreekt() const { return GeenBestand; }
    bool IsSqlite() const { return Instellingen.Soort == Opslaginstellingen::Motor::Sqlite; }
    QSqlDatabase& Db() { return Verbinding; }
    QString Fout() const { return LaatsteFout; }
    // Where the last corrupt file was set aside; empty when none was.
    QString Apart() const { return ApartGezet; }
    QString SqliteBestand() const;
    // On a school's server, a role without rights on the tables (the children's machines)
    // stores and reads one child's answers through the store's functions instead.
    bool SchrijftViaFunctie() const { return ViaFunctieSchrijven; }
    bool LeestViaFunctie() const { return ViaFunctieLezen; }
    // The class of this machine (Opslaginstellingen::Klas).
    QString Klas() const { return Instellingen.Klas; }

    // After a failed statement: closes the connection, so the next Open starts anew, and a
    // writer sets a corrupt file aside.
    void NaFout(const QSqlError& fout);
    // SQLite's own codes for a file that is no database or is damaged.
    static bool IsKapot(const QSqlError& fout);

private:
    bool OpenSqlite();
    bool OpenPostgresql();
    bool ZetApart();

    Opslaginstellingen Instellingen;
    Doel Gebruik;
    int BezigWachttijd;
    QString Naam;
    QSqlDatabase Verbinding;
    QString LaatsteFout;
    QString ApartGezet;
    bool GeenBestand = false;
    bool ViaFunctieSchrijven = false;
    bool ViaFunctieLezen = false;
};
