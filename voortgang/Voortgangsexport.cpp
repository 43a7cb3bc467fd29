#include "voortgang/Voortgangsexport.h"

#include "voortgang/Voortgangslezer.h"

#include <QSaveFile>

bool Voortgangsexport::NaarBestand(const Opslaginstellingen& instellingen, const QString& pad,
                                   QString& fout, std::optional<qint64> kind,
                                   std::optional<qint64> klas)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
        return false;
    }
    Voortgangslezer lezer(instellingen);
    lezer.KiesKlas(klas);
    if (!lezer.Exporteer(bestand, kind)) {
        bestand.cancelWriting();
        fout = QStringLiteral("de antwoorden konden niet gelezen worden uit %1: %2")
                   .arg(lezer.Beschrijving(), lezer.Uitleg());
        return false;
    }
    if (!bestand.commit()) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
        return false;
    }
    return true;
}
