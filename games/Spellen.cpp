#include "games/Spellen.h"

#include "exercise/frmOefening.h"

frmOefening* MaakSpel(int, const Diensten& diensten)
{
    return new frmOefening(diensten);
}
