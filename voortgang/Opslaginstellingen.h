#pragma once

#include <QString>

class QSettings;

// Where the answers go: an SQLite file of this user (the default) or a school's PostgreSQL
// server, as the settings file zoruduzu/zoruduzu.conf names it in its group [voortgang].
// A password never stands there: libpq's own password file serves.
struct Opslaginstellingen {
    enum class Motor { Sqlite, Postgresql };

    Motor Soort = Motor::Sqlite;
    QString Bestand; // the SQLite file; empty: voortgang.sqlite in the user's data folder
    QString Host;    // a name or a Unix-socket folder; empty: libpq's default
    int Poort = 0;   // 0: libpq's default
    QString Database;
    QString Gebruiker;
    // The encryption of the connection (libpq's sslmode) as the file sets it; empty: see
    // Sslmodus(). The CA that signed the server's certificate, for verify-ca/verify-full.
    QString Versleuteling;
    QString Sslwortel;
    // The class of this machine: a new child who plays here joins it, and the menu's name
    // box suggests the names of its children. Empty: none, and no names are suggested.
    QString Klas;
    // Only in memory, never read from or written to a file: the password of a role the
    // overview opens as (a teacher's own role on the server). Empty: libpq's password file.
    QString Wachtwoord;
    // What the file held that could not be used, one line each, for stderr.
    QString Opmerkingen;

    // Reads the group [voortgang] of `instellingen`. Takes any content: a value that is
    // missing, empty or makes no sense leaves the default and adds a remark.
    static Opslaginstellingen Uit(QSettings& instellingen);
    // The same for the text of a settings file.
    static Opslaginstellingen UitTekst(const QByteArray& tekst);
    // The file in force: the user's ($XDG_CONFIG_HOME/zoruduzu/zoruduzu.conf) when it is
    // there, else the system's in `systeemmap` (/etc/xdg), else none (an empty string).
    static QString Bestandspad(const QString& systeemmap = QStringLiteral("/etc/xdg"));
    // The settings in force; the defaults without a file.
    static Opslaginstellingen Lees(const QString& systeemmap = QStringLiteral("/etc/xdg"));

    // Where the SQLite file lies when Bestand is empty.
    static QString StandaardBestand();
    // The sslmode handed to libpq: the file's; else verify-full for a server reached by
    // its name or address over the network (unless PGSSLMODE says otherwise); else empty,
    // libpq's own default, for a Unix socket or this machine.
    QString Sslmodus() const;
    // The same settings, opened as the role `rol` with `wachtwoord`.
    Opslaginstellingen AlsRol(const QString& rol, const QString& wachtwoord) const;

    // One line for messages: "SQLite-bestand /pad" or "PostgreSQL-server host:poort/db".
    QString Beschrijving() const;
};
