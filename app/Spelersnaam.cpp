/*
 * Returns the typed name unchanged unless it is empty, then a fixed word.
 */
#include "app/Spelersnaam.h"

QString Spelersnaam::Uit(const QString& txtNaam)
{
    return txtNaam.isEmpty() ? QStringLiteral("vriendje") : txtNaam;
}
