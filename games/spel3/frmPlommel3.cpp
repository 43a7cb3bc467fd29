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
        frmOefening::StartRij(),
        frmOefening::TafelGetalRij(),
        frmOefening::TafelTekstRij("lblVraag3"),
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
