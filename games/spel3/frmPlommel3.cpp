#include "games/spel3/frmPlommel3.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img02", S::Afbeelding).Op(0, 0).Maat(12015, 8055),
        Besturing("cmdStart", S::Knop)
            .Op(960, 120)
            .Maat(1935, 795)
            .Tekst("Starten")
            .Achtergrond(0x0000FF00)
            .Letter(21.75),
        Besturing("lblVraag2", S::Label)
            .Op(2760, 120)
            .Maat(780, 840)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(36, Besturing::Vet)
            .Verborgen(),
        Besturing("lblVraag3", S::Label)
            .Op(360, 360)
            .Maat(2280, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("de tafel van")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
    };
    for (const Besturing& rij : frmOefening::InstellingenRijen(frmOefening::Paneel::KlokSpel3))
        tabel.push_back(rij);
    return tabel;
}

} // namespace

frmPlommel3::frmPlommel3(const Diensten& d, QWidget* ouder) : frmOefening(3, d, true, ouder)
{
    Bouw(Opmaaktabel());
    img02 = Vind<Beeld>("img02");
    // A single fixed border around the picture.
    img02->setFrameStyle(QFrame::Box | QFrame::Plain);
    Herstel();
}

void frmPlommel3::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel3::LaadPlaatjes()
{
    img02->setPixmap(Plaatjes::UitBeeld(QStringLiteral("kasteel2.jpg")));
}

void frmPlommel3::KlaarZetten()
{
    img02->show();
}
