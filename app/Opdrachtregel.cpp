#include "app/Opdrachtregel.h"

Opdrachtregel Opdrachtregel::Lees(const QStringList& argumenten)
{
    Opdrachtregel uit;
    bool voortgang = false, csv = false, nieuw = false;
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
                uit.Bestand = a.mid(6);
            }
            if (uit.Bestand.isEmpty())
                return fout(QStringLiteral("--csv zonder bestand"));
        } else {
            return fout(QStringLiteral("onbekend: %1").arg(a));
        }
    }
    if (csv && !voortgang)
        return fout(QStringLiteral("--csv hoort bij --voortgang"));
    if (nieuw && !voortgang)
        return fout(QStringLiteral("--nieuw-wachtwoord hoort bij --voortgang"));
    if (nieuw && csv)
        return fout(QStringLiteral("--nieuw-wachtwoord en --csv gaan niet samen"));
    uit.Opdracht = nieuw       ? Soort::NieuwWachtwoord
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
    return VraagtCsv(argumenten) || argumenten.contains(QStringLiteral("--nieuw-wachtwoord"));
}

QString Opdrachtregel::Gebruik()
{
    return QStringLiteral("gebruik: zoruduzu                         de spelletjes\n"
                          "         zoruduzu --voortgang             het overzicht van de "
                          "antwoorden\n"
                          "         zoruduzu --voortgang --csv BESTAND  alle antwoorden in een "
                          "CSV-bestand\n"
                          "         zoruduzu --voortgang --nieuw-wachtwoord  een nieuw "
                          "wachtwoord voor het overzicht\n"
                          "Het overzicht en de export vragen het wachtwoord van de leerkracht.\n");
}
