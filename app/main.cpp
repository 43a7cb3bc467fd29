#include "app/Leraarsopdracht.h"
#include "app/Opdrachtregel.h"
#include "app/Opstartmerken.h"
#include "app/Programmastart.h"
#include "app/Tafelbron.h"
#include "app/Toepassing.h"
#include "basis/BerichtVenster.h"
#include "basis/KlokToeval.h"
#include "diploma/Printafdruk.h"
#include "games/Spellen.h"
#include "music/Geluidsopstart.h"
#include "music/Klankmodule.h"
#include "toegang/Wachtwoordslot.h"
#include "voortgang/Leraarsdeur.h"
#include "voortgang/Naamsuggesties.h"
#include "spraak/VoorleesMeldingen.h"
#include "spraak/Voorleesinstelling.h"
#include "spraak/Voorlezer.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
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

// zoruduzu --voortgang --csv BESTAND, --voortgang --nieuw-wachtwoord and --voortgang
// --bijwerken: for a school's scripts and the owner of the computer, no window, no display
// needed.
int ZonderVenster(int argc, char* argv[])
{
    QCoreApplication toepassing(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZORUDUZU"));
    const Opdrachtregel opdracht = Opdrachtregel::Lees(Argumenten(argc, argv));
    const Opslaginstellingen instellingen = Instellingen();
    const std::unique_ptr<Wachtwoordslot> slot = Leraarsdeur::SlotVoor(instellingen);
    switch (opdracht.Opdracht) {
    case Opdrachtregel::Soort::Csv:
        return Leraarsopdracht::Exporteer(instellingen, *slot, opdracht.Bestand, opdracht.Naam);
    case Opdrachtregel::Soort::NieuwWachtwoord:
        return Leraarsopdracht::NieuwWachtwoord(*slot);
    case Opdrachtregel::Soort::Bijwerken:
        return Leraarsopdracht::Bijwerken(instellingen);
    default:
        std::fprintf(stderr, "zoruduzu: %s\n%s", qPrintable(opdracht.Melding),
                     qPrintable(Opdrachtregel::Gebruik()));
        return 2;
    }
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
    if (Opdrachtregel::ZonderVenster(argumenten))
        return ZonderVenster(argc, argv);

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
    case Opdrachtregel::Soort::NieuwWachtwoord:
    case Opdrachtregel::Soort::Bijwerken:
        std::fprintf(stderr, "zoruduzu: %s\n%s", qPrintable(opdracht.Melding),
                     qPrintable(Opdrachtregel::Gebruik()));
        return 2;
    case Opdrachtregel::Soort::Voortgang: {
        // The password first; the overview closes itself (and the program) when it locks.
        Leraarsdeur deur(Instellingen());
        frmVoortgang* overzicht = deur.Open();
        if (!overzicht)
            return 1;
        overzicht->showMaximized();
        return toepassing->exec();
    }
    case Opdrachtregel::Soort::Spelen:
        break;
    }

    const Opslaginstellingen instellingen = Instellingen();
    // Every judged answer of a child who typed a name; it outlives the screens that feed it.
    Voortgangsopslag opslag(instellingen);
    KlokToeval toeval;
    BerichtVenster vensters;
    // "voorlezen" as the child left it; the voice loads on its own thread, only when the
    // switch is on, and after the first window.
    Voorlezer voorlezer(geluid->Spraak());
    voorlezer.ZetBeginstand(Voorleesinstelling::Lees());
    QObject::connect(&voorlezer, &Voorlezer::Omgezet, &Voorleesinstelling::Bewaar);
    VoorleesMeldingen berichten(vensters, voorlezer);
    Toepassing zoruduzu(
        geluid->Speler(), toeval, berichten, *geluid, opslag, [] { QCoreApplication::quit(); },
        MaakSpel);
    zoruduzu.ZetVoorlezer(&voorlezer);
    // The teacher's side, behind her password.
    Leraarsdeur deur(instellingen);
    zoruduzu.ZetOverzichtmaker([&deur] { return deur.Open(); });
    zoruduzu.ZetMenuhaak([instellingen](QWidget& menu) {
        Naamsuggesties::Koppel(menu.findChild<QLineEdit*>(QStringLiteral("txtNaam")), instellingen);
    });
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
    Printafdruk afdruk;
    Tafelbron tafelbron(zoruduzu.Kinderen(), instellingen);
    zoruduzu.ZetTafelgegevens(tafelbron, afdruk);
    zoruduzu.Start();
    Opstartmerken::Merk("splash built and shown");
    return toepassing->exec();
}
