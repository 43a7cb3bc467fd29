#include "voortgang/Opschrift.h"

#include <QLabel>

namespace Opschrift
{

// Builds a bold, named label whose mnemonic moves keyboard focus to its buddy `maatje`.
QLabel* Maak(const QString& tekst, QWidget* maatje, const char* naam)
{
    auto* label = new QLabel(tekst);
    label->setObjectName(QLatin1String(naam));
    label->setBuddy(maatje);
    QFont letter = label->font();
    letter.setBold(true);
    label->setFont(letter);
    return label;
}

} // namespace Opschrift
