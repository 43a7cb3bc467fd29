#include "spraak/VoorleesMeldingen.h"

#include "spraak/Voorlezer.h"

void VoorleesMeldingen::Toon(QWidget* ouder, const QString& tekst, const QString& titel,
                             Icoon icoon)
{
    // The title says what the box is about ("PROFICIAT !"); a full stop ends one without a sign.
    const QString kop = titel.trimmed();
    const bool metTeken = kop.endsWith(QLatin1Char('!')) || kop.endsWith(QLatin1Char('?')) ||
                          kop.endsWith(QLatin1Char('.'));
    const QString zin = kop.isEmpty()
                            ? tekst
                            : kop + (metTeken ? QStringLiteral(" ") : QStringLiteral(". ")) + tekst;
    const int nummer = Lezer.Zeg(zin, Voorlezer::Soort::Melding);
    Boxen.Toon(ouder, tekst, titel, icoon);
    Lezer.Stop(nummer);
}
