#include "games/spel3/frmPlommel3.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return {
        Besturing("img02", S::Afbeelding).Op(0, 0).Maat(12015, 8055).VasteRand(),
        frmOefening::StartRij(),
        frmOefening::TafelGetalRij(),
        frmOefening::TafelTekstRij("lblVraag3"),
    };
}

} // namespace

frmPlommel3::frmPlommel3(const Diensten& d, QWidget* ouder) : frmOefening(3, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::KlokSpel3);
    ZetOpeningsprent("img02", QStringLiteral("kasteel2.jpg"));
    Herstel();
}

void frmPlommel3::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}
