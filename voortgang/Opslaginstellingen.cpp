/*
 * Turns the [voortgang] group of an INI file into Opslaginstellingen. Anything unusable is
 * collected as one-line Dutch remarks in Opmerkingen instead of failing. Lees looks for the file
 * (the user's before the system's), UitTekst feeds text in through a temporary file, and both end
 * in Uit. Beschrijving and Sslmodus derive display text and an SSL mode from the fields, and
 * AlsRol copies the settings under another role and password.
 */
#include "voortgang/Opslaginstellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace
{

// QSettings gives a list for a value with commas in it; a setting here is one text.
QString Tekst(const QVariant& waarde)
{
    // For example, klas=4a,4b comes back from QSettings as a list and is joined into "4a,4b"
    // again.
    if (waarde.typeId() == QMetaType::QStringList)
        return waarde.toStringList().join(QLatin1Char(',')).trimmed();
    return waarde.toString().trimmed();
}

// A value as a remark shows it: on one line, for a quoted value in the file may hold line
// breaks and other control characters.
QString OpEenRegel(QString waarde)
{
    // Line breaks, tabs and other control characters become spaces, because the remarks are later
    // joined with newlines and each one must stay on its own line.
    for (QChar& teken : waarde)
        if (teken.category() == QChar::Other_Control)
            teken = QLatin1Char(' ');
    return waarde;
}

} // namespace

Opslaginstellingen Opslaginstellingen::Uit(QSettings& instellingen)
{
    Opslaginstellingen uit;
    QStringList opmerkingen;
    instellingen.beginGroup(QStringLiteral("voortgang"));
    // Lowercased, so "PostgreSQL" also matches. An empty value or "sqlite" leaves Soort as
    // constructed; any other value is named in a remark and also leaves it alone.
    const QString motor = Tekst(instellingen.value(QStringLiteral("engine"))).toLower();
    if (motor == QLatin1String("postgresql") || motor == QLatin1String("postgres"))
        uit.Soort = Motor::Postgresql;
    else if (!motor.isEmpty() && motor != QLatin1String("sqlite"))
        opmerkingen << QStringLiteral("engine=%1 is onbekend: sqlite").arg(OpEenRegel(motor));
    uit.Host = Tekst(instellingen.value(QStringLiteral("host")));
    uit.Database = Tekst(instellingen.value(QStringLiteral("database")));
    uit.Gebruiker = Tekst(instellingen.value(QStringLiteral("user")));
    const QString poort = Tekst(instellingen.value(QStringLiteral("port")));
    if (!poort.isEmpty()) {
        bool getal = false;
        const int p = poort.toInt(&getal);
        // "5432" is kept; "0", "70000" or "abc" give a remark and leave Poort untouched.
        if (getal && p > 0 && p < 65536)
            uit.Poort = p;
        else
            opmerkingen << QStringLiteral("port=%1 is geen poort").arg(OpEenRegel(poort));
    }
    const QString modus = Tekst(instellingen.value(QStringLiteral("sslmode"))).toLower();
    static const QStringList modi{QStringLiteral("disable"),   QStringLiteral("allow"),
                                  QStringLiteral("prefer"),    QStringLiteral("require"),
                                  QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    // Only libpq's six mode names are accepted; anything else leaves Versleuteling empty, so
    // Sslmodus decides.
    if (modi.contains(modus))
        uit.Versleuteling = modus;
    else if (!modus.isEmpty())
        opmerkingen << QStringLiteral("sslmode=%1 is onbekend").arg(OpEenRegel(modus));
    const QString wortel = Tekst(instellingen.value(QStringLiteral("sslrootcert")));
    // Qt hands the options to libpq split at semicolons.
    if (wortel.contains(QLatin1Char(';')))
        opmerkingen
            << QStringLiteral("sslrootcert=%1: een pad met ; kan niet").arg(OpEenRegel(wortel));
    else
        uit.Sslwortel = wortel;
    uit.Klas = Tekst(instellingen.value(QStringLiteral("klas")));
    instellingen.endGroup();
    // A password never stands here (the file may be readable by all): whatever looks like
    // one, in any group and in any spelling, is left unread and named.
    for (const QString& sleutel : instellingen.allKeys()) {
        const QString naam = sleutel.section(QLatin1Char('/'), -1).toLower();
        if (naam.contains(QLatin1String("pass")) || naam.contains(QLatin1String("wachtwoord")))
            opmerkingen << QStringLiteral("password wordt niet gelezen (%1): een wachtwoord "
                                          "hoort niet in dit bestand; zet het in ~/.pgpass")
                               .arg(OpEenRegel(sleutel.left(60)));
    }
    // Empty when nothing was wrong.
    uit.Opmerkingen = opmerkingen.join(QLatin1Char('\n'));
    return uit;
}

Opslaginstellingen Opslaginstellingen::UitTekst(const QByteArray& tekst)
{
    // QSettings reads files only; the text goes through a file of its own.
    QTemporaryFile bestand;
    // If no temporary file can be made, the result is default settings with no remark.
    if (!bestand.open())
        return {};
    bestand.write(tekst);
    // Closing flushes the text before QSettings opens the file by name.
    bestand.close();
    QSettings instellingen(bestand.fileName(), QSettings::IniFormat);
    return Uit(instellingen);
}

QString Opslaginstellingen::Bestandspad(const QString& systeemmap)
{
    const QString gebruiker =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/zoruduzu/zoruduzu.conf");
    // The user's file wins over the system's; with neither, the path is empty and Lees returns the
    // defaults.
    if (QFileInfo(gebruiker).isFile())
        return gebruiker;
    const QString systeem = systeemmap + QStringLiteral("/zoruduzu/zoruduzu.conf");
    if (QFileInfo(systeem).isFile())
        return systeem;
    return {};
}

Opslaginstellingen Opslaginstellingen::Lees(const QString& systeemmap)
{
    const QString pad = Bestandspad(systeemmap);
    if (pad.isEmpty())
        return {};
    QSettings instellingen(pad, QSettings::IniFormat);
    Opslaginstellingen uit = Uit(instellingen);
    // The status is checked after Uit, once QSettings has read the file. trimmed drops the leading
    // newline when there were no earlier remarks.
    if (instellingen.status() != QSettings::NoError)
        uit.Opmerkingen =
            (uit.Opmerkingen + QStringLiteral("\n%1 is niet goed leesbaar").arg(pad)).trimmed();
    return uit;
}

QString Opslaginstellingen::StandaardBestand()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/voortgang.sqlite");
}

