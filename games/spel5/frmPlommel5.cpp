#include "games/spel5/frmPlommel5.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return {
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
}

} // namespace

frmPlommel5::frmPlommel5(const Diensten& d, QWidget* ouder) : frmOefening(5, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("kasteel3.jpg"));
    Herstel();
}

void frmPlommel5::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}
