#include "games/spel5/frmPlommel5.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
    for (const Besturing& rij : frmOefening::InstellingenRijen(frmOefening::Paneel::Gewoon))
        tabel.push_back(rij);
    return tabel;
}

} // namespace

frmPlommel5::frmPlommel5(const Diensten& d, QWidget* ouder) : frmOefening(5, d, true, ouder)
{
    Bouw(Opmaaktabel());
    img01 = Vind<Beeld>("img01");
    Herstel();
}

void frmPlommel5::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel5::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("kasteel3.jpg")));
}

void frmPlommel5::KlaarZetten()
{
    img01->show();
}
