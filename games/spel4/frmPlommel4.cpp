#include "games/spel4/frmPlommel4.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(3600, 0).Maat(8415, 8055),
        frmOefening::StartRij(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
    };
    for (const Besturing& rij : frmOefening::InstellingenRijen(frmOefening::Paneel::Gewoon))
        tabel.push_back(rij);
    return tabel;
}

} // namespace

frmPlommel4::frmPlommel4(const Diensten& d, QWidget* ouder) : frmOefening(4, d, false, ouder)
{
    Bouw(Opmaaktabel());
    img01 = Vind<Beeld>("img01");
    Herstel();
}

void frmPlommel4::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel4::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("goochelaar3.gif")));
}

void frmPlommel4::KlaarZetten()
{
    img01->show();
}
