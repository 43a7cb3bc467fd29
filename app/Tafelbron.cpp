/*
 * Serves the diploma screens from two sources: a child's answers join the progress store's stored
 * ones with this run's, while diplomas and the teacher's test settings go through one register
 * that is made on first use. Settings cross the register as compact JSON text and are turned back
 * into objects on reading.
 */
#include "app/Tafelbron.h"

#include "app/Leerstanden.h"
#include "voortgang/Diplomaregister.h"
#include "voortgang/Voortgangslezer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <cstdio>

Tafelbron::Tafelbron(Leerstanden& kennis, const Opslaginstellingen& instellingen)
    : Kennis(kennis), Instellingen(instellingen)
{
}

Tafelbron::~Tafelbron() = default;

// Made on first need and then kept, so a road that never reads diplomas or settings never builds a
// Diplomaregister.
Diplomaregister& Tafelbron::Register()
{
    if (!Diplomas_)
        Diplomas_ = std::make_unique<Diplomaregister>(Instellingen);
    return *Diplomas_;
}

QVector<Leerstand::Gedateerd> Tafelbron::Antwoorden(const QString& naam)
{
    // The child's record of this run marks where the store's answers end.
    Kennis.Van(naam);
    QVector<Leerstand::Gedateerd> antwoorden;
    Voortgangslezer lezer(Instellingen);
    // Only stored answers before the child's first game of this run are read, so none is counted
    // twice with DezeRun; if the reader gives nothing, the result is this run's answers alone, and
    // otherwise the stored ones come first.
    if (const auto opgeslagen = lezer.AntwoordenVan(naam, Kennis.Begin(naam)))
        for (const Kindantwoord& a : *opgeslagen)
            antwoorden.append({a.TijdstipMs, a.Antwoord});
    return antwoorden + Kennis.DezeRun(naam);
}

QList<Diplomaverslag> Tafelbron::Diplomas(const QString& naam)
{
    QList<Diplomaverslag> verslagen;
    // A name with no diplomas (an empty optional) gives an empty list.
    for (const Diplomaregister::Diploma& d :
         Register().Van(naam).value_or(QList<Diplomaregister::Diploma>())) {
        Diplomaverslag v;
        v.TijdstipMs = d.TijdstipMs;
        // The settings were kept as JSON text; text that fails to parse gives an empty object to
        // UitJson.
        v.Instelling =
            Diplomainstelling::UitJson(QJsonDocument::fromJson(d.Instelling.toUtf8()).object());
        v.Juist = d.Juist;
        v.Sommen = d.Sommen;
        v.DuurMs = d.DuurMs;
        v.Geslaagd = d.Geslaagd;
        verslagen.append(v);
    }
    return verslagen;
}

void Tafelbron::BewaarDiploma(const QString& naam, const Diplomaverslag& verslag)
{
    Diplomaregister::Diploma d;
    d.TijdstipMs = verslag.TijdstipMs;
    // Compact JSON writes the settings as one line of text without indentation.
    d.Instelling = QString::fromUtf8(
        QJsonDocument(verslag.Instelling.NaarJson()).toJson(QJsonDocument::Compact));
    d.Juist = verslag.Juist;
    d.Sommen = verslag.Sommen;
    d.DuurMs = verslag.DuurMs;
    d.Geslaagd = verslag.Geslaagd;
    // The child plays on; the teacher finds the test missing from the overview.
    if (!Register().Bewaar(naam, d))
        std::fprintf(stderr, "zoruduzu: tafeldiploma niet bewaard: %s\n",
                     qPrintable(Register().Fout()));
}

Diplomainstelling Tafelbron::Toetsinstelling()
{
    // Stored under the key diplomatoets; with no value yet, the empty text parses to an empty
    // object, and UitJson is given that.
    const QString tekst = Register().Instelling(QString::fromLatin1(Sleutel)).value_or(QString());
    return Diplomainstelling::UitJson(QJsonDocument::fromJson(tekst.toUtf8()).object());
}

qint64 Tafelbron::NuMs()
{
    // Wall-clock time in milliseconds since the Unix epoch.
    return QDateTime::currentMSecsSinceEpoch();
}
