#include "games/spel4/frmPlommel4.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return {
        Besturing("img01", S::Afbeelding).Op(3600, 0).Maat(8415, 8055),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
}

} // namespace

frmPlommel4::frmPlommel4(const Diensten& d, QWidget* ouder) : frmOefening(4, d, false, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("goochelaar3.gif"));
    Herstel();
}

void frmPlommel4::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}
