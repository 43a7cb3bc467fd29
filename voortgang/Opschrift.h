#pragma once

#include <QString>

class QLabel;
class QWidget;

// The overview's bold heading over a part, whose Alt key takes the keyboard to `maatje`.
namespace Opschrift
{

QLabel* Maak(const QString& tekst, QWidget* maatje, const char* naam);

} // namespace Opschrift
