/*
 * Maps a game number to a newly created game screen of the matching class.
 */
#include "games/Spellen.h"

#include "games/spel1/frmPlommel1.h"
#include "games/spel2/frmPlommel2.h"
#include "games/spel3/frmPlommel3.h"
#include "games/spel4/frmPlommel4.h"
#include "games/spel5/frmPlommel5.h"
#include "games/spel6/frmPlommel6.h"

frmOefening* MaakSpel(int nummer, const Diensten& diensten)
{
    switch (nummer) {
    case 1:
        return new frmPlommel1(diensten);
    case 2:
        return new frmPlommel2(diensten);
    case 3:
        return new frmPlommel3(diensten);
    case 4:
        return new frmPlommel4(diensten);
    case 5:
        return new frmPlommel5(diensten);
    case 6:
        return new frmPlommel6(diensten);
    }
    // Any number outside 1 .. 6 returns nullptr, so callers must check the result before using it.
    return nullptr;
}
