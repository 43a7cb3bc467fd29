#pragma once

#include "exercise/Diensten.h"

class frmOefening;

// Creates the game screen of game 1 .. 6 (frmPlommel1 .. frmPlommel6), loaded and ready,
// but not yet shown. The screen deletes itself when closed.
frmOefening* MaakSpel(int nummer, const Diensten& diensten);
