#include "games/spel2/frmPlommel2.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return {
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(12015, 8055).VasteRand(),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
}

} // namespace

frmPlommel2::frmPlommel2(const Diensten& d, QWidget* ouder) : frmOefening(2, d, false, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("kasteel1.jpg"));
    Herstel();
}

void frmPlommel2::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}
