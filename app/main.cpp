#include "app/Opdrachtregel.h"
#include "app/Opstartmerken.h"
#include "app/Programmastart.h"
#include "app/Toepassing.h"
#include "basis/BerichtVenster.h"
#include "basis/KlokToeval.h"
#include "games/Spellen.h"
#include "music/Geluidsopstart.h"
#include "music/Klankmodule.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Voortgangsexport.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace
{

QStringList Argumenten(int argc, char* argv[])
{
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten << QFile::decodeName(argv[i]);
    return argumenten;
}

Opslaginstellingen Instellingen()
{
    const Opslaginstellingen instellingen = Opslaginstellingen::Lees();
    if (!instellingen.Opmerkingen.isEmpty())
        std::fprintf(stderr, "zoruduzu: in %s: %s\n", qPrintable(Opslaginstellingen::Bestandspad()),
                     qPrintable(instellingen.Opmerkingen));
    return instellingen;
}

// zoruduzu --voortgang --csv BESTAND: for a school's scripts, no window, no display needed.
int Exporteer(int argc, char* argv[])
{
    QCoreApplication toepassing(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    const Opdrachtregel opdracht = Opdrachtregel::Lees(Argumenten(argc, argv));
    if (opdracht.Opdracht != Opdrachtregel::Soort::Csv) {
        std::fprintf(stderr, "zoruduzu: %s\n%s", qPrintable(opdracht.Melding),
                     qPrintable(Opdrachtregel::Gebruik()));
        return 2;
    }
    QString fout;
    if (!Voortgangsexport::NaarBestand(Instellingen(), opdracht.Bestand, fout)) {
        std::fprintf(stderr, "zoruduzu: %s\n", qPrintable(fout));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    Opstartmerken::Merk("main entered (libraries loaded)");
    const QStringList argumenten = Argumenten(argc, argv);
    if (argumenten.contains(QStringLiteral("--help")) ||
        argumenten.contains(QStringLiteral("-h"))) {
        std::fputs(qPrintable(Opdrachtregel::Gebruik()), stdout);
        return 0;
    }
    if (Opdrachtregel::VraagtCsv(argumenten))
        return Exporteer(argc, argv);

    // The overview alone plays no sound; a game does, and opens it on a helper thread from
    // the first moment, while the splash is built and shown; the start tune begins as soon
    // as it is ready. The sound closes last.
    std::optional<Geluidsopstart> geluid;
    if (!argumenten.contains(QStringLiteral("--voortgang")))
        geluid.emplace(&Klankmodule::Open);

    const std::unique_ptr<QApplication> toepassing = Programmastart::MaakToepassing(argc, argv);

    // Qt has taken its own options out of argv by now.
    const Opdrachtregel opdracht = Opdrachtregel::Lees(Argumenten(argc, argv));
    switch (opdracht.Opdracht) {
    case Opdrachtregel::Soort::Hulp:
    case Opdrachtregel::Soort::Fout:
    case Opdrachtregel::Soort::Csv:
        std::fprintf(stderr, "zoruduzu: %s\n%s", qPrintable(opdracht.Melding),
                     qPrintable(Opdrachtregel::Gebruik()));
        return 2;
    case Opdrachtregel::Soort::Voortgang: {
        frmVoortgang overzicht(Instellingen());
        overzicht.showMaximized();
        return toepassing->exec();
    }
    case Opdrachtregel::Soort::Spelen:
        break;
    }

    const Opslaginstellingen instellingen = Instellingen();
    // Every judged answer of a child who typed a name; it outlives the screens that feed it.
    Voortgangsopslag opslag(instellingen);
    KlokToeval toeval;
    BerichtVenster berichten;
    Toepassing zoruduzu(
        geluid->Speler(), toeval, berichten, *geluid, opslag, [] { QCoreApplication::quit(); },
        MaakSpel);
    zoruduzu.ZetOverzichtmaker([instellingen] { return new frmVoortgang(instellingen); });
    // On the reading thread: a connection of its own, made and closed there.
    zoruduzu.ZetGeschiedenis(
        [instellingen](const QString& naam,
                       qint64 voorMs) -> std::optional<QVector<Leerstand::Gedateerd>> {
            Voortgangslezer lezer(instellingen);
            const std::optional<QList<Kindantwoord>> antwoorden = lezer.AntwoordenVan(naam, voorMs);
            if (!antwoorden)
                return std::nullopt;
            QVector<Leerstand::Gedateerd> gedateerd;
            gedateerd.reserve(antwoorden->size());
            for (const Kindantwoord& a : *antwoorden)
                gedateerd.append({a.TijdstipMs, a.Antwoord});
            return gedateerd;
        });
    zoruduzu.Start();
    Opstartmerken::Merk("splash built and shown");
    return toepassing->exec();
}