QString Opslaginstellingen::Beschrijving() const
{
    // An empty Bestand means the default file under AppDataLocation.
    if (Soort == Motor::Sqlite)
        return QStringLiteral("SQLite-bestand %1")
            .arg(Bestand.isEmpty() ? StandaardBestand() : Bestand);
    // Host "db.school", Poort 5433 and Database "rekenen" give "PostgreSQL-server
    // db.school:5433/rekenen"; a Poort of 0 leaves the port out.
    return QStringLiteral("PostgreSQL-server %1%2/%3")
        .arg(Host.isEmpty() ? QStringLiteral("(standaard)") : Host,
             Poort ? QStringLiteral(":%1").arg(Poort) : QString(), Database);
}

QString Opslaginstellingen::Sslmodus() const
{
    if (!Versleuteling.isEmpty())
        return Versleuteling;
    if (qEnvironmentVariableIsSet("PGSSLMODE"))
        return {};
    const QString host = Host.toLower();
    const bool hier = host.isEmpty() || host.startsWith(QLatin1Char('/')) ||
                      host.startsWith(QLatin1Char('@')) || host == QLatin1String("localhost") ||
                      host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
    return hier ? QString() : QStringLiteral("verify-full");
}

Opslaginstellingen Opslaginstellingen::AlsRol(const QString& rol, const QString& wachtwoord) const
{
    // A copy in which only the user and the password change.
    Opslaginstellingen als = *this;
    als.Gebruiker = rol;
    als.Wachtwoord = wachtwoord;
    return als;
}
