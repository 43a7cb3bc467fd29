/*
 * Parses the options in one pass: it sets a flag per option and takes the file and name values,
 * then checks which combinations go together and picks one command. Any error returns at once with
 * Soort::Fout and a Dutch message. --help stops the parse where it stands, winning over later
 * arguments but not over an error met before it. VraagtCsv and ZonderVenster only scan for
 * options, so they can run before Qt starts.
 */
#include "app/Opdrachtregel.h"

Opdrachtregel Opdrachtregel::Lees(const QStringList& argumenten)
{
    Opdrachtregel uit;
    bool voortgang = false, csv = false, naam = false, nieuw = false, bijwerken = false;
    // Builds a fresh result, so values read before the error do not travel with it.
    const auto fout = [](const QString& melding) {
        Opdrachtregel f;
        f.Opdracht = Soort::Fout;
        f.Melding = melding;
        return f;
    };
    for (int i = 0; i < argumenten.size(); ++i) {
        const QString& a = argumenten[i];
        if (a == QLatin1String("--voortgang")) {
            voortgang = true;
        } else if (a == QLatin1String("--nieuw-wachtwoord")) {
            nieuw = true;
        } else if (a == QLatin1String("--bijwerken")) {
            bijwerken = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            uit.Opdracht = Soort::Hulp;
            return uit;
        } else if (a == QLatin1String("--csv") || a.startsWith(QLatin1String("--csv="))) {
            if (csv)
                return fout(QStringLiteral("--csv staat er twee keer"));
            csv = true;
            if (a == QLatin1String("--csv")) {
                if (i + 1 >= argumenten.size())
                    return fout(QStringLiteral("--csv zonder bestand"));
                uit.Bestand = argumenten[++i];
            } else {
                // mid(6) skips the six characters of --csv=, so --csv=uit.csv gives uit.csv. A
                // bare --csv= leaves it empty and is refused just below.
                uit.Bestand = a.mid(6);
            }
            if (uit.Bestand.isEmpty())
                return fout(QStringLiteral("--csv zonder bestand"));
        } else if (a == QLatin1String("--naam") || a.startsWith(QLatin1String("--naam="))) {
            if (naam)
                return fout(QStringLiteral("--naam staat er twee keer"));
            naam = true;
            if (a == QLatin1String("--naam")) {
                if (i + 1 >= argumenten.size())
                    return fout(QStringLiteral("--naam zonder naam"));
                uit.Naam = argumenten[++i];
            } else {
                uit.Naam = a.mid(7);
            }
            // A name of blanks only is refused, but a name with blanks around it is kept as typed.
            if (uit.Naam.trimmed().isEmpty())
                return fout(QStringLiteral("--naam zonder naam"));
        } else {
            return fout(QStringLiteral("onbekend: %1").arg(a));
        }
    }
    // Each option must stand beside the one it belongs to: --naam X without --csv fails here even
    // with --voortgang.
    if (csv && !voortgang)
        return fout(QStringLiteral("--csv hoort bij --voortgang"));
    if (naam && !csv)
        return fout(QStringLiteral("--naam hoort bij --csv"));
    if (nieuw && !voortgang)
        return fout(QStringLiteral("--nieuw-wachtwoord hoort bij --voortgang"));
    if (nieuw && csv)
        return fout(QStringLiteral("--nieuw-wachtwoord en --csv gaan niet samen"));
    if (bijwerken && (!voortgang || csv || nieuw))
        return fout(QStringLiteral("--bijwerken hoort alleen bij --voortgang"));
    // After these checks at most one of bijwerken, nieuw and csv is set. The chain therefore only
    // chooses between that one, plain --voortgang, and playing.
    uit.Opdracht = bijwerken   ? Soort::Bijwerken
                   : nieuw     ? Soort::NieuwWachtwoord
                   : csv       ? Soort::Csv
                   : voortgang ? Soort::Voortgang
                               : Soort::Spelen;
    return uit;
}

bool Opdrachtregel::VraagtCsv(const QStringList& argumenten)
{
    for (const QString& a : argumenten)
        if (a == QLatin1String("--csv") || a.startsWith(QLatin1String("--csv=")))
            return true;
    return false;
}

bool Opdrachtregel::ZonderVenster(const QStringList& argumenten)
{
    return VraagtCsv(argumenten) || argumenten.contains(QStringLiteral("--nieuw-wachtwoord")) ||
           argumenten.contains(QStringLiteral("--bijwerken"));
}

QString Opdrachtregel::Gebruik()
{
    return QStringLiteral("gebruik: zoruduzu                         de spelletjes\n"
                          "         zoruduzu --voortgang             het overzicht van de "
                          "antwoorden\n"
                          "         zoruduzu --voortgang --csv BESTAND  alle antwoorden in een "
                          "CSV-bestand\n"
                          "         zoruduzu --voortgang --csv BESTAND --naam NAAM  die van "
                          "één kind\n"
                          "         zoruduzu --voortgang --nieuw-wachtwoord  een nieuw "
                          "wachtwoord voor het overzicht\n"
                          "         zoruduzu --voortgang --bijwerken  de tabellen maken of "
                          "bijwerken\n"
                          "Het overzicht en de export vragen het wachtwoord van de leerkracht.\n");
}
