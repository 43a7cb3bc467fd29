/*
 * Sets up one screen of the diploma road: its object name, title and font, with its coloured
 * gradient area as the central widget.
 */
#include "diploma/Tafelvenster.h"

#include "basis/Achtergrondvlak.h"
#include "basis/Opmaak.h"

#include <QMainWindow>

namespace Tafelvenster
{

void Richt(QMainWindow& venster, Achtergrondvlak* vlak, const char* naam, const QString& titel,
           quint32 grond, const std::vector<Besturing>& indeling)
{
    venster.setObjectName(QLatin1String(naam));
    venster.setWindowTitle(QStringLiteral("   ZORUDUZU : ") + titel);
    venster.setFont(QFont(QStringLiteral("Arial"), 12));
    vlak->setObjectName("Vlak");
    vlak->ZetKleur(grond);
    vlak->ZetVerloop(true);
    // The area becomes the central widget before the layout is applied to its design area.
    venster.setCentralWidget(vlak);
    Opmaak::PasToe(vlak->Ontwerp(), indeling);
}

} // namespace Tafelvenster
