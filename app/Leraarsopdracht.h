#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <QString>

class Wachtwoordslot;

// The teacher's work from the command line, without a window: the export behind the
// password, and a new password for a forgotten one, set by the owner of the computer.
// Messages go to stderr; the return value is the exit status.
namespace Leraarsopdracht
{

// zoruduzu --voortgang --csv BESTAND [--naam NAAM]: asks the password (Terminalwachtwoord); a
// wrong one, or none set yet, writes no file and gives 1. With `naam`, that child's answers only.
int Exporteer(const Opslaginstellingen& instellingen, Wachtwoordslot& slot, const QString& bestand,
              const QString& naam = QString());
// zoruduzu --voortgang --nieuw-wachtwoord: asks a new password twice; every answer stays.
int NieuwWachtwoord(Wachtwoordslot& slot);
// zoruduzu --voortgang --bijwerken: makes the store's tables or brings them up to date, as
// every program does when it opens the store, and reads nothing of the children: no password.
int Bijwerken(const Opslaginstellingen& instellingen);

} // namespace Leraarsopdracht
