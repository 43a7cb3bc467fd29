// The progress store's settings file (zoruduzu.conf) as the program reads it: any text a
// parent, a school's administrator or a broken disk put there. Whatever it holds, the
// settings stay in range, and a password written in the file shows up nowhere: not in a
// setting, not in the remarks that go to stderr.
//
// Input: the file's text. A group [voortgang] with a password comes before it, so that every
// input has one.
#include "voortgang/Opslaginstellingen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void Fout(const char* wat, const QString& waarde = {})
{
    std::fprintf(stderr, "%s: \"%s\"\n", wat, qPrintable(waarde));
    std::abort();
}

const QByteArray Wachtwoord("Wachtwoord8Zx3q");

bool IsGetrimd(const QString& tekst)
{
    return tekst == tekst.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    // QSettings wants an application object for its text codec and its file locks.
    static int argc = 1;
    static char naam[] = "fuzz_Opslaginstellingen";
    static char* argv[] = {naam, nullptr};
    static QCoreApplication toepassing(argc, argv);

    const QByteArray inhoud(reinterpret_cast<const char*>(data), qsizetype(grootte));
    if (inhoud.contains(Wachtwoord))
        return 0;
    const Opslaginstellingen uit =
        Opslaginstellingen::UitTekst("[voortgang]\npassword=" + Wachtwoord + "\n" + inhoud);

    if (uit.Poort < 0 || uit.Poort > 65535)
        Fout("a port out of range", QString::number(uit.Poort));
    for (const QString* veld : {&uit.Host, &uit.Database, &uit.Gebruiker, &uit.Bestand,
                                &uit.Versleuteling, &uit.Sslwortel, &uit.Klas}) {
        if (!IsGetrimd(*veld))
            Fout("a setting with blanks around it", *veld);
        if (veld->contains(QLatin1String(Wachtwoord)))
            Fout("the password read into a setting", *veld);
    }
    if (!uit.Wachtwoord.isEmpty())
        Fout("a password read from the file", uit.Wachtwoord);
    // What goes into libpq's connection string cannot carry another option with it.
    if (uit.Sslwortel.contains(QLatin1Char(';')) || uit.Sslmodus().contains(QLatin1Char(' ')) ||
        uit.Sslmodus().contains(QLatin1Char(';')))
        Fout("an option that smuggles in another", uit.Sslwortel + uit.Sslmodus());
    if (uit.Opmerkingen.contains(QLatin1String(Wachtwoord)))
        Fout("the password in the remarks", uit.Opmerkingen);
    if (uit.Beschrijving().contains(QLatin1String(Wachtwoord)))
        Fout("the password in the description", uit.Beschrijving());
    // Every remark is one of the known kinds, one line each.
    const QStringList soorten = {QStringLiteral("engine="), QStringLiteral("port="),
                                 QStringLiteral("sslmode="), QStringLiteral("sslrootcert="),
                                 QStringLiteral("password wordt niet gelezen")};
    if (!uit.Opmerkingen.isEmpty())
        for (const QString& regel : uit.Opmerkingen.split(QLatin1Char('\n')))
            if (std::none_of(soorten.begin(), soorten.end(),
                             [&regel](const QString& soort) { return regel.startsWith(soort); }))
                Fout("a remark of no known kind", regel);
    return 0;
}
