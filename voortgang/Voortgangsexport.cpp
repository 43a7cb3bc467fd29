/*
 * Writes answers to a CSV file through a QSaveFile, so the target is replaced only when commit
 * succeeds. NaarBestandVan looks up a child's id by name and hands the export to NaarBestand.
 * Every failure returns false with a Dutch reason in fout.
 */
#include "voortgang/Voortgangsexport.h"

#include "voortgang/Kindnaam.h"
#include "voortgang/Nederlands.h"
#include "voortgang/Voortgangslezer.h"

#include <QSaveFile>

bool Voortgangsexport::NaarBestand(const Opslaginstellingen& instellingen, const QString& pad,
                                   QString& fout, std::optional<qint64> kind,
                                   std::optional<qint64> klas)
{
    QSaveFile bestand(pad);
    // The file is opened before the store is read, so a path that cannot be written fails without
    // any database work.
    if (!bestand.open(QIODevice::WriteOnly)) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2")
                   .arg(pad, Nederlands::Bestandsfout(pad, bestand.error()));
        return false;
    }
    Voortgangslezer lezer(instellingen);
    // The class filter is set before the export, so a missing kind exports every answer of that
    // class.
    lezer.KiesKlas(klas);
    if (!lezer.Exporteer(bestand, kind)) {
        // Drops the partly written file, so any existing file at pad stays as it was.
        bestand.cancelWriting();
        fout = QStringLiteral("de antwoorden konden niet gelezen worden uit %1: %2")
                   .arg(lezer.Beschrijving(), lezer.Uitleg());
        return false;
    }
    // commit can still fail after every line was written, for example when the temporary file
    // cannot take the target's place.
    if (!bestand.commit()) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2")
                   .arg(pad, Nederlands::Bestandsfout(pad, bestand.error()));
        return false;
    }
    return true;
}

bool Voortgangsexport::NaarBestandVan(const Opslaginstellingen& instellingen, const QString& pad,
                                      const QString& naam, QString& fout)
{
    Voortgangslezer lezer(instellingen);
    const auto kinderen = lezer.Kinderen();
    if (!kinderen) {
        fout = QStringLiteral("de antwoorden konden niet gelezen worden uit %1: %2")
                   .arg(lezer.Beschrijving(), lezer.Fout());
        return false;
    }
    // Both sides are compared by Kindnaam::Sleutel. The first child whose key matches is exported,
    // with no class filter.
    const QString sleutel = Kindnaam::Sleutel(naam);
    for (const Voortgangslezer::Kind& kind : *kinderen)
        if (Kindnaam::Sleutel(kind.Naam) == sleutel)
            return NaarBestand(instellingen, pad, fout, kind.Id);
    // The message shows the name as Kindnaam::Schoon cleans it, not as it was typed.
    fout = QStringLiteral("er is geen kind met de naam %1").arg(Kindnaam::Schoon(naam));
    return false;
}
