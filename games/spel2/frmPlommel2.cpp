#include "games/spel2/frmPlommel2.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(12015, 8055),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
    for (const Besturing& rij : frmOefening::InstellingenRijen(frmOefening::Paneel::Gewoon))
        tabel.push_back(rij);
    return tabel;
}

} // namespace

frmPlommel2::frmPlommel2(const Diensten& d, QWidget* ouder) : frmOefening(2, d, false, ouder)
{
    Bouw(Opmaaktabel());
    img01 = Vind<Beeld>("img01");
    // A single fixed border around the picture.
    img01->setFrameStyle(QFrame::Box | QFrame::Plain);
    Herstel();
}

void frmPlommel2::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel2::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("kasteel1.jpg")));
}

void frmPlommel2::KlaarZetten()
{
    img01->show();
}
