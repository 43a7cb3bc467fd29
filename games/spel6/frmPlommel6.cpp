#include "games/spel6/frmPlommel6.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return {
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        frmOefening::StartRij(),
        Besturing("lblVraag4", S::Label)
            .Op(3960, 1560)
            .Maat(2280, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("de tafel van")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
        Besturing("lblVraag2", S::Label)
            .Op(6360, 1320)
            .Maat(780, 720)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(36, Besturing::Vet)
            .Verborgen(),
    };
}

} // namespace

frmPlommel6::frmPlommel6(const Diensten& d, QWidget* ouder) : frmOefening(6, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("kasteel4.jpg"));
    Herstel();
}

void frmPlommel6::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}
