#pragma once

#include <QStringList>

class QLineEdit;
struct Opslaginstellingen;

// The names the menu's name box may suggest: only those of the class set for this machine
// (the setting klas), never the whole school, and none without that setting. They are read
// on a thread of their own, so the menu never waits for a server.
namespace Naamsuggesties
{

// Reads the class's names and then gives them to `naamvak`; does nothing without a class.
void Koppel(QLineEdit* naamvak, const Opslaginstellingen& instellingen);
// Suggests `namen` in `naamvak` (a name as typed, case not counted; none: no suggestions).
void ZetNamen(QLineEdit* naamvak, const QStringList& namen);

} // namespace Naamsuggesties
